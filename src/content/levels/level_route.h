// Lays a level out from its file: the player's route, and along it the waves, props and triggers.
#pragma once

#include "battle/flow/player_manager.h"
#include "engine/assets/yaml.h"

namespace content {

// The level's district must stand in the scene. The result's root is hidden. Throws `Error`, with the file
// and the line, for whatever would leave the level broken or stuck.
battle::PlayerCreat BuildLevel(const engine::Yaml& file, int index);

}  // namespace content
