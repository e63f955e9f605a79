// A rigid body's stand-in in Bullet's world. The game's side stays the truth: it is handed over
// before each step and takes the result after it.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>

#include "engine/physics/bullet_internal.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Bodies meet scenery, and nothing else meets.
enum CollisionGroup { kBodyGroup = 1, kSceneryGroup = 2 };

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape);

class LooseBody {
 public:
  LooseBody(RigidBody& body, btDynamicsWorld& world);
  ~LooseBody();

  void BeforeStep();
  // `scenery` is all that the body can have met in the step.
  void AfterStep(std::span<const btCollisionObject* const> scenery);

  // What it could run into in the coming step lies within this. A body without a solid has none.
  std::optional<Sphere> Surroundings(float seconds) const;

 private:
  bool IsNapping() const;
  void UndoTunnelling(std::span<const btCollisionObject* const> scenery);

  RigidBody& body_;
  btDynamicsWorld& world_;
  std::optional<Shape> solid_;  // as it stood when the body came loose
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> standIn_;
  btTransform solidInObject_;
  Vec3 lastPosition_ = kZero;
  int stepsAtRest_ = 0;
};

}  // namespace engine
