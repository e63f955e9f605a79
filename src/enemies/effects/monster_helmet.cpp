/*
 * Detaches the helmet from its wearer and sends it spinning along an arc to a random point near
 * the given one.
 */
#include "enemies/effects/monster_helmet.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace enemies {

using namespace engine;

void MonsterHelmet::SetInit(Vec3 pos) {
  object().SetParent(nullptr);
  Tween::KillAll(object());
  SetFlash(object(), {1, 1, 1, 0});
  // With its colliders off, the flying helmet no longer stops shots or bumps into anything.
  for (const auto& collider : object().GetAllInChildren<Collider>()) collider->SetEnabled(false);

  tarPos = pos + Vec3{Random::Range(-2, 2), 0, Random::Range(-2, 2)};
  PathMove(true);
  Tween::Rotate(object(), {0, 360, 0}, 0.1f).Loops(Tween::kForever);
}

}  // namespace enemies
