// The crawler. It goes in straight lines from point to point of a path, over floors, walls and ceilings,
// runs the events that the points hand it, and attacks from the last. Only electricity makes it flinch.
#pragma once

#include "enemies/common_enemy.h"
#include "engine/physics/rigid_body.h"

namespace enemies {

class CrawlEnemy : public CommonEnemy {
 public:
  engine::Ref<engine::RigidBody> curRigidbody;  // set loose when it dies; may be empty

  CrawlEnemy() { SpurtEveryStep(); }
  void SetEnemyEvent(const std::vector<battle::EventEnemyProperty>& Propertys) override;
  void ReceiveAttack(battle::AttackParam& ap) override;

 private:
  void Act() override;
  void ReactToHit(const battle::AttackParam& ap) override;
  void ChooseDeath(const battle::AttackParam& ap) override;
  void CheckEventIntervalTm();
  void CreatEvents(const battle::EventEnemyProperty& event);
  void CheckEnemyMove();
  void CheckAttack();
  void Crawl();

  battle::EventList<battle::EventEnemyProperty> events;
  bool IsLaserGun = false;            // the electric gun has stunned it
  float LaserGunShakeEnemyTimes = 0;  // seconds left of that
};

}  // namespace enemies
