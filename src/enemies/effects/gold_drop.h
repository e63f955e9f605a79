// A burst of coins from a kill or a crate. They are only shown: the gold has been credited already.
#pragma once

#include "enemies/effects/arc_flight.h"
#include "engine/scene/template.h"

namespace enemies {

class GoldDrop : public engine::Component {
 public:
  engine::Template goldObj;     // carries a `MonsterGold`
  float dropIntervalTm = 0.1f;  // seconds between coins
  float minDropDistance = 0.5f, maxDropDistance = 1.5f;

  // Throws `add` coins that land around `pos`, and then hides its object.
  void SetInit(int add, engine::Vec3 pos);

 private:
  void OnUpdate() override;

  bool startDrop = false;
  int dropCnt = 0, curDropCnt = 0;
  float curDropTm = 0;
  engine::Vec3 enemyPosition{0};
};

class MonsterGold : public ArcFlight {
 public:
  void SetInit(engine::Vec3 pos);  // flies there
  engine::Routine WaitforTimeMove() const;
};

}  // namespace enemies
