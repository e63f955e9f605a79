/*
 * Throws five pieces apart each time their object is shown. The first burst comes from `OnStart`,
 * while later ones start in `OnEnable`. Hiding puts the pieces back and removes their bodies, so
 * `BoomOnceBare` holds the next burst until those bodies are gone and `Boom` can add new ones.
 */
#include "enemies/effects/bomm_enemy.h"

#include "engine/physics/rigid_body.h"

namespace enemies {

using namespace engine;

void BommEnemy::OnCreate() {
  for (Piece* piece : Pieces()) piece->initPos = piece->object->LocalPosition();
}

void BommEnemy::OnStart() {
  IsFirst = false;
  Boom();
}

void BommEnemy::OnEnable() {
  if (!IsFirst) Start(BoomOnceBare());
}

void BommEnemy::OnDisable() {
  for (Piece* piece : Pieces()) {
    piece->object->SetLocalPosition(piece->initPos);
    piece->leavingBody = piece->object->Get<RigidBody>();
    if (piece->leavingBody) piece->leavingBody->Remove();
  }
}

// Shown again within the step that hid it, it would push the bodies that are about to go.
Routine BommEnemy::BoomOnceBare() {
  while (std::ranges::any_of(Pieces(), [](const Piece* piece) { return piece->leavingBody != nullptr; })) {
    co_await NextStep();
  }
  Boom();
}

void BommEnemy::Boom() {
  lizibaozha->SetActive(true);
  for (Piece* piece : Pieces()) {
    auto& body = piece->object->GetOrAdd<RigidBody>();
    body.AddExplosionForce(static_cast<float>(addboomforce), boomPosition->LocalPosition(), 100);
    body.AddForce(piece->addForce);
    // The spin axis is at right angles to both the vertical and the push, so a piece tumbles along
    // its flight.
    body.angularVelocity = glm::cross(kUp, Normalized(piece->addForce)) * 15.f;
  }
}

}  // namespace enemies
