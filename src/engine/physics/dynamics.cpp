#include "engine/physics/dynamics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/loose_body_internal.h"

namespace engine {
namespace {

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;  // past these Bullet uses the heap
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

// The world holds pointers to the members declared above it, so they must be built before it and
// destroyed after it.
struct Dynamics::Simulation {
  Simulation() {
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.setForceUpdateAllAabbs(false);
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// A collider's stand-in in Bullet's world, for as long as it keeps still and a body is near.
class Scenery {
 public:
  Scenery(const Shape& shape, btCollisionWorld& world)
      : shape(shape), world_(world), solid_(MakeBulletShape(shape)) {
    standIn_.setCollisionShape(solid_.get());
    standIn_.setWorldTransform(PoseOf(shape));
    standIn_.setFriction(1);  // these two are multiplied by the body's
    standIn_.setRestitution(1);
    standIn_.setActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(&standIn_, kSceneryGroup, kBodyGroup);
  }
  ~Scenery() { world_.removeCollisionObject(&standIn_); }

  const Shape shape;
  std::int64_t neededStep = 0;

  const btCollisionObject* StandIn() const { return &standIn_; }

 private:
  btCollisionWorld& world_;
  std::unique_ptr<btCollisionShape> solid_;
  btCollisionObject standIn_;
};

Dynamics::Dynamics() : simulation_(std::make_unique<Simulation>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) { members_.push_back({&body, Time::Steps(), nullptr}); }

void Dynamics::Remove(RigidBody& body) {
  std::erase_if(members_, [&](const Member& member) { return member.body == &body; });
}

void Dynamics::Step(float seconds) {
  std::vector<Member*> moving;
  for (Member& member : members_) {
    // Cleared for every member, so that a body skipped below does not keep the travel of an
    // earlier step.
    member.body->travel_ = kZero;
    if (member.body->isKinematic) member.loose.reset();
    if (member.body->isKinematic || member.enabledStep == Time::Steps() || seconds <= 0) continue;
    if (!member.loose) member.loose = std::make_unique<LooseBody>(*member.body, simulation_->world);
    member.loose->BeforeStep();
    if (const auto around = member.loose->Surroundings(seconds)) BringInScenery(*around);
    // These pointers lead into members_, so no body may be added or removed until Step ends.
    moving.push_back(&member);
  }
  std::erase_if(scenery_, [](const auto& item) { return item.second->neededStep != Time::Steps(); });
  if (moving.empty()) return;

  // With no substeps allowed, Bullet advances by exactly these seconds in one go instead of in
  // fixed slices.
  simulation_->world.stepSimulation(seconds, /*maxSubSteps=*/0);
  std::vector<const btCollisionObject*> solids;
  for (const auto& [serial, scenery] : scenery_) solids.push_back(scenery->StandIn());
  for (Member* member : moving) {
    const Vec3 start = member->body->object().Position();
    member->loose->AfterStep(solids);
    member->body->travel_ = member->body->object().Position() - start;
  }
}

void Dynamics::BringInScenery(const Sphere& around) {
  const ColliderIndex::Probe probe{.shape = {.position = around.center, .radius = around.radius},
                                   .mask = ~(MaskOf("Player") | MaskOf("Trigger")),
                                   .withBodies = false};
  Service<ColliderIndex>().VisitNear(probe, [this](const ColliderIndex::Entry& entry) {
    if (entry.isTrigger || entry.body) return;
    const Shape shape = entry.WorldShape();
    std::unique_ptr<Scenery>& scenery = scenery_[entry.serial];
    if (!scenery || scenery->shape != shape) scenery = std::make_unique<Scenery>(shape, simulation_->world);
    scenery->neededStep = Time::Steps();
  });
}

}  // namespace engine
