// The paths of the enemies that do not use the navigation mesh.
#pragma once

#include <vector>

#include "battle/route/path_base.h"
#include "content/levels/site.h"

namespace content {

struct EnemyPath {
  std::vector<engine::Vec3> points;  // the enemy is created on the first
  int number = 0;
  float speed = 2;                                       // the strongman's, in metres a second
  enemies::EnemyState pace = enemies::EnemyState::行走;  // a crawler's
  float pause = 0;  // seconds that a crawler waits at each point on the way
};

// Each point is turned along the path, and stands on the surface that the next stretch runs over.
battle::PathBase& AddEnemyPath(Site& site, const EnemyPath& path);

// Triggers all round a closed loop, a few metres apart.
void AddRing(Site& site, const std::vector<engine::Vec3>& corners);

}  // namespace content
