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
  if (!IsFirst) Boom();
}

void BommEnemy::OnDisable() {
  for (Piece* piece : Pieces()) {
    piece->object->SetLocalPosition(piece->initPos);
    if (auto* body = piece->object->Get<RigidBody>()) body->Remove();
  }
}

void BommEnemy::Boom() {
  lizibaozha->SetActive(true);
  for (Piece* piece : Pieces()) {
    auto& body = piece->object->GetOrAdd<RigidBody>();
    body.AddExplosionForce(static_cast<float>(addboomforce), boomPosition->LocalPosition(), 100);
    body.AddForce(piece->addForce);
    body.angularVelocity = glm::cross(kUp, Normalized(piece->addForce)) * 15.f;
  }
}

}  // namespace enemies
