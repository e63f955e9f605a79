// Sits on the mesh of a head or a limb, and throws a loose copy of it when it is shot off.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace enemies {

class Severable : public engine::Component {
 public:
  engine::Template piece;            // with a rigid body
  engine::Ref<engine::Object> bone;  // where it starts

  void Fling(engine::Vec3 away) const {
    using namespace engine;
    auto& body = *piece.Instantiate(bone->Position(), bone->Rotation()).Get<RigidBody>();
    body.velocity = away * 2.f + kUp * 3.5f + Flat(Random::OnSphere()) * 1.8f;
    body.angularVelocity = Random::OnSphere() * 10.f;
  }
};

}  // namespace enemies
