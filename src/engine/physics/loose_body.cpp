#include "engine/physics/collider.h"
#include "engine/physics/loose_body_internal.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFriction = 0.6f;
constexpr float kSpinDamping = 0.8f;  // share lost each second: lets round things stop rolling
constexpr float kRestSpeed = 0.1f;    // metres a second: less than one step of falling gives
constexpr float kRestSpin = 1;        // radians a second
// A body that has lain still this long is simulated only once in as many steps, which is enough
// for it to notice that its support has gone.
constexpr int kNapSteps = 20;

btTransform ObjectPose(const Object& object) {
  return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}

// One convex shape, which Bullet can keep from tunnelling: the only solid collider, or a box round all.
std::optional<Shape> SolidOf(RigidBody& body) {
  Object& object = body.object();
  std::vector<Shape> parts;
  for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
    if (collider->IsRunning() && !collider->isTrigger && collider->Body() == &body) {
      parts.push_back(collider->WorldShape());
    }
  }
  if (parts.empty()) return std::nullopt;
  if (parts.size() == 1 && parts[0].kind != Shape::Kind::kMesh) return parts[0];

  const Quat rotation = object.Rotation();
  Bounds bounds;
  for (const Shape& part : parts) {
    for (const Vec3 corner : part.Corners()) bounds.Include(glm::conjugate(rotation) * corner);
  }
  return Shape{Shape::Kind::kBox, rotation * bounds.Center(), rotation, bounds.Size() / 2.f};
}

float InnerRadius(const Shape& shape) {
  return shape.radius + std::min({shape.size.x, shape.size.y, shape.size.z});
}

// Bullet cannot bring anything thinner than its own contact margin to rest.
void Thicken(Shape& shape) {
  constexpr float kMinHalfThickness = 0.04f;
  if (shape.kind == Shape::Kind::kBox)
    shape.size = glm::max(shape.size, kMinHalfThickness);
  else
    shape.radius = std::max(shape.radius, kMinHalfThickness);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape) {
  if (shape.kind == Shape::Kind::kBox) return std::make_unique<btBoxShape>(ToBullet(shape.size));
  if (shape.kind == Shape::Kind::kMesh) {
    return std::make_unique<btScaledBvhTriangleMeshShape>(&shape.tree->Triangles(), ToBullet(shape.size));
  }
  if (shape.size.y == 0) return std::make_unique<btSphereShape>(shape.radius);
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.size.y);
}

LooseBody::LooseBody(RigidBody& body, btDynamicsWorld& world)
    : body_(body), world_(world), solid_(SolidOf(body)) {
  if (solid_) Thicken(*solid_);
  const Shape shape = solid_.value_or(Shape{.position = body.object().Position(), .radius = 0.1f});
  shape_ = MakeBulletShape(shape);
  solidInObject_ = ObjectPose(body.object()).inverseTimes(PoseOf(shape));

  btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, shape_.get());
  shape_->calculateLocalInertia(body.mass, info.m_localInertia);
  info.m_startWorldTransform = PoseOf(shape);
  info.m_friction = kFriction;
  info.m_restitution = body.bounciness;
  info.m_angularDamping = kSpinDamping;
  standIn_ = std::make_unique<btRigidBody>(info);
  standIn_->setCcdMotionThreshold(InnerRadius(shape));
  standIn_->setCcdSweptSphereRadius(0.8f * InnerRadius(shape));
  world_.addRigidBody(standIn_.get(), kBodyGroup, solid_ ? kSceneryGroup : 0);
}

LooseBody::~LooseBody() { world_.removeRigidBody(standIn_.get()); }

void LooseBody::BeforeStep() {
  if (body_.velocity != kZero && stepsAtRest_ >= kNapSteps) stepsAtRest_ = 0;
  if (body_.object().Position() != lastPosition_) stepsAtRest_ = 0;
  standIn_->forceActivationState(IsNapping() ? DISABLE_SIMULATION : DISABLE_DEACTIVATION);
  if (IsNapping()) return;

  const Vec3 free(!body_.holdPosition.x, !body_.holdPosition.y, !body_.holdPosition.z);
  standIn_->setCenterOfMassTransform(ObjectPose(body_.object()) * solidInObject_);
  standIn_->setLinearFactor(ToBullet(free));
  standIn_->setAngularFactor(body_.holdRotation ? 0 : 1);
  standIn_->setLinearVelocity(ToBullet(body_.velocity * free));
  standIn_->setAngularVelocity(ToBullet(body_.holdRotation ? kZero : body_.angularVelocity));
  standIn_->setGravity({0, body_.useGravity ? -kGravity : 0, 0});
}

void LooseBody::AfterStep(std::span<const btCollisionObject* const> scenery) {
  if (IsNapping()) {
    ++stepsAtRest_;
    return;
  }
  if (solid_) UndoTunnelling(scenery);
  const btTransform pose = standIn_->getWorldTransform() * solidInObject_.inverse();
  body_.object().SetPosition(FromBullet(pose.getOrigin()));
  body_.object().SetRotation(FromBullet(pose.getRotation()));
  lastPosition_ = body_.object().Position();
  body_.velocity = FromBullet(standIn_->getLinearVelocity());
  body_.angularVelocity = FromBullet(standIn_->getAngularVelocity());

  const bool slow =
      glm::length(body_.velocity) < kRestSpeed && glm::length(body_.angularVelocity) < kRestSpin;
  stepsAtRest_ = slow && body_.useGravity && solid_ ? stepsAtRest_ + 1 : 0;
  if (stepsAtRest_ >= kNapSteps) body_.velocity = body_.angularVelocity = kZero;
}

// Now and then Bullet misses a box's contact with a very large triangle. A ray along the way that
// the body's middle took does not. It is cast at the scenery alone: the world's broadphase would also
// weigh every other body, which it ignores.
void LooseBody::UndoTunnelling(std::span<const btCollisionObject* const> scenery) {
  btVector3& end = standIn_->getWorldTransform().getOrigin();
  const btVector3 start = (ObjectPose(body_.object()) * solidInObject_).getOrigin();
  if ((end - start).fuzzyZero()) return;
  btCollisionWorld::ClosestRayResultCallback ray(start, end);
  const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), end);
  for (const btCollisionObject* solid : scenery) {
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(solid),
                                    solid->getCollisionShape(), solid->getWorldTransform(), ray);
  }
  if (!ray.hasHit()) return;

  const btVector3 normal = ray.m_hitNormalWorld.normalized();
  const btVector3 velocity = standIn_->getLinearVelocity();
  end = ray.m_hitPointWorld + normal * standIn_->getLinearFactor() * InnerRadius(*solid_);
  standIn_->setLinearVelocity(velocity - normal * std::min(velocity.dot(normal), 0.f));
}

std::optional<Sphere> LooseBody::Surroundings(float seconds) const {
  if (!solid_) return std::nullopt;
  constexpr float kMargin = 0.25f;  // metres
  return Sphere{FromBullet(standIn_->getWorldTransform().getOrigin()),
                solid_->BoundingSphere().radius + glm::length(body_.velocity) * seconds + kMargin};
}

bool LooseBody::IsNapping() const { return stepsAtRest_ > kNapSteps && stepsAtRest_ % kNapSteps != 0; }

}  // namespace engine
