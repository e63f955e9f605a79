/*
 * Keeps the gun in hand, its magazine and the state asked of its animator, and changes guns.
 * Requests to fire or reload pass through SetAnimation, which turns down those that the present
 * state does not allow. A switch stores the new id and plays the put-away clip, whose end calls
 * SwitchGun to destroy the old model and either create the next gun or show a throwing hand. With
 * the hand up there is no gun, so firing and reloading are dropped until it asks for oldGunI.
 */
#include "battle/guns/player_gun.h"

#include <algorithm>
#include <utility>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/guns/throw_boom_bullet.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;

namespace {

constexpr float kMostLag = 3;  // degrees that the gun trails the view; more would show where the arms end

bool IsThrow(int id) { return id == PlayerGun::kIceThrow || id == PlayerGun::kBombThrow; }
bool IsTwin(int id) { return id >= PlayerGun::kFirstTwin && id <= PlayerGun::kLastTwin; }

const Template& TemplateOf(int id) {
  const GameManager& game = *GameManager::instance;
  return IsTwin(id) ? game.playerGunSkill.at(id - PlayerGun::kFirstTwin) : game.playerGunPre.at(id);
}

const data::Gun_Data& RowOf(int id) {
  // A twin has its own table of levels but uses the saved record of the gun it stands in for: 103
  // reads table 103 at the level of gun 1.
  const int record = IsTwin(id) ? id - PlayerGun::kFirstTwin : id;
  const auto& levels = data::ConfigData::Instance().gunConfigData[id];
  return levels[levels.Nearest(data::PlayerState()._savePlayers.haveGuns.at(record).gunLevel)];
}

}  // namespace

std::string_view NameOf(GunState state) {
  // In the order of GunState, whose value is the index.
  constexpr std::string_view kNames[] = {"Idle",     "Shoot",         "ShowPre",
                                         "ShowOver", "RefreshBullet", "ShootReady"};
  return kNames[static_cast<int>(state)];
}

PlayerGun& GunController() { return *CameraManager::instance->playerGun; }

void PlayerGun::OnEnable() {
  curGunStateType = GunState::Idle;
  throwBullet->object().SetActive(false);
}

void PlayerGun::OnStart() { CameraManager::instance->startChack = true; }

void PlayerGun::OnUpdate() {
  if (curGunProperty && CameraManager::instance->startChack) {
    aimAssist.CheckShootEnemy(curGunProperty->gunData.checkAttackRadius);
  }
  aimAssist.CoolDown();
  CheckFireIntervalTm();
  UpdateGunPosition();
}

void PlayerGun::CheckFireIntervalTm() {
  curFireIntervalTm = std::max(0.f, curFireIntervalTm - Time::Delta());
}

void PlayerGun::UpdateGunPosition() {
  const Object& rig = CameraManager::instance->object();
  const Quat view = rig.Rotation();
  const Vec3 angles = rig.EulerAngles();
  heading = Slerp(heading, Euler({angles.x, angles.y, 0}), smoothTime * Time::Delta());
  // RotateTowards starts from the view and goes at most kMostLag towards the heading, so a lag of
  // 10 degrees becomes 3 and a lag of 2 stays. With an enemy locked there is no lag.
  heading = LevelManager::instance->isLockEnemy ? view : RotateTowards(view, heading, kMostLag);
  object().SetLocalRotation(glm::conjugate(view) * heading);
}

void PlayerGun::SetFireBullet() {
  if (curFireIntervalTm > 0 || !curGunProperty || Player::instance->isDead) return;
  if (curBulletNum <= 0) {
    if (curGunStateType != GunState::RefreshBullet && !std::exchange(isDryFired, true))
      framework::PlayEffect(&framework::SoundManager::dryFireClip);
    return RefreshBullet();
  }
  SetAnimation(GunState::Shoot);
}

void PlayerGun::RefreshBullet() {
  if (curGunProperty && curBulletNum < curGunProperty->gunData.bulletMaxNum) {
    SetAnimation(GunState::RefreshBullet);
  }
}

void PlayerGun::CheckIsRefreshBullet() {
  if (curBulletNum <= 0) RefreshBullet();
}

void PlayerGun::SetAnimation(GunState type, bool isForcibly) {
  if (!curGunProperty || !(isForcibly || CheckCanChageState(type))) return;
  curGunStateType = type;
  curGunProperty->gunAnimator->Play(NameOf(type));
}

// ShowOver and RefreshBullet start only from Idle. Shoot may also follow itself or, for guns that
// allow it, cut a reload short. The other states are accepted at once, which ShowPre needs, as a
// new gun is created while the old one's ShowOver is still recorded.
bool PlayerGun::CheckCanChageState(GunState type) const {
  using enum GunState;
  if (type == ShowOver || type == GunState::RefreshBullet) return curGunStateType == Idle;
  if (type != Shoot || curGunStateType == Idle || curGunStateType == Shoot) return true;
  return curGunStateType == GunState::RefreshBullet && curGunProperty &&
         curGunProperty->isCanShootWhenRefreshBullet;
}

void PlayerGun::SetBulletNum(bool isReset, int num) {
  if (!curGunProperty) return;
  const int most = curGunProperty->gunData.bulletMaxNum;
  // Both counts move together, between 0 and the gun's most: 5 of 6 plus 3 gives 6. Adding 0 fits
  // a carried-over count to a new gun.
  curBulletReloadNum = curBulletNum = isReset ? most : std::clamp(curBulletNum + num, 0, most);
  if (curBulletNum > 0) isDryFired = false;
  if (BattleScreen::current) BattleScreen::current->SetBulletNum(curBulletNum);
}

void PlayerGun::StartSwitch(int gunI, bool isForcibly, bool isrecet) {
  // A negative id is what oldGunI holds before there has been an ordinary gun; a throw needs a gun
  // to put away.
  if (gunI < 0 || (!curGunProperty && IsThrow(gunI))) return;
  const bool isBusy = curGunStateType != GunState::Idle && curGunStateType != GunState::RefreshBullet;
  if (curGunProperty && isBusy && !isForcibly) return;

  curGunI = gunI;
  if (curGunProperty) {
    SetAnimation(GunState::ShowOver, isForcibly);
  } else {
    SwitchGun(isrecet);
  }
  // Skill ids are left out, so a throw hands back the last ordinary gun.
  if (!IsThrow(gunI) && !IsTwin(gunI)) oldGunI = gunI;
  curFireIntervalTm = 0;
}

void PlayerGun::SwitchGun(bool isreset) {
  if (const auto old = std::exchange(curGunProperty, nullptr)) old->object().Destroy();
  if (!IsThrow(curGunI)) return CreateGun(isreset);
  (curGunI == kIceThrow ? iceCreatBullet : throwBullet)->object().SetActive(true);
}

void PlayerGun::CreateGun(bool isreset) {
  GunProperty& gun = *TemplateOf(curGunI).Instantiate(&object()).Get<GunProperty>();
  // Has to come before the calls below, which do nothing without a gun; so does gunData, as
  // SetBulletNum reads its bulletMaxNum.
  curGunProperty = gun;
  lastGunData = gun.gunData = RowOf(curGunI);
  gun.bulletReloadNum = gun.isCanShootWhenRefreshBullet ? gun.gunData.bulletMaxNum : 1;
  ChangeView(CameraManager::instance->isViewNear);
  SetAnimation(GunState::ShowPre);
  SetBulletNum(isreset, 0);
  if (!BattleScreen::current) return;
  BattleScreen::current->ShwoCrossType();
  BattleScreen::current->ChangeSkillImage();
}

void PlayerGun::ChangeView(bool isViewNear) {
  if (!curGunProperty) return;
  const GunProperty::GunCreatPos& poses = curGunProperty->gunCreatPos;
  curGunProperty->object().SetLocalPosition(isViewNear ? poses.changePos : poses.oriPos);
  curGunProperty->object().SetLocalEuler(isViewNear ? poses.changeRotate : poses.oriRotate);
}

void GunSwitchTrigger::OnTriggerEnter(Collider& other) {
  // The player test comes first, so other colliders do not use the trigger up; the flag then lets
  // it work once.
  if (!IsPlayer(other) || std::exchange(isOntrigger, true)) return;
  CameraManager::instance->LeaveRifleScope();
  GunController().StartSwitch(GunI, true, true);
  object().Destroy();
}

}  // namespace battle
