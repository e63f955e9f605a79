/*
 * Steps clowns through their attack, popped-head and ball clips and picks the state that follows.
 * The ball skill spans three clips: the ball appears in his hands, he runs to a point, then he
 * throws it. Arrival and path live in the clown, which this code polls on each update.
 */
#include "enemies/clowns/clown_behaviours.h"

#include "enemies/clowns/clown_enemy.h"
#include "enemies/clowns/clown_enemy_ball.h"
#include "enemies/helpers.h"
#include "engine/animation/state_machine.h"

namespace enemies {

using namespace engine;

namespace {

constexpr float kBallRelease = 0.2f;  // of "SkillEnd"

void ThrowBall(ClownEnemy& clown) {
  Object* ball = SpawnEffect(clown.enemyBallObj, clown.Position(), clown.object().Rotation());
  ball->Get<ClownEnemyBall>()->SetInit(clown);
  Hide(clown.enemyBallTf);
}

}  // namespace

void AnimationClownEnemyAttack::Enter() {
  AnimationEnemyAttack::Enter();
  curEnemy.As<Clown>()->FacePlayer();
}

void AnimationClownEnemyAttack::Finish() {
  curEnemy->HideAllAttack();
  curEnemy.As<Clown>()->AttackOver();
}

void AnimationClownEnemyGetHead::Enter() {
  if (const auto clown = curEnemy.As<Clown>()) clown->ShowPoppedHead(true);
}

void AnimationClownEnemyGetHead::Finish() {
  Leave();
  curEnemy->ChangerEnemyState(EnemyState::跑步);
}

void AnimationClownEnemyGetHead::Leave() {
  const auto clown = curEnemy.As<Clown>();
  if (clown && clown->SecondHead->IsActive() && !clown->isShowHeadDead) clown->ShowPoppedHead(false);
}

void AnimationClownEnemySkill::Update() {
  ClownEnemy& clown = *curEnemy.As<ClownEnemy>();
  // The ball can push the clown into running or flinching while a skill clip still plays. Without
  // this check, the end of that clip would override the new state with the taunt.
  if (clown.curState != EnemyState::技能) return;
  const StateInfo info = clown.animator->CurrentState();
  if (info.IsName("SkillPre") && info.PlayedThrough()) {
    Show(clown.enemyBallTf);
    // BeginBallSkill put him on point 0, so the run goes from there to point 1; the path needs
    // both.
    clown.targetTf = clown.pathPoints.at(1);
    clown.animator->Play("SkillMiddle");
  } else if (info.IsName("SkillMiddle") && clown.isArriveTarget) {
    clown.FacePlayer();
    clown.animator->Play("SkillEnd");
  } else if (info.IsName("SkillEnd")) {
    // The exchange lets one throw through per entry, though this test holds on each update from
    // 0.2 of the clip onward.
    if (info.normalizedTime >= kBallRelease && !std::exchange(isCreatBall, true)) ThrowBall(clown);
    if (info.PlayedThrough()) clown.ChangerEnemyState(EnemyState::挑衅);
  }
}

void AnimationClownEnemySkill::Leave() {
  curEnemy->HideAllSkill();
  curEnemy->isCanReduceAttackCd = true;
}

}  // namespace enemies
