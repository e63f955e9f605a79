// An enemy's spawn and its logical state.
#include "enemies/enemy.h"

#include <fmt/format.h>

#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "enemies/attacks/normal_skill.h"
#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using enum EnemyState;

namespace {

// The variants of a walker that has lost a leg.
constexpr int kLyingIdle = 1, kCrawlingWalk = 3, kCrawlingAttack = 3;
// These numbers end up in the clip names "Attack0" to "Attack2", which `isNameWithCurStateStype`
// looks for, so they must match the animator's states.
constexpr int kLeftClaw = 0, kRightClaw = 1, kBite = 2;

bool IsClown(EnemyType type) { return type == EnemyType::小丑怪J || type == EnemyType::小丑怪K; }

void HideAll(const std::vector<Ref<NormalSkill>>& sequences) {
  for (const auto& sequence : sequences) sequence->object().SetActive(false);
}

}  // namespace

const data::Monster_Data& Enemy::Row() const {
  const auto& levels = data::ConfigData::Instance().enemyConfigdata[static_cast<int>(curMonsterId)];
  return levels[levels.Nearest(level)];  // the plays of a sniper level can outgrow the table
}

void Enemy::OnCreate() {
  // In a sniper level the tag is shown only when this kind is the first quarry of the first goal.
  if (!IsLevelKind(ChapterType::狙击关卡)) return Hide(enemyTag);
  const auto& goals = LevelManager::instance->Selected().levelGoals;
  if (!goals.empty() && goals[0].enemyGoal.at(0).enmeyType == curMonsterId) Show(enemyTag);
}

// The level has to be settled before `Row` is called, because it picks the row from which health,
// shield and cool-down are filled. The play count of a sniper level is written back into the
// wave's entry, and a level below 1 is raised to 1.
void Enemy::SpawnInit(EnemyClass& entry) {
  if (IsLevelKind(ChapterType::狙击关卡)) entry.enemyLevel = data::PlayerState().snipePlayCount;
  level = std::max(entry.enemyLevel, 1);

  const data::Monster_Data& row = Row();
  HP = curHp = static_cast<float>(row.life);
  leftArmHp = rightArmHp = static_cast<float>(row.armHp);
  leftLegHp = rightLegHp = static_cast<float>(row.legHp);
  ShieldNum = curShieldNum = static_cast<float>(row.shieldValue);
  attackCd = row.attackCd;
  // About half of the enemies start with a full cool-down and the others can attack at once, so a
  // group does not strike in step.
  if (CoinToss()) curAttackCd = attackCd;

  isAttackPlay = entry.isAttackPlayer;
  CoordinateLinePointI = -1;
  curRoleMoveState = RoleMoveState::Move;
  curState = 待机;
  isInHurt = isWillDead = isDead = isArriveGoal = isShowHeadDead = false;
  isLeftArmBroken = isRightArmBroken = isLegBroken = false;
  isCanMoveToPlayer = isStopToDoSomething = false;
  isCanReduceAttackCd = true;
  if (entry.isSpringEnemy) curPathPoint = entry.pathPointI;
  SniperEnemyMovePos = entry.clownEnemyPathPoints;

  object().SetActive(true);
  Hide(bloodDrop);
  Show(enemyHead);
  PlayAny(framework::SoundManager::self->enemyBornAudioClip);

  LevelManager& levels = *LevelManager::instance;
  levels.RefeshEnemyList(true, *this);
  if (entry.isKeyEnemy) levels.keyEnemys.push_back(this);
  // One that spawns while the pig heads last gets its head here without the hurt clip and the
  // effect of `SetEnemyPigHead`. The flag still matters at its death, where `GetMonsterDrop` reads
  // it.
  if (levels.isInPigHeadTm && !IsClown(monsterType) && monsterType != EnemyType::Boss) {
    Show(pigHeadTf);
    isBecomePig = true;
  }
}

void Enemy::FaceLevel(Vec3 point) { object().LookAt({point.x, Position().y, point.z}); }

// Death can only be followed by removal, and nothing follows removal. This keeps a late hit or
// freeze from bringing a dying enemy back into another state.
bool Enemy::CheckCanChange(EnemyState state) const {
  return curState != 销毁 && (curState != 死亡 || state == 销毁);
}

// The variant is chosen first, then handed to the animator, and `StateI` is set last, so a
// transition that it triggers already finds the right variant. Removal never reaches the animator:
// it goes straight to `YeildDead`. Asking for the current state again is accepted and may draw a
// new variant.
void Enemy::ChangerEnemyState(EnemyState state) {
  if (!CheckCanChange(state)) return;
  curState = state;
  if (state == 销毁) {
    Hide(shadowTf);
    return YeildDead(true);
  }
  GetAnimationPlayI(state);
  ShowStateVariant();
  animator->SetInteger(StateI, state);
}

void Enemy::ShowStateVariant() {
  static constexpr struct {
    EnemyState state;
    const char* parameter;
    int Enemy::*variant;
  } kVariants[] = {{待机, "IdleI", &Enemy::curIdleI},
                   {行走, "WalkI", &Enemy::curWalkI},
                   {跑步, "RunI", &Enemy::curRunI},
                   {攻击, "AttackI", &Enemy::curAttackI},
                   {死亡, "DeadI", &Enemy::curDeadI},
                   {出场, "ComeStateI", &Enemy::curComeStateI},
                   {挑衅, "ProvactionI", &Enemy::curProvactionI},
                   {起身, "WakeUpI", &Enemy::curComeStateI}};
  // Only the parameter of the current state is written. Getting up shares `curComeStateI` with the
  // entrance, so both rows point to the same field.
  for (const auto& [state, parameter, variant] : kVariants) {
    if (state == curState) animator->SetInteger(parameter, this->*variant);
  }

  if (curState == 受伤) {
    // Zero means that nobody has chosen a hurt clip yet. A number set beforehand is kept, as
    // `SetEnemyPigHead` does with 7, which plays "Hurt6".
    if (curHurtI == 0) curHurtI = Random::Range(1, 4);
    animator->Play(HurtState());
  } else if (curState == 抖动) {
    animator->SetBool(kIsLying, isLegBroken);
  } else if (curState == 技能) {
    animator->Play("SkillPre");
  } else if (curState == 死亡) {
    const Vec3 player = Player::instance->Position();
    // The angle is taken between the line from the player to the enemy and the enemy's forward
    // direction, so under 90 degrees it looks away from the player. It is then turned round to die
    // facing them, except in a plane level.
    const bool hasBackTurned = Angle(Position() - player, object().Forward()) < 90;
    if (hasBackTurned && !IsLevelKind(ChapterType::飞机关卡)) FaceLevel(player);
    SetEnemyStop(true);
    Hide(shadowTf);
  }
}

// Used both to play the clip and to recognise it in `isNameWithCurStateStype`, so the two cannot
// drift apart.
std::string Enemy::HurtState() const {
  return isLegBroken ? kLyingHurt : fmt::format("Hurt{}", curHurtI - 1);
}

void Enemy::GetAnimationPlayI(EnemyState state) {
  const bool isWalker = monsterType == EnemyType::普通怪;
  const bool isUpright = isWalker || monsterType == EnemyType::远程怪;
  const bool isCrawler = monsterType == EnemyType::爬行怪;
  const bool hasVariants = isUpright || isCrawler || IsClown(monsterType);
  const bool isLegless = isWalker && isLegBroken;

  // This comes before the early return because kinds without variants need their running speed
  // too.
  if (state == 跑步 || state == 翻滚) SetMoveSpeed(Row().runSpeed);
  if (!hasVariants) return;

  if (state == 待机) {
    curIdleI = isLegless ? kLyingIdle : 0;
  } else if (state == 行走 && !IsClown(monsterType)) {
    // A walker that has lost a leg gets the crawling clip and, below, the crawling speed, while a
    // born crawler keeps clip 0 at that same speed.
    curWalkI = isLegless ? kCrawlingWalk : isCrawler ? 0 : Random::Range(0, 3);
    SetMoveSpeed(isLegless || isCrawler ? Row().crawlSpeed : Row().walkSpeed);
  } else if (state == 跑步 && !isCrawler) {
    curRunI = isUpright ? Random::Range(0, 2) : 0;
  } else if (state == 攻击 && isWalker) {
    ChooseAttack();
  } else if (state == 攻击 && monsterType != EnemyType::小丑怪K) {
    curAttackI = 0;
  } else if (state == 挑衅) {
    curProvactionI = isWalker ? Random::Range(0, 2) : 0;
  } else if (state == 技能 && IsClown(monsterType)) {
    curSkillI = 0;
  }
}

void Enemy::ChooseAttack() {
  // The bite needs no arms, so the list is never empty even when both are gone. A lost leg
  // overrides the pick altogether.
  std::vector possible{kBite};
  if (!isLeftArmBroken) possible.push_back(kLeftClaw);
  if (!isRightArmBroken) possible.push_back(kRightClaw);
  curAttackI = isLegBroken ? kCrawlingAttack : Random::Pick(possible);
}

bool Enemy::isNameWithCurStateStype() {
  if (curState == 攻击) return animaInfo.IsName(fmt::format("Attack{}", curAttackI));
  if (curState == 技能) return animaInfo.IsName(fmt::format("Skill{}", curSkillI));
  return curState == 受伤 && animaInfo.IsName(HurtState());
}

void Enemy::HideAllAttack() { HideAll(Attacks); }
void Enemy::HideAllSkill() { HideAll(Skills); }

// The step that brings the cool-down to zero still returns true, so the attack starts on a later
// call at the earliest. If the enemy is not idle by then, nothing starts and false is returned
// until it is.
bool Enemy::AttackWhenReady() {
  if (curAttackCd > 0) {
    if (isCanReduceAttackCd) curAttackCd -= Time::Delta();
    return true;
  }
  if (curState == 待机) {
    ChangerEnemyState(攻击);
    curAttackCd = attackCd;
    // The new cool-down is set in full but stands still until this flag is raised again, so the
    // time spent attacking does not count towards it.
    isCanReduceAttackCd = false;
  }
  return false;
}

}  // namespace enemies
