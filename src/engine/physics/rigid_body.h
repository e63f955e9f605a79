// Makes the colliders on and under its object one body. A loose body flies, falls and lands on
// the solid colliders that belong to no body; bodies pass through each other. A kinematic body is
// moved by the game alone. Bodies may be added, removed and set loose while the game runs;
// one begins to move in the step after it is enabled.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody : public Component {
 public:
  struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;
  };

  bool isKinematic = false;  // clear it for forces and gravity to have any effect
  bool useGravity = true;
  Axes holdPosition;  // world axes along which it cannot move
  bool holdRotation = false;
  float mass = 1;            // kilograms
  float bounciness = 0.25f;  // 0 to 1
  // Both go back to zero when the body is hidden, so that a pooled one starts at rest.
  Vec3 velocity{0};         // metres a second, in the world
  Vec3 angularVelocity{0};  // radians a second about the world's axes

  void AddImpulse(Vec3 impulse);  // newton seconds
  void AddForce(Vec3 force);      // newtons, for the length of one step
  // A force away from `center` that falls evenly from `force` there to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 center, float radius);

  // How far the last physics phase moved it.
  Vec3 Travel() const { return travel_; }

 private:
  friend class Dynamics;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 travel_{0};
};

}  // namespace engine
