// The 3D part of a frame: scenery, figures, sky, effects and the first-person view.
#pragma once

#include "engine/render/camera.h"

namespace engine {

// Fills the screen with what the camera sees.
void DrawCameraFrame(const Camera& camera);

}  // namespace engine
