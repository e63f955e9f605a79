// The camera rig. It follows the player's head, and its position and forward direction are the aim.
#pragma once

#include <map>

#include "battle/camera/damped_shake.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace battle {

class PlayerGun;

class CameraManager : public engine::Component {
 public:
  static constexpr int kNormalView = 60;  // degrees
  static inline engine::Ref<CameraManager> instance;

  // ---- From the template
  engine::Ref<PlayerGun> playerGun;
  engine::Ref<engine::Object> tremblingTf;  // shakes and tilts; the camera is under it
  float followSpeed = 5;
  float cameraAngleRange = 180;         // degrees that the view may turn from the player's heading
  float MinimumX = -90, MaximumX = 90;  // degrees of pitch

  engine::Ref<engine::Camera> mainCameraTf;
  float farClipPlaneValue = 0;  // the camera's own, which a low-end phone shortens
  engine::Ref<engine::Object> followTarget;

  bool isCameraCanTrembling = false;  // the route point turns the walking sway off
  bool isRotateToPlayer = false;      // turning back to the player's heading
  bool startChack = false;            // the aim assist may run
  bool isCheckShootEnemy = false;     // a visible enemy is under the cross-hair
  bool isViewNear = false;            // zoomed

  engine::Object& curTransform() const { return object(); }

  // ---- Following and looking
  void SetFollowTarget(engine::Object& tf);
  void SetRoleRotate();
  void LockEnemy(engine::Vec3 pos);
  void AimAt(engine::Vec3 point);  // at once, and it stays there until the player drags
  void SetUnlockCamera() {}
  void QuickChangeCamera(bool isLeft);  // to the next of the player's four directions
  void SetPlayerDeadCamera(bool isDead);

  // ---- The gun
  void SetFireBullet();
  void PlayRecoil(std::string_view state);

  // ---- Zoom; `num` is the magnification
  void ChangeView(int num);  // in, or back out
  void SliderChangView(int num);
  void MoreFarView(float value);
  void LeaveRifleScope();  // zooms out if he is looking through one

  // Ignored while another shake runs.
  void CameraShake(CameraShakeType shakeType, float shakeStrength, float Attenuation, float minStrehgth,
                   float dur);
  bool isShake() const { return shake.IsRunning(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void UpdateSway();
  void Follow();
  void TurnToPlayer();
  void TouchLook(engine::Vec2 drag);
  engine::Vec2 TakeDrag();

  void ZoomTo(int fieldOfView, bool isNear);
  void CheckChangeView();
  void SetSniperView();
  void CheckEnemyInLeftOrRight() const;

  bool isTrembling = false;                   // the sway is off
  std::map<int, engine::Vec2> touchIndexPos;  // by finger: where the looking touches were last
  bool isDoLookOver = false;                  // the lock-on's swing has ended
  bool isRotateToGoal = false;                // a quick turn is under way
  float goalYaw = 0;
  engine::Vec3 DeadBeforeV3{0};

  float changeViewGoal = kNormalView;
  bool isInChangeView = false;
  float SniperGoalOfView = 0;
  float LastTimeViewValue = 0;
  bool IsOpenSniper = false;

  DampedShake shake;
};

}  // namespace battle
