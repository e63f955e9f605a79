/*
 * Reacts when a role touches a route point. The player's and the enemies' triggers pick out their
 * own kind of body and pass it to `Accept`, which checks that the point is due and records the
 * arrival. The trigger then sets the next target and hands over the point's events.
 * `SetPlayerMove` is a separate step that starts the tween from the recorded point.
 */
#include "battle/route/spring.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/player.h"
#include "battle/route/path_points.h"
#include "data/const_data.h"
#include "enemies/bosses/boss_enemy.h"
#include "engine/physics/collider.h"

namespace battle {

using namespace engine;
using namespace enemies;

void Spring::OnCreate() {
  // A path that is already assigned wins over the one among the parents.
  if (!springPath) springPath = object().GetInParents<PathBase>();
  curPointI = IndexOfParent(springPath->pathPointTFs, object());
}

// The role must be alive, on the route with the same number and not already at this point. Then
// the next point alone will do: from 2, point 3. At the end of a loop any other point is accepted,
// because `closePoint` may lead back to any of them.
bool Spring::isCanSetActive() const {
  const int stay = roleBase->curStayPathPoint;
  if (roleBase->curPathPoint != springPath->curPathPoint || curPointI == stay || roleBase->isDead)
    return false;
  const bool isGoingRound = springPath->isCloseSpringPath && stay + 1 >= std::ssize(springPath->pathPointTFs);
  return curPointI == stay + 1 || isGoingRound;
}

void Spring::SetPathPointActive() {
  RoleBase& role = *roleBase;
  role.curSpring = this;
  // The role lets go of its tween before the tween is killed.
  std::exchange(role.moveTween, {}).Kill();
  role.curStayPathPoint = curPointI;
  const Ref<Enemy> enemy = roleBase.As<Enemy>();
  // A boss on an enemy route is not marked as arrived at its last point.
  const bool neverArrives = springPath->curRoleType == RoleType::Enemy && enemy && enemy->isBoss;
  if (curPointI + 1 == std::ssize(springPath->pathPointTFs) && !neverArrives) role.isArriveGoal = true;
  role.isStopDoEvent = true;
}

bool Spring::Accept(RoleBase* role) {
  if (!role) return false;
  // Stored before the test, because `isCanSetActive` reads the role from here.
  roleBase = role;
  if (!isCanSetActive()) return false;
  SetPathPointActive();
  return true;
}

void Spring::SetPlayerMove(RoleBase& role) {
  const auto* boss = dynamic_cast<BossEnemy*>(&role);
  if (boss && boss->isVoilent) moveSpeed *= boss->violentSpeedAdd;
  role.moveTween = springPath->SetPathMove(role.object(), moveSpeed, role.curStayPathPoint);
  role.PathPoints(springPath->pathPoints);
}

void SpringPlayer::OnTriggerEnter(Collider& other) {
  Player* player = IsPlayer(other) ? other.object().Get<Player>() : nullptr;
  if (!Accept(player)) return;
  if (Object* next = springPath->PointAfter(curPointI)) {
    // On a loop the last point has a successor too, so the arrival that `Accept` has just recorded
    // is taken back.
    player->isArriveGoal = false;
    player->targetTf = next;
  }
  player->curMoveSpeed = moveSpeed;
  if (!isNotCreatGun) player->CreatGun();
  player->isUnnecessaryLookTarget = unneceassaryLookTarget;
  CameraManager::instance->isCameraCanTrembling = isCameraCanTrembling;
  // A point without events leaves the player's current list running.
  if (!eventPropertys.empty()) player->SetPlayerEvent(eventPropertys);
}

void SpringEnemy::OnTriggerEnter(Collider& other) {
  Object& body = other.object();
  Enemy* enemy =
      body.layer == data::ConstData::EnemyLayer && body.tag == "Enemy" ? body.Get<Enemy>() : nullptr;
  if (!Accept(enemy)) return;
  Object* next = springPath->PointAfter(curPointI);
  // An enemy that has arrived keeps the target he had.
  if (next && !enemy->isArriveGoal) enemy->targetTf = next;
  enemy->crawlForward = object().Rotation();

  // The first match wins, so an `AllEnemy` list placed early hides the lists after it. With no
  // match, the enemy's current events go on.
  const auto list = std::ranges::find_if(eventPropertys, [enemy](const EnemyEvent& event) {
    return event.curEnemyType == EnemyType::AllEnemy || event.curEnemyType == enemy->monsterType;
  });
  if (list != eventPropertys.end()) enemy->SetEnemyEvent(list->eventPropertys);
}

}  // namespace battle
