// The player's gun controller: the gun in hand, its magazine and its state.
#pragma once

#include <string_view>

#include "battle/guns/aim_assist.h"
#include "battle/guns/gun_property.h"
#include "engine/scene/object.h"

namespace battle {

class ThrowBoomBullet;

// Also the names of a gun's animation states.
enum class GunState { Idle, Shoot, ShowPre, ShowOver, RefreshBullet, ShootReady };

std::string_view NameOf(GunState state);

class PlayerGun : public engine::Component {
 public:
  // The ids of what the skills put into his hands. The twins stand in for guns 0 and 1.
  static constexpr int kIceThrow = 100, kBombThrow = 101, kFirstTwin = 102, kLastTwin = 103;

  // ---- From the template
  engine::Ref<ThrowBoomBullet> throwBullet, iceCreatBullet;
  float smoothTime = 5;  // how fast the gun follows the view

  engine::Ref<GunProperty> curGunProperty;    // none during a throw
  data::Gun_Data lastGunData;                 // of the gun in hand, or else of the one held last
  GunState curGunStateType = GunState::Idle;  // the state last requested
  int curGunI = 0;                            // in hand, or being changed to
  int oldGunI = -1;                           // the last that was no skill's
  float curFireIntervalTm = 0;                // seconds until the next shot is accepted
  int curBulletNum = 0;
  int curBulletReloadNum = 0;

  engine::Object& curTransform() const { return object(); }
  bool Holds(data::GameGunType kind) const { return curGunProperty && curGunProperty->curGuntype == kind; }

  // Requests. One that comes at the wrong time, or with no gun in hand, is dropped.
  void SetFireBullet();
  void RefreshBullet();
  void CheckIsRefreshBullet();  // reloads an empty magazine
  void SetAnimation(GunState type, bool isForcibly = false);
  bool CheckCanChageState(GunState type) const;
  void StartSwitch(int gunI, bool isForcibly, bool isrecet);

  void SwitchGun(bool isreset);              // replaces the model with that of `curGunI`, at once
  void SetBulletNum(bool isReset, int num);  // fills the magazine, or else adds `num`
  void ChangeView(bool isViewNear);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void CreateGun(bool isreset);
  void CheckFireIntervalTm();
  void UpdateGunPosition();

  AimAssist aimAssist;
  bool isDryFired = false;           // the empty magazine has clicked; a held trigger asks again every frame
  engine::Quat heading{1, 0, 0, 0};  // in the world: it trails the rig's
};

// The controller on the camera rig.
PlayerGun& GunController();

// A trigger on the route that hands the player a gun.
class GunSwitchTrigger : public engine::Component {
 public:
  int GunI = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  bool isOntrigger = false;
};

}  // namespace battle
