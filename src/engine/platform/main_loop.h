// Runs a world in real time: fixed steps as the clock owes them, and a frame after each batch.
#pragma once

#include <functional>

#include "engine/platform/window.h"
#include "engine/world.h"

namespace engine {

// Returns when the window is closed or the game quits. While the window is minimised nothing runs.
// `drawFrame` tells whether the frame readied what later frames show, which the steps then wait for.
void RunMainLoop(World& world, Window& window, const std::function<bool()>& drawFrame);

}  // namespace engine
