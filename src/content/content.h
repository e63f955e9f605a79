// Everything the game is made of: its templates and scenes, wired to the assets.
#pragma once

namespace content {

inline constexpr const char* kBootScene = "Boot";

// Registers every template and scene with the current world.
void RegisterAll();

}  // namespace content
