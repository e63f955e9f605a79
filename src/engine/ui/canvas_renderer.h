// Draws the canvas into the current frame, over the whole Screen.
#pragma once

namespace engine {

void DrawCanvas();

}  // namespace engine
