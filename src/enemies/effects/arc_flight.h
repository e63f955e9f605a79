// The hop of a coin, a helmet or a spent sword: up and down again while it moves straight to its place.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace enemies {

// Rises by `height` for the share `risingShare` of `seconds`. The tween that it gives ends on landing.
engine::Tween FlyInArc(engine::Object& flyer, engine::Vec3 to, float height, float seconds,
                       float risingShare);

class ArcFlight : public engine::Component {
 public:
  float MoveDistanceY = 1;         // metres that it rises
  float MoveTm = 0.8f;             // seconds
  float moveHighTmPercent = 0.4f;  // the share of them spent rising
  engine::Vec3 tarPos{0};

 protected:
  void PathMove(bool hidesOnLanding);

 private:
  // A pooled copy must not come back with its last flight still running.
  void OnDisable() override { engine::Tween::KillAll(object()); }
};

}  // namespace enemies
