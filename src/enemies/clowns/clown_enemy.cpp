/*
 * Runs a clown who charges along his path and, by two cool-downs, either attacks or starts the
 * ball skill. Each step looks at the attack timers, then the hiding timer, then arrival, and moves
 * him last. A hit can make him vanish for a while; he then returns at a random path point, and
 * until then neither attacks nor takes damage.
 */
#include "enemies/clowns/clown_enemy.h"

#include "data/config_records.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/my_tool.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using framework::SoundManager;

namespace {

constexpr int kHidePercent = 35;
constexpr float kBallMusicSeconds = 5;

}  // namespace

void ClownEnemy::SpawnInit(EnemyClass& enemyClass) {
  Clown::SpawnInit(enemyClass);
  skillCd = curSkillCd = Row().skillCd;
  enemyBallTf->SetActive(false);
  isHideSelf = false;
}

void ClownEnemy::Act() {
  CheckEnemyAttack();
  CheckHideTm();
  CheckIsArriveTarget();
  // In the middle clip of the ball skill his state is not running, yet he must still reach the
  // point that ends the clip.
  if (curState == EnemyState::跑步 || animaInfo.IsName("SkillMiddle")) RunToGoal();
}

void ClownEnemy::CheckEnemyAttack() {
  if (curState != EnemyState::跑步 || isHideSelf) return;
  // Both timers fall together, and the first to run out picks the move. With an attack cool-down
  // of 3 s and a skill cool-down of 10 s, he attacks after 3, 6 and 9 s of running; at 10 s comes
  // the ball, and the attack timer restarts from 3.
  if (curSkillCd > 0 && curAttackCd > 0) {
    if (!isCanReduceAttackCd) return;
    curAttackCd -= Time::Delta();
    curSkillCd -= Time::Delta();
    return;
  }
  curAttackCd = attackCd;
  isCanReduceAttackCd = false;
  if (curSkillCd > 0) return ChangerEnemyState(EnemyState::攻击);
  BeginBallSkill();
}

void ClownEnemy::BeginBallSkill() {
  ChangerEnemyState(EnemyState::技能);
  curSkillCd = skillCd;
  isArriveTarget = false;
  object().SetPosition(pathPoints.at(0)->Position());
  FacePlayer();
  Puff();

  // A second ball within the five seconds neither restarts the music nor starts a second timer.
  if (std::exchange(isBallMusicOn, true)) return;
  SoundManager::self->TemporaryBgAc(true, SoundManager::self->xiaochouUpBall);
  framework::MyTool::SetCoroutine(
      *this, [this] { EndBallMusic(); }, kBallMusicSeconds);
}

void ClownEnemy::EndBallMusic() {
  if (std::exchange(isBallMusicOn, false)) SoundManager::self->TemporaryBgAc(false);
}

void ClownEnemy::HideSelf() {
  SoundManager::self->SetEffectAC(SoundManager::self->xiaochouHide);
  LeaveBox(*this);
  Puff();
  isHideSelf = true;
  curHideTm = hideTm;
  ShowBody(false);
  ChangerEnemyState(EnemyState::跑步);
}

// The exchange makes the return happen once, on the first step that finds the timer used up.
void ClownEnemy::CheckHideTm() {
  if (curHideTm > 0) {
    curHideTm -= Time::Delta();
  } else if (std::exchange(isHideSelf, false)) {
    ShowBody(true);
    GetTheMaxDistanceTarget();
  }
}

void ClownEnemy::GetTheMaxDistanceTarget() {
  targetTf = Random::Pick(pathPoints);
  object().SetPosition(targetTf->Position());
  GetNextGoal();
  Puff();
}

void ClownEnemy::ReceiveAttack(AttackParam& ap) {
  const bool isPerforming = curState == EnemyState::挑衅 || curState == EnemyState::技能;
  if (isPerforming || isHideSelf || isDead || (isInvincible && !ap.isSpecialDead)) return;
  RaiseLockOnDamage(ap);
  if (!isWillDead) {
    TakeHit(ap);
    if (curHp <= 0) {
      EndBallMusic();  // its timer goes with him
      Die(ap);
    }
    ShowHit();
  }
  Enemy::ReceiveAttack(ap);
}

// While his head is popped or he is frozen, a hit costs health and nothing else. Otherwise a head
// hit costs none: of 100 draws, 0 to 34 make him hide and 35 to 99 pop his head. A body hit costs
// health and has the same chance to make him hide.
void ClownEnemy::TakeHit(AttackParam& ap) {
  if (curState == EnemyState::接头 || isBeForzen) return ReduceHp(ap);
  const bool isOnHead = ap.enemySite == EnemySite::Head;
  if (!isOnHead) ReduceHp(ap);
  if (Random::Range(0, 100) < kHidePercent) {
    HideSelf();
  } else if (isOnHead) {
    PopHead();
  }
}

}  // namespace enemies
