/*
 * Turns an armed burst into shots, and each shot into rays that strike what they meet. SetInit
 * arms the emitter, OnUpdate counts down to the next shot, and CreatBullet fires it and moves on
 * to the following entry. The gun's current data decides how many pellets a shot has, how far they
 * stray and how many enemies they pass through. Pellets start beside the camera and not at the
 * muzzle; flash and shell are for show.
 */
#include "battle/guns/bullet_creat.h"

#include <algorithm>
#include <string_view>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/guns/player_gun.h"
#include "battle/guns/strikes.h"
#include "data/const_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/pools/resource_pool.h"

namespace battle {

using namespace engine;
using data::ConstData;

namespace {

constexpr float kRange = 1000;         // metres
constexpr float kSpreadUnit = 0.01f;   // metres
constexpr float kShellImpulse = 0.2f;  // newton seconds
constexpr LayerMask kShootable = ~(ConstData::PlayerLayerMask | ConstData::TriggerLayerMask);

// Metres by which a pellet starts off the camera along one axis. It grows while the trigger is held.
float DrawSpread(const GunProperty& gun) {
  const float most = gun.gunData.damageRadius;
  if (most <= 0) return 0;
  const auto held = static_cast<float>(BattleScreen::current ? BattleScreen::current->comboAttackCnt : 0);
  // With `damageRadius` 4 and a count of 2, the offset is exactly 0.02 metres to one side or the
  // other. From a count of 4, and for this gun type at any count, it is random within 0.04 metres
  // either way.
  if (gun.curGuntype == data::GameGunType::散弹枪 || held >= most)
    return kSpreadUnit * Random::Range(-most, most);
  return kSpreadUnit * (Random::Range(0, 100) < 50 ? held : -held);
}

bool isHaveSameName(const std::vector<Hit>& list, std::string_view name) {
  return std::ranges::any_of(list, [name](const Hit& hit) { return hit.object->name == name; });
}

// Nearest to the rig first, and each object only once.
std::vector<Hit> CastPellet(Vec3 start, Vec3 direction) {
  std::vector<Hit> hits = RayCastAll(start, direction, kRange, kShootable), kept;
  const Vec3 eye = CameraManager::instance->object().Position();
  std::ranges::stable_sort(hits, {}, [eye](const Hit& hit) { return Distance(hit.point, eye); });
  for (const Hit& hit : hits) {
    if (!isHaveSameName(kept, hit.object->name)) kept.push_back(hit);
  }
  return kept;
}

void FirePellet(const GunProperty& gun) {
  const Object& camera = CameraManager::instance->mainCameraTf->object();
  Vec3 start = camera.Position() + camera.Right() * DrawSpread(gun);
  start += camera.Up() * DrawSpread(gun);

  // Relies on the hits being sorted nearest first. With `throughNum` 1 the first enemy leaves 0
  // and the second leaves -1, so two are struck and a third is spared. Anything that is not an
  // enemy is struck too, but stops the pellet at once.
  int penetration = gun.gunData.throughNum;
  for (const Hit& hit : CastPellet(start, camera.Forward())) {
    if (penetration < 0) break;
    if (!hit.collider) continue;  // gone with something struck before it
    const bool isEnemy = hit.collider->object().layer == ConstData::EnemyLayer;
    SetAttackToObj(gun, hit);
    penetration = isEnemy ? penetration - 1 : -1;
  }
}

}  // namespace

Vec3 ApparentPosition(const Object& gunPart) {
  const auto* view = gunPart.GetInParents<FirstPersonView>();
  // A part that has no FirstPersonView above it is already where it seems to be.
  return view ? view->ToWorld(gunPart.Position()) : gunPart.Position();
}

void BulletCreat::SetInit() {
  curCreatI = 0;
  // A gun without burst entries stays unarmed, so CreatBullet is not reached with an empty list.
  isCanShoot = !bulletCreatPropertys.empty();
  if (isCanShoot) curIntervalTm = bulletCreatPropertys.front().nextTm;
}

void BulletCreat::OnUpdate() {
  if (!isCanShoot) return;
  // Counting and firing are separate branches, so even entries with a delay of 0 go off in
  // successive updates and not together.
  if (curIntervalTm > 0) {
    curIntervalTm -= Time::Delta();
  } else {
    CreatBullet();
  }
}

void BulletCreat::CreatBullet() {
  // The index moves on before anything is fired. From here `curCreatI` is the number of this shot
  // counted from 1, which EjectShell relies on.
  const bulletCreatProperty& shot = bulletCreatPropertys.at(curCreatI++);
  isCanShoot = curCreatI < std::ssize(bulletCreatPropertys);
  if (isCanShoot) curIntervalTm = bulletCreatPropertys[curCreatI].nextTm;

  SetBullet();
  if (shot.fireEffect) shot.fireEffect->SetActive(true);
  // Called once a shot, however many pellets SetBullet fired.
  GunController().SetBulletNum(false, -1);
  if (shot.shellCreatPoint) EjectShell(*shot.shellCreatPoint);
}

void BulletCreat::SetBullet() const {
  const GunProperty& gun = *GunController().curGunProperty;
  for (int pellet = 0; pellet < gun.gunData.shrapnelNum; ++pellet) FirePellet(gun);
}

void BulletCreat::EjectShell(const Object& port) const {
  const Template& shell = GunController().curGunProperty->ShellPrefab;
  if (!shell) return;
  const bool isLeftHand = curCreatI == 2;  // the second shot of a burst
  Object& spent = framework::ResourcePool::Instance().Spawn(shell, ApparentPosition(port), port.Rotation());
  // Thrown to the gun's side, up and forward: (1, 1.4, 1) times 0.2 gives (0.2, 0.28, 0.2), with x
  // turned to -0.2 for the left hand.
  spent.Get<RigidBody>()->AddImpulse(object().Rotation() * Vec3(isLeftHand ? -1 : 1, 1.4f, 1) *
                                     kShellImpulse);
}

}  // namespace battle
