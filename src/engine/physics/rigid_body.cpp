/*
 * Turns pushes into changes of velocity and, when the body is enabled or disabled, refiles its
 * object in the collider index and tells the dynamics.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"

namespace engine {

void RigidBody::AddImpulse(Vec3 impulse) {
  if (!isKinematic) velocity += impulse / mass;
}

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Time::kStep); }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius) {
  const Vec3 away = object().Position() - center;
  // With a radius of 4, a body 1 m away gets 0.75 of the force; a radius of 0 gives all of it at
  // any distance.
  const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  AddForce((away == kZero ? kUp : Normalized(away)) * force * share);
}

void RigidBody::OnEnable() {
  Service<ColliderIndex>().Refile(object());
  Service<Dynamics>().Add(*this);
}

void RigidBody::OnDisable() {
  velocity = angularVelocity = travel_ = kZero;
  Service<ColliderIndex>().Refile(object());
  Service<Dynamics>().Remove(*this);
}

}  // namespace engine
