// Casts: what a ray or a moving capsule meets. They see objects where they are now, and ignore
// any collider that they start in and everything on the "Trigger" layer, whatever the mask.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"

namespace engine {

struct Hit {
  Ref<Collider> collider;
  Ref<RigidBody> body;  // empty when the collider belongs to none
  Ref<Object> object;   // the body's object, or without a body the collider's own
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;  // that the ray or capsule travelled
};

constexpr float kEndless = 1e6f;  // metres

// Every layer but "Player".
LayerMask DefaultCastMask();

// Directions may have any length; one of 0 hits nothing.
std::optional<Hit> RayCast(Vec3 origin, Vec3 direction, float distance = kEndless,
                           LayerMask mask = DefaultCastMask());
std::optional<Hit> LineCast(Vec3 from, Vec3 to, LayerMask mask = DefaultCastMask());

// One hit for each collider on the way, nearest first.
std::vector<Hit> RayCastAll(Vec3 origin, Vec3 direction, float distance = kEndless,
                            LayerMask mask = DefaultCastMask());
// `from` and `to` are the middles of the capsule's round ends.
std::vector<Hit> CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance = kEndless,
                                LayerMask mask = DefaultCastMask());

// The physics phase of the step: moves loose bodies, then reports trigger entries.
void StepPhysics();

}  // namespace engine
