/*
 * Tests sight from the camera rig by a ray and then the screen by viewport coordinates, and both
 * must pass.
 */
#include "battle/flow/view_test.h"

#include "battle/camera/camera_manager.h"
#include "data/const_data.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace battle {

using namespace engine;

bool IsPointInView(Vec3 point, const Object& owner) {
  const Object& rig = CameraManager::instance->object();
  const Vec3 direction = Normalized(point - rig.Position());
  if (const auto hit = RayCast(rig.Position(), direction)) {
    const Object& struck = hit->collider->object();
    // `IsWithin` accepts a collider on a child part of the owner.
    if (struck.layer != data::ConstData::EnemyLayer || !struck.IsWithin(owner)) return false;
  }
  const Vec3 view = CameraManager::instance->mainCameraTf->WorldToViewport(point);
  // The forward test is needed because a point behind the camera can also project into the 0 to 1
  // range.
  return glm::dot(rig.Forward(), direction) > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

}  // namespace battle
