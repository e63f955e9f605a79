/*
 * Answers rays and capsule sweeps from the collider index, and runs the physics phase of a step.
 * Each cast goes through Cast, which has the index offer nearby entries and sweeps the shape
 * against them; its callback decides how far is still worth looking. A search for one hit shortens
 * the range as it goes, while a search for all gathers everything and sorts it. Index entries
 * become public hits only after that choice is made.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/triggers.h"

namespace engine {
namespace {

struct Struck {
  const ColliderIndex::Entry* entry;
  Impact impact;

  bool operator<(const Struck& other) const {
    // Equal distances go to the lower serial, not to whichever entry the index visits first.
    return std::pair(impact.distance, entry->serial) < std::pair(other.impact.distance, other.entry->serial);
  }
};

// Calls `report` for each collider on the way. It returns how far the cast still has to look.
template <class Report>
void Cast(const Shape& shape, Vec3 direction, float distance, LayerMask mask, const Report& report) {
  ColliderIndex::Probe probe{shape, Normalized(direction), std::min(distance, kEndless),
                             mask & ~MaskOf("Trigger")};
  // Written as a negation so that a distance that is not a number ends here as well.
  if (probe.direction == kZero || !(distance > 0)) return;
  float& range = probe.distance;
  Service<ColliderIndex>().VisitNear(probe, [&](const ColliderIndex::Entry& entry) {
    const std::optional<Impact> impact = Sweep(shape, probe.direction, range, entry.WorldShape());
    if (impact && !impact->atStart) range = std::min(range, report(Struck{&entry, *impact}));
  });
}

Hit ToHit(const Struck& struck) {
  Collider& collider = *struck.entry->collider;
  RigidBody* body = collider.Body();
  Object& object = body ? body->object() : collider.object();
  return {collider, body, object, struck.impact.point, struck.impact.normal, struck.impact.distance};
}

std::vector<Hit> CastAll(const Shape& shape, Vec3 direction, float distance, LayerMask mask) {
  std::vector<Struck> all;
  Cast(shape, direction, distance, mask, [&](const Struck& struck) {
    all.push_back(struck);
    // Asks for the full distance again, which leaves the range as it is.
    return distance;
  });
  std::sort(all.begin(), all.end());
  std::vector<Hit> hits;
  std::ranges::transform(all, std::back_inserter(hits), ToHit);
  return hits;
}

}  // namespace

LayerMask DefaultCastMask() { return ~MaskOf("Player"); }

std::optional<Hit> RayCast(Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
  std::optional<Struck> nearest;
  Cast({.position = origin}, direction, distance, mask, [&](const Struck& struck) {
    if (!nearest || struck < *nearest) nearest = struck;
    // A hit at 3 m leaves only 3 m to search, so later sweeps need not look beyond it.
    return nearest->impact.distance;
  });
  if (!nearest) return std::nullopt;
  return ToHit(*nearest);
}

std::optional<Hit> LineCast(Vec3 from, Vec3 to, LayerMask mask) {
  return RayCast(from, to - from, Distance(from, to), mask);
}

std::vector<Hit> RayCastAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask) {
  return CastAll({.position = origin}, direction, distance, mask);
}

std::vector<Hit> CapsuleCastAll(Vec3 from, Vec3 to, float radius, Vec3 direction, float distance,
                                LayerMask mask) {
  return CastAll(Shape::Capsule(from, to, radius), direction, distance, mask);
}

void StepPhysics() {
  Service<ColliderIndex>().ForgetReaches();
  if (auto* dynamics = ExistingService<Dynamics>()) dynamics->Step(Time::Delta());
  // Triggers come last because they sweep along the travel of the bodies that the dynamics have
  // just moved.
  Service<Triggers>().Step();
}

}  // namespace engine
