// Draws the canvas into the current frame.
#pragma once

#include <limits>

namespace engine {

// Draws the layers whose sorting orders lie within the two, inclusive, over the whole Screen.
void DrawCanvas(int lowestOrder = std::numeric_limits<int>::min(),
                int highestOrder = std::numeric_limits<int>::max());

}  // namespace engine
