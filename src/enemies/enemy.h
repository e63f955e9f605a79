// The base of every kind of enemy: its spawn, its logical state, and what all kinds share when they are
// hit, frozen, locked on or killed. An enemy is made anew for every spawn and destroyed at its death.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/wave.h"
#include "battle/route/route_events.h"
#include "enemies/enemy_types.h"
#include "enemies/role_base.h"
#include "engine/animation/state_machine.h"

namespace data {
struct Monster_Data;
}

namespace enemies {

class Enemy : public RoleBase {
 public:
  using Part = engine::Ref<engine::Object>;

  static constexpr const char* StateI = "StateI";     // the animation parameter that carries `curState`
  static constexpr const char* kIsLying = "IsLying";  // the parameter that picks the shake on the ground
  // The hurt state of one that has lost a leg: an upright hurt clip would stand it up on the leg it lost.
  static constexpr const char* kLyingHurt = "LyingHurt";
  static constexpr float InteractIntervaltimes = 0.2f;  // seconds before the electric chain jumps

  // ---- From the template. A part or an effect that a figure lacks is skipped.
  EnemyType monsterType = EnemyType::普通怪;
  MonsterId curMonsterId = MonsterId::瘦普通怪;
  SpecialMonsterId curSpecialMonsterId = SpecialMonsterId::带四肢;
  bool isBoss = false;
  float attackRadius = 1.8f;                   // metres from its target at which it stops and attacks
  float LaserDamageShaketime = 1;              // seconds of shaking before an electric death
  engine::Ref<engine::StateMachine> animator;  // on the model's object

  Part enemyHead, headAccessories, redEyeTf;  // lost to a head kill
  Part bloodDrop;                             // the neck's blood after one
  Part pigHeadTf;
  Part enemyTag;          // marks the quarry of a sniper level
  Part InteractElectric;  // its line of the electric chain
  Part comeInCameraTf;    // a boss's entrance camera
  Part DeadEffectCreatPoint;
  Part colliderWallPoint;  // where the probe for a wall behind it starts
  std::vector<Part> iceBodys;

  engine::Template electricPrefab;    // sparks
  engine::Template BloodPrefab;       // a hit anywhere but on the head
  engine::Template bloodBurstPrefab;  // the same by a grenade
  engine::Template BoomenemyPartial;  // exploding remains
  engine::Template iceGasPrefab;
  engine::Template dropGoldObj;

  // ---- State, and the variants of its clips
  EnemyState curState = EnemyState::待机;
  EnemyState stopBeforeState = EnemyState::待机;  // resumed after a hurt while still on its way
  int curComeStateI = 0;                          // of the entrance, and of getting up
  int curIdleI = 0, curProvactionI = 0, curRunI = 0, curWalkI = 0;

  // ---- Moving
  float curMoveSpeed = 0.5f;  // metres a second
  bool isCanMoveToPlayer = false;
  bool isStopToDoSomething = false;  // a stop trigger holds it
  bool isColliderOnWall = false;
  std::vector<Part> SniperEnemyMovePos;   // with these it patrols instead of attacking
  Part targetTf;                          // the next point of its path
  engine::Quat crawlForward{1, 0, 0, 0};  // the rotation of the point that it entered last

  // ---- Attacking
  float attackCd = 0;  // seconds
  float curAttackCd = 0;
  bool isCanReduceAttackCd = false;  // not while an attack's clip plays

  // ---- Wounds and afflictions
  float leftArmHp = 0, rightArmHp = 0, leftLegHp = 0, rightLegHp = 0;
  bool isLegBroken = false, isLeftArmBroken = false, isRightArmBroken = false;
  bool isLocked = false;
  bool isBeForzen = false;
  bool isBecomePig = false;
  bool ISReceivePropDamage = false;         // set by a trap, and traps pass it over while it is set
  bool IsreceiveGunSkillElec = false;       // its next hit is one of the electric chain
  bool isElectricORFegncheHurting = false;  // a template may make it proof against shots
  bool IsAddElectricSkill = false;          // it is in the chain
  Part lockIma, iceGas;

  // ---- The kill
  bool isShowHeadDead = false;   // its head has come off in its death
  bool isShowNomoreDead = true;  // it has yet to be counted as a kill of either kind
  bool oneShowHeadKill = true;
  bool isSetTimeScale = false;  // it started a slow motion

  // Its row of the monster table.
  const data::Monster_Data& Row() const;

  // ---- Spawn and movement

  virtual void SpawnInit(battle::EnemyClass& entry);
  virtual void SetEnemytarget() {}
  virtual void SetEnemyAttack() {}
  virtual void SetEnemyStop(bool /*isStop*/) {}
  virtual void SetEnemySlowly(bool /*isSlow*/) {}
  virtual void SetEnemyEvent(const std::vector<battle::EventEnemyProperty>& /*events*/) {}
  virtual void SetEnemyBeAttract(engine::Object& /*blackHole*/, engine::Vec3 /*groundPoint*/) {}
  virtual void SetMoveSpeed(float speed) { curMoveSpeed = speed; }
  void FaceLevel(engine::Vec3 point);  // turns about the vertical axis only

  // ---- State

  void ChangerEnemyState(EnemyState state);  // the only way to request a state
  bool CheckCanChange(EnemyState state) const;
  void GetAnimationPlayI(EnemyState state);  // picks the state's variant and speed
  bool isNameWithCurStateStype() override;
  virtual void HurtOverDoThing() {}  // a hurt or shake clip has ended
  void HideAllAttack();
  void HideAllSkill();

  // Attacks when idle with the cool-down over. Returns whether the cool-down is still running.
  bool AttackWhenReady();

  // ---- Damage and death

  // Only the feedback: a kind deals with the damage first and then calls this.
  void ReceiveAttack(battle::AttackParam& ap) override;
  virtual void ReceivePropAttack(battle::PropAttackParam& /*pap*/) {}
  virtual void SetEnemyHurtType(HurtType /*type*/) {}
  virtual void ReduceHp(const battle::AttackParam& ap);
  void ReduceSiteHp(battle::EnemySite site, float reduce);

  virtual void SetDeadType(const battle::AttackParam& ap);  // starts the dying clip
  void YeildDead(bool isDestroy);  // the last kill's slow motion, and with `isDestroy` the removal
  virtual void SetDead();
  void GetMonsterDrop();
  void SetPlayDeadMusic() const;
  static bool IsAllEnemyDead();  // or dying, of those that fight
  static engine::Vec3 GetDeadEffectCreatPoint(const engine::Object& point);
  static bool IsElectricEnemyContainsThis(const engine::Object& obj);

  // ---- Skills used on it

  virtual void SetBeLock(bool isLock);
  void SetLockIma();
  virtual void ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer);
  void SetInterrupt(float interruptTm, bool isStart);  // stops the animation for so long
  void UpdateInterruptTM();                            // every kind runs it each step: it thaws
  virtual void SetEnemyPigHead(float tm);

 protected:
  void OnCreate() override;

  bool IsLockTarget() const;
  void MarkToDie();
  bool SurvivesHit(const battle::AttackParam& ap);  // `ReduceHp`, and `SetDeadType` when that kills
  void Shatter(const battle::AttackParam& ap);      // the death of a frozen one
  void RemovePart(const Part& part);                // a skinned one: the head or a limb
  void HideBody();                                  // when an effect takes the figure's place
  void LeaveElectricChain();

 private:
  void ShowStateVariant();
  std::string HurtState() const;
  void ChooseAttack();
  engine::Vec3 WoundPoint(const battle::AttackParam& ap) const;
  void ShowHeadKill();
  void SlowTime(float scale, float seconds, bool thenRemove);
  void CountKill() const;

  float InterruptTime = 0;    // seconds
  double curInterruptTm = 0;  // the game time at which the stop began
};

}  // namespace enemies
