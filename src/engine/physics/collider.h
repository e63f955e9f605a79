// Solids that casts hit, triggers report and loose bodies land on. A collider goes wherever its
// object goes, a bone included, and is known by that object's layer and tag. Set the layer and the
// flags below before the collider is first used; sizes may change at any time unless it is static.
//
// When a trigger and another collider begin to overlap, OnTriggerEnter reaches the components on
// both objects and on their rigid bodies' objects. Neither needs a rigid body, but:
//  - colliders under one rigid body, or on one layer other than "Default", never report each other;
//  - a static collider is reported only to triggers that have a rigid body.
#pragma once

#include "engine/assets/mesh.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  Vec3 center{0};          // in the object's space
  bool isTrigger = false;  // reports entries and stops no body; casts go by its layer alone
  bool isStatic = false;   // a promise never to move while enabled: makes scenery almost free

  // The nearest rigid body on this object or above it, or null.
  RigidBody* Body() const;

  // The solid as it stands in the world now.
  virtual Shape WorldShape() const = 0;

  // How far from its object's origin the solid reaches, in the object's space.
  virtual float Reach() const = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  Shape WorldShape() const override;
  float Reach() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Shape WorldShape() const override;
  float Reach() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;    // from tip to tip
  Vec3 axis{0, 1, 0};  // of length 1, in the object's space

  // Sets centre, axis and height from the middles of the two round ends.
  void Span(Vec3 from, Vec3 to, float endRadius);

  Shape WorldShape() const override;
  float Reach() const override;
};

// A hollow, two-sided surface; static unless told otherwise. Colliders that share a mesh share
// its search tree, which outlasts scene loads.
class MeshCollider : public Collider {
 public:
  MeshCollider() { isStatic = true; }

  MeshPtr mesh;

  Shape WorldShape() const override;
  float Reach() const override;
};

}  // namespace engine
