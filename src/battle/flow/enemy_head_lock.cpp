/*
 * Projects scene points onto the canvas through the battle camera and keeps the lock-on icon over
 * its target.
 */
#include "battle/flow/enemy_head_lock.h"

#include "battle/camera/camera_manager.h"
#include "engine/ui/canvas.h"

namespace battle {

using namespace engine;

Vec3 OnCanvas(Vec3 point) {
  const Vec3 kFarOff{1e5f, 0, 0};
  if (!CameraManager::instance) return kFarOff;
  const Vec3 seen = CameraManager::instance->mainCameraTf->WorldToViewport(point);
  // A point behind the camera would otherwise project onto the picture.
  return seen.z > 0 ? Vec3(Canvas::FromViewport(seen), 0) : kFarOff;
}

void EnemyHeadLock::OnLateUpdate() {
  if (WorldBiontTF) object().SetPosition(OnCanvas(WorldBiontTF->Position()));
}

}  // namespace battle
