// What the bot would shoot at next, of what a player sees. It only reads the game.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace playtest {

struct Target {
  engine::Ref<engine::Object> owner;  // the enemy, projectile or prop
  engine::Ref<engine::Collider> part;

  bool IsThere() const;  // and does not look dying
  bool IsSeen() const;
  engine::Vec3 Point() const { return part->WorldShape().position; }
  float Radius() const;  // metres
};

// The most urgent thing in sight. `current` wins when it is nearly as urgent; `unmarked`, which has lately
// shown no hit marker under fire, waits for the rest.
std::optional<Target> ChooseTarget(const std::optional<Target>& current, const engine::Object* unmarked);

// The enemies in sight, with a boss counting for several.
int ThreatInView();

}  // namespace playtest
