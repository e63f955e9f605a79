// The scripted camera shots of two levels, and the scenery that goes with them.
#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"

namespace battle {

inline constexpr int kPlaneShotLevel = 0;
inline constexpr int kTowerShotLevel = 9;  // its shot plays only until it has been seen once

// Shown by a route event, it holds the player until the shot has played. In any other level it never ends.
class GameCameraEvent : public engine::Component {
 public:
  static constexpr const char* kState = "CameraEvent";

  engine::Ref<engine::StateMachine> curAnimator;  // plays the shot; its object carries the camera
  engine::Ref<engine::Object> firstChapterPlane;  // flies off when the first level's shot ends

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void EndShot();
};

// A plane of the scenery: it flies straight to its target and is removed there.
class ScenePlaneMove : public engine::Component {
 public:
  engine::Ref<engine::Object> targetTf;
  bool iscanMove = false;

 private:
  void OnUpdate() override;
};

// A trigger that only notes the player's passing in the log.
class ElectricCameraMove : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
