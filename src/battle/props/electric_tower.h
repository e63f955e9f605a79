// Two towers and a switch. A shot at the switch lights their rings one by one; then a barrier stands between
// them for a while, and the rings must go dark again before the next use.
#pragma once

#include <array>

#include "battle/props/trap_prop.h"
#include "engine/scene/object.h"

namespace battle {

class ElectricTower : public TrapProp {
 public:
  using Part = engine::Ref<engine::Object>;
  static constexpr int kRingCount = 4;

  Part ElectBarrier;                                   // carries the `ElectricDamage`
  float intervaltime = 0.2f;                           // seconds from one ring lighting to the next
  float intervaltimeclose = 10;                        // seconds for all rings to go dark
  std::array<Part, kRingCount> leftTower, rightTower;  // the rings' lights
  Part towerleft, towerRight;                          // the red glow of the live towers
  Part LeftTowerGreenPoint, RightTowerGreenPoint;      // the lamps that say "ready"

  bool IsopenTower = false;   // the rings are lighting up
  bool IsCloseTower = false;  // they are going dark
  int quanIndex = 0;          // how many are lit

  void SetElectircActive();  // the switch was shot

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void LightRings();
  void DarkenRings();
  void HoldBarrier();
  void ShowRing(int ring, bool isLit);
  void ShowLive(bool isLive);
  float BarrierSeconds() const;

  float openinterval = 0, closeinerval = 0, barriertime = 0;  // countdowns
};

// On the barrier's trigger.
class ElectricDamage : public engine::Component {
 public:
  float TowerDamage = 0;
  float TowerTimes = 0;  // seconds that the barrier stands

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
