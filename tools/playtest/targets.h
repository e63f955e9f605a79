// What the bot would shoot at next. It only reads the game.
#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace playtest {

struct Target {
  engine::Ref<engine::Object> owner;  // the enemy, projectile or prop
  engine::Ref<engine::Collider> part;

  bool IsThere() const;  // and not dying
  engine::Vec3 Point() const { return part->WorldShape().position; }
  float Radius() const;  // metres
};

// The most urgent thing that can be hit from where the player is. `current` wins when it is nearly as urgent.
std::optional<Target> ChooseTarget(const std::optional<Target>& current);

// The enemies on the screen, with a boss counting for several.
int ThreatInView();

}  // namespace playtest
