/*
 * Runs a clown who, whenever his cool-down ends, draws one of three moves: a plain strike, a
 * teleport combo or hiding among copies. The combo is a loop between AttackOver, which teleports
 * him again, and CheckSkill0AttackInterval, which makes him reappear and strike. The copies are
 * instances of this same class, held in a list by the real one, and they vanish when his strike
 * ends, when he is hit or when he dies.
 */
#include "enemies/clowns/clown_enemy_k.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/my_tool.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr int kPlainPercent = 50;
constexpr int kComboPercent = 30;  // the rest of his moves are the copies
constexpr int kHeadPopPercent = 50;

constexpr int kComboStrikes = 4;
constexpr float kFirstStrikeWait = 1;  // seconds
constexpr float kLaterStrikeWait = 0.3f;

constexpr int kCopies = 4;
constexpr float kCopiesWait = 2;  // seconds until he strikes from among them

}  // namespace

void ClownEnemyK::SpawnInit(EnemyClass& enemyClass) {
  if (!isFake) return Clown::SpawnInit(enemyClass);
  object().SetActive(true);
  TauntWhereHeStands();
}

void ClownEnemyK::TauntWhereHeStands() {
  Puff();
  ChangerEnemyState(EnemyState::挑衅);
  FacePlayer();
}

void ClownEnemyK::Act() {
  CheckEnemyAttack();
  CheckSkill0AttackInterval();
  CheckIsArriveTarget();
  if (curState == EnemyState::跑步) RunToGoal();
}

void ClownEnemyK::CheckEnemyAttack() {
  if (curState != EnemyState::跑步) return;
  if (curAttackCd > 0) {
    if (isCanReduceAttackCd) curAttackCd -= Time::Delta();
    return;
  }
  ChooseMove();
  curAttackCd = attackCd;
  isCanReduceAttackCd = false;
}

// A draw of 0 to 49 is the plain strike, 50 to 79 the combo and 80 to 99 the copies.
void ClownEnemyK::ChooseMove() {
  const int draw = Random::Range(0, 100);
  if (draw < kPlainPercent) return Strike(0);
  if (draw >= kPlainPercent + kComboPercent) return SetSkill(1);
  isInSkill0 = true;
  skill0AttackCnt = 0;
  SetSkill(0);
  skill0AttackInterval = kFirstStrikeWait;
}

void ClownEnemyK::Strike(int variant) {
  curAttackI = variant;
  ChangerEnemyState(EnemyState::攻击);
}

void ClownEnemyK::SetSkill(int index) { index == 0 ? Teleport() : HideAmongCopies(); }

void ClownEnemyK::Teleport() {
  GetNextGoal();
  ShowBody(false);
  Puff();
  object().SetPosition(targetTf->Position());
  // The wait before a strike counts down only in this state, so each teleport must end in it.
  ChangerEnemyState(EnemyState::待机);
}

// The first strike comes after 1 s and the next three after 0.3 s each, so he spends about 1.9 s
// unseen. The later wait is set at once but stands still until AttackOver has teleported him
// again.
void ClownEnemyK::CheckSkill0AttackInterval() {
  if (!isInSkill0 || skill0AttackCnt >= kComboStrikes) return;
  if (skill0AttackInterval > 0) {
    if (curState == EnemyState::待机) skill0AttackInterval -= Time::Delta();
    return;
  }
  ShowBody(true);
  Puff();
  Strike(0);
  ++skill0AttackCnt;
  skill0AttackInterval = kLaterStrikeWait;
}

// Between combo strikes this returns before the base class hears of it, so the whole combo counts
// as one attack. After the fourth strike the counter is 4 and the normal ending runs.
void ClownEnemyK::AttackOver() {
  if (isinSkill1) {
    EndCopies();
  } else if (isInSkill0) {
    if (skill0AttackCnt < kComboStrikes) return SetSkill(0);
    isInSkill0 = false;
    skill0AttackCnt = 0;
    isArriveTarget = true;
  }
  Clown::AttackOver();
}

// One point is always left for himself, so with fewer than five there are fewer copies.
void ClownEnemyK::HideAmongCopies() {
  isinSkill1 = true;
  fakeEnemyList.clear();
  std::vector<Ref<Object>> skill1PointList = pathPoints;
  while (std::ssize(fakeEnemyList) < kCopies && skill1PointList.size() > 1) {
    const Ref<Object> point = Random::Pick(skill1PointList);
    MakeCopy(point->Position());
    // A used point leaves the local list, so no two copies share one. With six points, four go to
    // copies and he draws from the two left.
    skill1PointList.erase(std::ranges::find(skill1PointList, point));
  }
  targetTf = Random::Pick(skill1PointList);
  object().SetPosition(targetTf->Position());
  TauntWhereHeStands();
  framework::MyTool::SetCoroutine(
      *this, [this] { Strike(1); }, kCopiesWait);
}

void ClownEnemyK::MakeCopy(Vec3 position) {
  auto& copy = *fakeClownEnemyK.Instantiate(position).Get<ClownEnemyK>();
  // SpawnInit branches on this flag, so it must be set first; otherwise the copy would be set up
  // from the empty entry.
  copy.isFake = true;
  copy.fakeEnemyRealBody = this;
  EnemyClass none;
  copy.SpawnInit(none);
  fakeEnemyList.push_back(copy);
}

void ClownEnemyK::EndCopies() {
  isinSkill1 = false;
  SetFakeEnemyDestroy();
}

void ClownEnemyK::SetFakeEnemyDestroy() {
  // The list is emptied before the loop starts. Copies that were shot have destroyed themselves,
  // hence the null check.
  for (const auto& copy : std::exchange(fakeEnemyList, {})) {
    if (!copy) continue;
    copy->Puff();
    copy->RemoveCopy();
  }
}

void ClownEnemyK::RemoveCopy() {
  if (isBeForzen) ForzenEnemy(false, 0, 0);
  // Marks it dead at once, so that further hits in the same step find nothing to do.
  isDead = true;
  object().Destroy();
}

// Freezing the real one freezes his copies too. A copy's own list is empty, so the call goes no
// deeper.
void ClownEnemyK::ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer) {
  Enemy::ForzenEnemy(isForzen, forzeTm, hpReducePer);
  for (const auto& copy : fakeEnemyList) {
    if (copy) copy->ForzenEnemy(isForzen, forzeTm, hpReducePer);
  }
}

void ClownEnemyK::ReceiveAttack(AttackParam& ap) {
  if (isDead) return;  // also a copy that another pellet of the same shot has met
  // A hit on a copy costs the real one no health: the copy goes and a box is left in the real
  // one's name.
  if (isFake) {
    LeaveBox(*fakeEnemyRealBody);
    return RemoveCopy();
  }
  if (isInvincible && !ap.isSpecialDead) return;
  RaiseLockOnDamage(ap);
  if (!isWillDead) {
    ReduceHp(ap);
    React(ap);
    ShowHit();
  }
  Enemy::ReceiveAttack(ap);
}

// Called after the health is reduced. Death comes first, then discovery among the copies, which
// makes him flinch and ends the trick. The head can pop only outside both skills, on half of the
// head hits.
void ClownEnemyK::React(const AttackParam& ap) {
  if (curHp <= 0 || IsLockTarget()) {
    Die(ap);
    EndCopies();
    isInSkill0 = false;
  } else if (isinSkill1) {
    curHurtI = 1;
    ChangerEnemyState(EnemyState::受伤);
    EndCopies();
  } else if (curState != EnemyState::接头 && !isInSkill0 && ap.enemySite == EnemySite::Head &&
             Random::Range(0, 100) < kHeadPopPercent) {
    PopHead();
  }
}

}  // namespace enemies
