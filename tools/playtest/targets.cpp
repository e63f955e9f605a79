#include "playtest/targets.h"

#include <algorithm>

#include "battle/camera/camera_manager.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/props/oil_box.h"
#include "battle/props/wooden_box.h"
#include "data/const_data.h"
#include "enemies/enemy.h"
#include "playtest/sight.h"

namespace playtest {

using namespace battle;
using namespace engine;
using data::ConstData;
using enemies::Enemy;
using enemies::EnemyType;

namespace {

// Urgency is in metres: a target counts as an enemy that far from its victim, and the nearest goes first.
constexpr float kProjectile = 2.5f, kTrap = 5, kThrower = 7, kPickUp = 8, kCrate = 12, kBystander = 200;
constexpr float kUntouchable = 30;      // added while an enemy seems to take no harm
constexpr float kLoyalty = 2;           // taken off the current target
constexpr float kTurnCost = 1.f / 30;   // for each degree
constexpr float kPropRange = 22;        // metres
constexpr float kHeadShotRange = 10;    // metres, without a scope
constexpr float kBallHeight = 0.1f;     // metres
constexpr float kTrapReach = 8;         // metres
constexpr float kBlastGuess = 4;        // metres round a barrel that a player expects its blast to reach
constexpr float kHealthyEnough = 0.9f;  // of full health

const Object& Rig() { return CameraManager::instance->object(); }

bool IsHeadDrawn(const Enemy& enemy) { return !enemy.enemyHead || enemy.enemyHead->IsActiveInScene(); }

// The figure's part round the hit shape, as it is drawn now.
std::optional<Drawn> DrawnOf(Collider& part, Enemy& enemy) {
  const std::string& tag = part.object().tag;
  const bool isMark = tag == "Enemy" || tag == "ElectTowerCol";  // drawn nowhere, they only stop rays
  if (isMark || (tag == ConstData::HeadTag && !IsHeadDrawn(enemy))) return {};
  return DrawnPart(part, enemy.object());
}

// A prop's meshes may hang beside its hit shape, under the same parent.
std::optional<Drawn> DrawnOf(Object& thing) {
  if (const auto drawn = DrawnThing(thing)) return drawn;
  return thing.Parent() ? DrawnThing(*thing.Parent()) : std::nullopt;
}

std::optional<Target> PartToShoot(Enemy& enemy, const Eyesight& eyesight) {
  const bool isNear =
      Distance(enemy.Position(), Rig().Position()) < kHeadShotRange || CameraManager::instance->isViewNear;
  const bool wantsHead = isNear && enemy.monsterType != EnemyType::小丑怪J;  // his only pops off
  std::optional<Target> best;
  float bestWorth = 0;
  for (const auto& part : enemy.object().GetAllInChildren<Collider>()) {
    const std::optional<Drawn> drawn = DrawnOf(*part, enemy);
    if (!drawn) continue;
    const bool isHead = part->object().tag == ConstData::HeadTag;
    const Target target{enemy.object(), part, *drawn};
    const float worth = target.Radius() + (!isHead ? 1.f : wantsHead ? 2.f : 0.f);
    if (worth <= bestWorth || !target.IsSeen(eyesight)) continue;
    best = target;
    bestWorth = worth;
  }
  return best;
}

float Urgency(const Enemy& enemy) {
  const Vec3 victim =
      Hostage::Instance ? Hostage::Instance->object().Position() : Player::instance->Position();
  float urgency = Distance(enemy.Position(), victim);
  if (enemy.monsterType == EnemyType::远程怪) urgency = std::min(urgency, kThrower);
  if (LooksUnhurt(enemy)) urgency += kUntouchable;
  const auto& goals = LevelManager::instance->Selected().levelGoals;
  if (!goals.empty() && goals[0].enemyGoal[0].enmeyType != enemy.curMonsterId) urgency += kBystander;
  return urgency;
}

int EnemiesNear(Vec3 point, float radius, const Eyesight& eyesight) {
  return static_cast<int>(std::ranges::count_if(LevelManager::instance->LevelEnemys, [&](const auto& enemy) {
    return enemy && IsInSight(enemy->headPoint->Position(), enemy->object(), eyesight) &&
           !LooksDying(*enemy) && Distance(enemy->Position(), point) < radius;
  }));
}

// What the health bar shows: a hurt player wants what crates and pick-ups may give.
float HealthShown() {
  constexpr float kLeast = 0.25f;
  const Player& player = *Player::instance;
  return std::max(kLeast, player.curHp / player.HP);
}

// A trap takes one shot and then needs time, so it gets one second in twelve.
bool IsTimeForTraps() { return std::fmod(Time::Now(), 12) < 1; }

// Nothing for whatever is not worth a shot.
std::optional<float> Urgency(const Object& thing, const Eyesight& eyesight) {
  const Vec3 position = thing.Position();
  if (IsThrown(thing)) return kProjectile;
  if (thing.layer != ConstData::GroundLayer || Distance(position, Rig().Position()) > kPropRange) return {};
  if (thing.tag == ConstData::SceneItemTag) return kPickUp * HealthShown();
  if (thing.Get<WoodenBox>()) {
    if (HealthShown() >= kHealthyEnough) return {};  // it keeps crates for when they may heal
    return kCrate * HealthShown();
  }
  if (thing.tag == ConstData::OilBoxTag) {
    const OilBox& barrel = *thing.GetInParents<OilBox>();
    if (barrel.isMoveOilBox || EnemiesNear(position, kBlastGuess, eyesight) >= 2) return kTrap;
  }
  const bool isTrapSwitch = thing.tag == ConstData::ETower || thing.tag == ConstData::Windmill;
  if (isTrapSwitch && IsTimeForTraps() && EnemiesNear(position, kTrapReach, eyesight) >= 1) return kTrap;
  return {};
}

}  // namespace

bool Target::Look() {
  if (!owner || !owner->IsActiveInScene()) return false;
  Enemy* enemy = owner->Get<Enemy>();
  if (enemy && (LooksDying(*enemy) || !part)) return false;
  const std::optional<Drawn> now = enemy ? DrawnOf(*part, *enemy) : DrawnOf(*owner);
  if (now) drawn = *now;
  return now.has_value();
}

bool IsThrown(const Object& thing) {
  const bool isBall =
      thing.layer == ConstData::EnemyLayer && thing.tag == ConstData::SceneItemTag &&
      thing.Position().y > kBallHeight;  // a clown's box has the same tag, but stands on the ground
  return thing.tag == ConstData::FlyBullet || isBall;
}

bool Glances::IsComing(const Object& thing, Vec3 position, Vec3 eye) {
  constexpr float kLeastStep = 0.05f;  // metres between looks: less is standing still
  constexpr float kHeading = 0.5f;     // the share of its motion that must be towards the eye
  next[&thing] = position;
  const auto seen = last.find(&thing);
  if (seen == last.end()) return false;
  const Vec3 moved = position - seen->second;
  const float length = glm::length(moved);
  return length > kLeastStep && glm::dot(moved, glm::normalize(eye - position)) > kHeading * length;
}

std::optional<Target> ChooseTarget(const std::optional<Target>& current, const Object* unmarked,
                                   const Eyesight& eyesight, Glances& glances) {
  std::optional<Target> best;
  float bestUrgency = 0;
  const auto consider = [&](const Target& target, float urgency) {
    urgency += kTurnCost * Angle(Rig().Forward(), target.Point() - Rig().Position());
    if (current && current->owner == target.owner) urgency -= kLoyalty;
    if (best && urgency >= bestUrgency) return;
    best = target;
    bestUrgency = urgency;
  };
  for (const auto& enemy : LevelManager::instance->LevelEnemys) {
    if (!enemy || LooksDying(*enemy)) continue;
    const float shrugged = &enemy->object() == unmarked ? kUntouchable : 0;
    if (const auto target = PartToShoot(*enemy, eyesight)) consider(*target, Urgency(*enemy) + shrugged);
  }
  const Vec3 eye = Rig().Position();
  for (const auto& shape : Object::FindAllInScene<Collider>()) {
    Object& thing = shape->object();
    const std::optional<float> urgency = Urgency(thing, eyesight);
    const std::optional<Drawn> drawn = urgency ? DrawnOf(thing) : std::nullopt;
    if (!drawn) continue;
    const Target target{thing, shape, *drawn};
    if (!target.IsSeen(eyesight) || (IsThrown(thing) && !glances.IsComing(thing, drawn->centre, eye)))
      continue;
    consider(target, *urgency);
  }
  glances.Turn();
  return best;
}

int ThreatInView(const Eyesight& eyesight) {
  constexpr int kBossThreat = 3;
  const LevelManager& level = *LevelManager::instance;
  int threat = 0;
  for (const auto& enemy : level.LevelEnemys) {
    if (!enemy || LooksDying(*enemy) || !IsInSight(enemy->headPoint->Position(), enemy->object(), eyesight))
      continue;
    threat += LevelManager::instance->KillCounter(enemy->curMonsterId) ? 1 : kBossThreat;
  }
  return threat;
}

}  // namespace playtest
