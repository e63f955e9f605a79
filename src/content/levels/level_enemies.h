// Builds a route point's wave spawner from its `enemies` and its `boss`.
#pragma once

#include "battle/flow/enemy_creat.h"
#include "content/levels/site.h"

namespace content {

// The spawner is dormant.
battle::EnemyCreat& AddSpawner(Site& site, const engine::Yaml& routePoint);

// The path on which the boss of a route point's `boss` follows the player, and the ring that measures his
// lead. `loop` holds the corners of the route's loop.
void AddChase(Site& site, const engine::Yaml& boss, const std::vector<engine::Vec3>& loop);

}  // namespace content
