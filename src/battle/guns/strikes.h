// What a bullet or a grenade does to the thing that it strikes, by that thing's layer and tag.
#pragma once

#include "battle/guns/gun_property.h"
#include "engine/physics/physics.h"

namespace battle {

// Applies one pellet's hit.
void SetAttackToObj(const GunProperty& gun, const engine::Hit& hit);

// Something arrives at scenery or a prop on the ground layer.
struct SurfaceStrike {
  engine::Vec3 point{0};
  engine::Quat facing = engine::kNoRotation;  // of the effects
  int damage = 0;
  bool isGrenade = false;
};

// False when the surface's tag means nothing to a shot.
bool StrikeSurface(engine::Object& surface, const SurfaceStrike& strike);

}  // namespace battle
