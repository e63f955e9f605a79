// Route points: trigger volumes that stop the role that reaches them next and tell it how to go on.
#pragma once

#include <vector>

#include "battle/route/path_base.h"
#include "battle/route/route_events.h"

namespace battle {

// Sits on a child of one of its path's points.
class Spring : public engine::Component {
 public:
  engine::Ref<PathBase> springPath;  // when not set, the nearest among its parents
  float moveSpeed = 0;               // metres a second, for the role that leaves
  int curPointI = 0;
  engine::Ref<enemies::RoleBase> roleBase;  // the role that entered last

  bool isCanSetActive() const;  // this is the point that `roleBase` has to reach next
  void SetPathPointActive();    // `roleBase` arrives and stops
  void SetPlayerMove(enemies::RoleBase& role);

 protected:
  void OnCreate() override;

  // Lets a role that entered arrive, if this is its next point.
  bool Accept(enemies::RoleBase* role);
};

class SpringPlayer : public Spring {
 public:
  std::vector<EventPlayerProperty> eventPropertys;  // with none he stands here for good
  bool isCameraCanTrembling = false;                // turns the walking sway off
  bool isNotCreatGun = false;                       // this point does not give the first gun
  bool unneceassaryLookTarget = false;              // moving on does not turn him

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class SpringEnemy : public Spring {
 public:
  std::vector<EnemyEvent> eventPropertys;  // the first that fits the enemy is handed to it

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
