// The base of every kind of enemy: its identity, its spawn and its logical state.
#pragma once

#include <vector>

#include "battle/flow/wave.h"
#include "battle/route/route_events.h"
#include "enemies/enemy_types.h"
#include "enemies/role_base.h"

namespace enemies {

class Enemy : public RoleBase {
 public:
  EnemyType monsterType = EnemyType::普通怪;
  MonsterId curMonsterId = MonsterId::瘦普通怪;
  bool isBoss = false;

  EnemyState curState = EnemyState::待机;
  int curComeStateI = 0;  // the variant of the entrance, and of getting up
  bool isLocked = false;
  bool isLegBroken = false;
  bool isBecomePig = false;
  bool isStopToDoSomething = false;  // a stop trigger holds it

  engine::Ref<engine::Object> targetTf;   // the next point of its path
  engine::Quat crawlForward{1, 0, 0, 0};  // the rotation of the point that it entered last

  virtual void SpawnInit(battle::EnemyClass& entry);
  virtual void SetEnemytarget() {}
  virtual void SetBeLock(bool isLock);
  virtual void SetEnemyStop(bool /*isStop*/) {}
  virtual void SetEnemyEvent(const std::vector<battle::EventEnemyProperty>& /*events*/) {}
  virtual void ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer);
  virtual void SetEnemyPigHead(float tm);

  void ChangerEnemyState(EnemyState state);  // the only way to request a state
  void SetLockIma();
};

}  // namespace enemies
