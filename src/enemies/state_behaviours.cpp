/*
 * Turns the progress of an enemy's animation states into changes of the enemy itself. OnEnter and
 * OnUpdate are the shared frame, into which the subclasses hang their own steps. Leave runs at an
 * exit even if OnEnter turned the entry away, and Finish can run in many steps, so both must bear
 * being repeated.
 */
#include "enemies/state_behaviours.h"

#include "battle/flow/level_manager.h"
#include "battle/route/spring.h"
#include "enemies/attacks/normal_skill.h"
#include "enemies/bosses/boss_enemy.h"
#include "enemies/helpers.h"

namespace enemies {

using namespace engine;
using enum EnemyState;

namespace {

Ref<NormalSkill> ShowSequence(const std::vector<Ref<NormalSkill>>& sequences, int index) {
  if (index < 0 || index >= std::ssize(sequences)) return nullptr;
  sequences[index]->object().SetActive(true);
  return sequences[index];
}

void EndAttack(Enemy& enemy) {
  enemy.HideAllAttack();
  enemy.isCanReduceAttackCd = true;
}

void StartRecovery(Enemy& enemy) {
  EndAttack(enemy);
  enemy.SetEnemyStop(true);
}

void EndRecovery(Enemy& enemy) {
  EnemyState next = 待机;
  if (!enemy.isArriveGoal && enemy.isAttackPlay) {
    enemy.isCanMoveToPlayer = true;
    next = enemy.isLegBroken ? 行走 : enemy.stopBeforeState;
  }
  enemy.ChangerEnemyState(next);
  enemy.SetEnemyStop(false);
  enemy.HurtOverDoThing();
}

// With 4 points, a role at point 3 has none ahead. Before the first point the index is -1, which
// compares with 0.
bool HasPathAhead(const Enemy& enemy) {
  return enemy.curSpring &&
         enemy.curStayPathPoint + 1 != std::ssize(enemy.curSpring->springPath->pathPointTFs);
}

}  // namespace

void EnemyBehaviour::OnEnter(StateMachine& machine, const StateInfo&) {
  curEnemy = machine.object().GetInParents<Enemy>();
  // A hurt clip that starts on a dying enemy is turned away here, and Finish then stays away too,
  // as `curState` differs. Death itself may already be recorded when its clip starts, so it goes
  // on.
  if (curEnemy->curState == 销毁 || (curEnemy->curState == 死亡 && recorded != 死亡)) return;
  curEnemy->curState = recorded;
  Enter();
}

void EnemyBehaviour::OnUpdate(StateMachine&, const StateInfo& info) {
  Update();
  if (info.PlayedThrough() && curEnemy->curState == recorded) Finish();
}

void AnimationEnemyWalk::Update() {
  const Ref<BossEnemy> boss = curEnemy.As<BossEnemy>();
  // Set anew each step, so that a change of `isVoilent` in the middle of a walk shows at once.
  if (boss) boss->animator->speed = boss->isVoilent ? boss->violentSpeedAdd : 1;
}
void AnimationEnemyWalk::Leave() { curEnemy->animator->speed = 1; }

void AnimationEnemyRoll::Enter() { Hide(curEnemy->shadowTf); }
void AnimationEnemyRoll::Leave() { Show(curEnemy->shadowTf, !curEnemy->isWillDead); }

void AnimationEnemyProvaction::Finish() { curEnemy->ChangerEnemyState(待机); }

void AnimationEnemyWakeUp::Finish() {
  curEnemy->isCanMoveToPlayer = true;
  curEnemy->ChangerEnemyState(行走);
}

void AnimationEnemyComeInState::Enter() {
  if (curEnemy->isBoss) Show(curEnemy->comeInCameraTf);
}
void AnimationEnemyComeInState::Finish() {
  if (!curEnemy->isBoss) return;
  // Hides the camera now instead of at the exit, when Leave runs once more.
  Leave();
  curEnemy->ChangerEnemyState(待机);
}
void AnimationEnemyComeInState::Leave() { Hide(curEnemy->comeInCameraTf); }

void AnimationEnemyAttack::Enter() { ShowSequence(curEnemy->Attacks, curEnemy->curAttackI); }
void AnimationEnemyAttack::Finish() {
  EndAttack(*curEnemy);
  curEnemy->ChangerEnemyState(待机);
}
// An attack that is cut short never gets to Finish, so the sequences are put away here as well.
void AnimationEnemyAttack::Leave() { EndAttack(*curEnemy); }

void AnimationEnemySkill::Enter() { curSkill = ShowSequence(curEnemy->Skills, curEnemy->curSkillI); }
void AnimationEnemySkill::Finish() {
  if (curSkill) curSkill->object().SetActive(false);
  curEnemy->ChangerEnemyState(HasPathAhead(*curEnemy) ? 行走 : 待机);
}

void AnimationEnemyDead::Enter() {
  curEnemy->HideAllAttack();
  curEnemy->SetPlayDeadMusic();
  curEnemy->YeildDead(battle::IsLevelKind(battle::ChapterType::狙击关卡));
}
void AnimationEnemyDead::Finish() { curEnemy->ChangerEnemyState(销毁); }

void AnimationNormalEnemyHurt::Enter() { StartRecovery(*curEnemy); }
void AnimationNormalEnemyHurt::Finish() { EndRecovery(*curEnemy); }

void EnemyShake::Enter() { StartRecovery(*curEnemy); }
void EnemyShake::Update() { aaa -= Time::Delta(); }
void EnemyShake::Finish() {
  // With 2 seconds and a clip of 0.8, Finish is called from 0.8 on but goes further only once the
  // 2 seconds are used up.
  if (aaa > 0) return;
  aaa = leastSeconds;
  EndRecovery(*curEnemy);
}

void AnimationNormalEnemyShake::Leave() { curEnemy->ChangerEnemyState(受伤); }
void AnimationCrawlEnemyShake::Leave() { curEnemy->ChangerEnemyState(curEnemy->isArriveGoal ? 攻击 : 行走); }

}  // namespace enemies
