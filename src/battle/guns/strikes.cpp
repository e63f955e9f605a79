/*
 * Sends a hit to its consequences: SetAttackToObj splits by layer, enemies on one side and scenery
 * on the other, and a hit on neither layer does nothing. The enemy side turns the struck
 * collider's tag into a body part, builds an AttackParam and hands it to the role that owns the
 * collider. The scenery side looks the tag up in one table, spawns the effects listed there and
 * then runs the prop's reaction. StrikeSurface can also be called directly, and its result says
 * whether the tag was in the table.
 */
#include "battle/guns/strikes.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/props/electric_tower.h"
#include "battle/props/oil_box.h"
#include "battle/props/scene_item.h"
#include "battle/props/windmill.h"
#include "battle/props/wooden_box.h"
#include "data/const_data.h"
#include "enemies/attacks/fly_bullet.h"
#include "enemies/clowns/clown_enemy_ball.h"
#include "enemies/clowns/clown_enemy_box.h"
#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "framework/pools/resource_pool.h"
#include "rewards/tasks/task_manager.h"

namespace battle {

using namespace engine;
using data::ConstData;
using data::GameGunType;

namespace {

void Spawn(const Template& effect, Vec3 point, Quat facing) {
  framework::ResourcePool::Instance().Spawn(effect, point, facing);
}

// ---- Surfaces and props

template <typename Prop, void (Prop::*action)()>
void SetOff(Object& struck, int /*damage*/) {
  // The collider may sit on a child of the prop, so the parents are searched; with no such prop
  // nothing happens.
  if (Prop* prop = struck.GetInParents<Prop>()) (prop->*action)();
}

void StrikeOilBarrel(Object& struck, int damage) {
  if (auto* barrel = struck.GetInParents<OilBox>()) barrel->ReceiveAttack(damage);
  rewards::CountTask(rewards::TaskAwrdType::ShotOildrumNum);
}

// The daily task counts projectiles brought down, not the pellets and grenades that met them.
void StrikeProjectile(Object& struck, int /*damage*/) {
  auto* projectile = struck.GetInParents<enemies::FlyBullet>();
  if (projectile && projectile->SetDead()) rewards::CountTask(rewards::TaskAwrdType::ShotVenomNum);
}

void StrikeTowerSwitch(Object& struck, int damage) {
  Log::Info("打到电塔开关");  // tower switch hit
  SetOff<ElectricTower, &ElectricTower::SetElectircActive>(struck, damage);
}

// One row of what a shot does to a tag. Fields left out of a row stay null and are skipped, so a
// row can be effects alone, a reaction alone or both.
struct Surface {
  std::string_view tag;
  Template GameManager::*mark = nullptr;    // a bullet's; a grenade's blast takes its place
  Template GameManager::*debris = nullptr;  // flies whatever struck
  void (*react)(Object& struck, int damage) = nullptr;
  // False leaves out the grenade's blast effect; debris and react still run.
  bool setsGrenadeOff = true;
};

constexpr auto kHole = &GameManager::bulletHoleEffect;
constexpr Surface kSurfaces[] = {
    {.tag = ConstData::GroundTag, .mark = kHole},
    {.tag = ConstData::GlassTag, .mark = kHole},
    {.tag = ConstData::BoLiTag, .mark = kHole},
    {.tag = ConstData::IronTag, .mark = &GameManager::ironHitEffect},
    {.tag = ConstData::BookTag, .debris = &GameManager::bookHitEffect},
    {.tag = ConstData::BarrelTag,
     .debris = &GameManager::barrelHitEffect,
     .react = SetOff<WoodenBox, &WoodenBox::SetDead>},
    {.tag = ConstData::SceneItemTag, .react = SetOff<SceneItem, &SceneItem::SetDead>},
    {.tag = ConstData::ETower, .mark = kHole, .react = StrikeTowerSwitch},
    {.tag = ConstData::Windmill, .mark = kHole, .react = SetOff<Windmill, &Windmill::SetRotate>},
    {.tag = ConstData::OilBoxTag, .react = StrikeOilBarrel, .setsGrenadeOff = false},
    {.tag = ConstData::FlyBullet, .react = StrikeProjectile, .setsGrenadeOff = false}};

// ---- Enemies

EnemySite SiteOf(std::string_view tag) {
  constexpr std::pair<std::string_view, EnemySite> kSites[] = {
      {ConstData::HeadTag, EnemySite::Head},       {ConstData::HelmetTag, EnemySite::Helmet},
      {ConstData::LeftArmTag, EnemySite::LeftArm}, {ConstData::RightArmTag, EnemySite::RightArm},
      {ConstData::LeftLegTag, EnemySite::LeftLeg}, {ConstData::RightLegTag, EnemySite::RightLeg}};
  for (const auto& [name, site] : kSites) {
    if (name == tag) return site;
  }
  // A tag that is not listed counts as the body.
  return EnemySite::Body;
}

void StrikeClownProp(Object& struck, float damage) {
  // A ball is given the damage; a box goes at the first hit, whatever the damage.
  if (auto* ball = struck.Get<enemies::ClownEnemyBall>()) {
    ball->ReceiveAttack(damage);
  } else if (auto* box = struck.Get<enemies::ClownEnemyBox>()) {
    box->SetDead();
  }
}

void SetEnemySiteHurt(const GunProperty& gun, Object& struck, const Hit& hit) {
  const Ref<enemies::RoleBase> roleBase = struck.GetInParents<enemies::RoleBase>();
  AttackParam ap{.gunType = gun.curGuntype,
                 .damage = static_cast<float>(gun.gunData.damage),
                 .shieldDamage = gun.gunData.shieldDamage,
                 .enemySite = SiteOf(struck.tag),
                 .hitPoint = hit.point};
  // The head bonus is worked out before the site is overwritten below: an electric gun or grenade
  // launcher with damage 10 and headDamage 2 deals 20 and still reports Body.
  if (ap.enemySite == EnemySite::Head) ap.damage *= gun.gunData.headDamage;
  if (ap.enemySite == EnemySite::Helmet) {
    Spawn(GameManager::instance->clownEnemySwordEffect, hit.point, LookRotation(hit.normal));
  }
  // The prop takes the damage instead of its owner, who still gets the attack with damage 0 and
  // shieldDamage unchanged.
  if (struck.tag == ConstData::SceneItemTag) StrikeClownProp(struck, std::exchange(ap.damage, 0.f));
  if (ap.gunType == GameGunType::电枪 || ap.gunType == GameGunType::榴弹枪) ap.enemySite = EnemySite::Body;
  if (roleBase) roleBase->ReceiveAttack(ap);
}

void StrikeEnemy(const GunProperty& gun, Object& struck, const Hit& hit) {
  if (auto* enemy = struck.GetInParents<enemies::Enemy>()) {
    // Tested before the skill flag, so a hit that is ignored here does not use the skill up.
    if (enemy->isElectricORFegncheHurting) return;
    const Ref<BattleScreen> screen = BattleScreen::current;
    // The open skill is spent on the first enemy struck, and that enemy is marked before the
    // attack reaches it.
    if (screen && std::exchange(screen->IsOpenElectricGunSkill, false)) enemy->IsreceiveGunSkillElec = true;
  }
  SetEnemySiteHurt(gun, struck, hit);
}

}  // namespace

void SetAttackToObj(const GunProperty& gun, const Hit& hit) {
  Object& struck = hit.collider->object();
  if (struck.layer == ConstData::EnemyLayer) {
    StrikeEnemy(gun, struck, hit);
  } else if (struck.layer == ConstData::GroundLayer) {
    StrikeSurface(struck, {.point = hit.point,
                           .facing = LookRotation(hit.normal),
                           .damage = gun.gunData.damage,
                           .isGrenade = gun.curGuntype == GameGunType::榴弹枪});
  }
}

bool StrikeSurface(Object& surface, const SurfaceStrike& strike) {
  const Surface* kind = std::ranges::find(kSurfaces, surface.tag, &Surface::tag);
  if (kind == std::end(kSurfaces)) return false;

  const GameManager& game = *GameManager::instance;
  // A grenade on iron shows its own blast, not turned to the surface, in place of ironHitEffect;
  // on an oil box it shows neither and only the reaction runs.
  if (strike.isGrenade && kind->setsGrenadeOff) Spawn(game.LiudanbulletHoleEffect, strike.point, kNoRotation);
  if (!strike.isGrenade && kind->mark) Spawn(game.*kind->mark, strike.point, strike.facing);
  if (kind->debris) Spawn(game.*kind->debris, strike.point, strike.facing);
  if (kind->react) kind->react(surface, strike.damage);
  return true;
}

}  // namespace battle
