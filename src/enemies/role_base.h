// The base of every acting figure: the player, the enemies and the dog ally. It holds health and the
// bookkeeping of routes, and lets shots, traps and route points address a role without knowing its kind.
#pragma once

#include <vector>

#include "battle/attack_param.h"
#include "engine/animation/state_graph.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace battle {
class CoordinateLine;
class Spring;
}  // namespace battle

namespace enemies {

class NormalSkill;

enum class RoleType { Player, Enemy, GoodDog, BadDog };
enum class RoleMoveState { Move, Stop };

class RoleBase : public engine::Component {
 public:
  // ---- From the template
  RoleType curRoleType = RoleType::Player;
  engine::Ref<engine::Object> DianliuFa;          // on the body: where sparks and spurts appear
  engine::Ref<engine::Object> headPoint;          // what is aimed at, and where marks appear
  engine::Ref<engine::Object> shadowTf;           // the blob shadow
  std::vector<engine::Ref<NormalSkill>> Attacks;  // by `curAttackI`
  std::vector<engine::Ref<NormalSkill>> Skills;   // by `curSkillI`

  // ---- Life
  int level = -1;  // in its table; -1 until spawned
  float HP = 0;
  float curHp = 0;
  float ShieldNum = 0;
  float curShieldNum = 0;
  bool isWillDead = false;  // the killing hit has landed
  bool isDead = false;      // removed from play
  bool isInvincible = false;
  bool isInHurt = false;      // in a hurt stop
  bool isAttackPlay = false;  // takes part in the fight

  // ---- Animation variants
  int curAttackI = 0;
  int curSkillI = 0;
  int curHurtI = 0;  // 0: the next hurt picks one
  int curDeadI = 0;
  engine::StateInfo animaInfo;  // copied by the role's own step

  // ---- Routes
  int curPathPoint = 0;       // the number of the path that it follows
  int curStayPathPoint = -1;  // the point that it reached last
  engine::Ref<battle::Spring> curSpring;
  engine::Tween moveTween;
  RoleMoveState curRoleMoveState = RoleMoveState::Move;
  bool isStopDoEvent = false;  // held by a route point or one of its events
  bool isArriveGoal = false;
  engine::Ref<battle::CoordinateLine> curCoordinateLine;  // the first ring point that it touched
  int CoordinateLinePointI = -1;                          // the ring point that it passed last

  engine::Object& curTransform() const { return object(); }
  engine::Vec3 Position() const { return object().Position(); }

  virtual float GetDamage(float /*AttackArgument*/, float /*Value*/, bool /*isCritical*/) { return 0; }
  virtual bool GetDamageIsCritical() { return false; }
  virtual bool isNameWithCurStateStype() { return true; }  // the animation shows the logical state
  virtual void TowerDamaHurt(battle::AttackParam& /*ap*/) {}
  virtual void SetObjInRole(engine::Object& /*obj*/) {}
  virtual void ReceiveAttack(battle::AttackParam& /*ap*/) {}
  virtual void PathPoints(const std::vector<engine::Vec3>& /*points*/) {}
  virtual void ChangeSpeed(float /*addSpeed*/, float /*tm*/) {}

  // Starts the path tween from the route point reached last to the next.
  virtual void SetMoveToNext();

  // Also pauses or resumes every tween of the role's object.
  virtual void SetRoleStopMove(RoleMoveState state);

  // Up to `HP`; redraws the player's health bar.
  virtual void AddHp(int rate);
};

}  // namespace enemies
