// The camera rig. It follows the player's head, and its position and forward direction are the aim.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace battle {

class PlayerGun;

// The shaking axis: local z, x and y.
enum class CameraShakeType { DepthShark, HorizontalShark, VerticalShark };

class CameraManager : public engine::Component {
 public:
  static inline engine::Ref<CameraManager> instance;

  engine::Ref<PlayerGun> playerGun;
  engine::Ref<engine::Object> tremblingTf;  // shakes and tilts; the camera is under it
  engine::Ref<engine::Camera> mainCameraTf;
  float cameraAngleRange = 180;       // degrees that the view may turn from the player's heading
  bool isCameraCanTrembling = false;  // the route point turns the walking sway off
  bool isViewNear = false;            // zoomed

  void SetFollowTarget(engine::Object& tf);
  void SetRoleRotate();
  void LockEnemy(engine::Vec3 pos);
  void SetUnlockCamera() {}
  void SetPlayerDeadCamera(bool isDead);
  void CameraShake(CameraShakeType shakeType, float shakeStrength, float Attenuation, float minStrehgth,
                   float dur);
};

}  // namespace battle
