// Plays a battle as a fair person would: with one thumb that drags to aim, at a limited speed, late and a
// little off, and another that presses the controls. It reads the game but never writes it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "playtest/targets.h"

namespace playtest {

class Bot {
 public:
  explicit Bot(engine::RandomStream& random) : random(random) {}
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;
  ~Bot();  // lifts its fingers

  // Feeds the input for the coming step.
  void Play();

 private:
  void Think();
  bool Aim();  // whether the cross-hair is on the target
  void Turn(engine::Vec2 degrees);
  void WorkControls(bool isOnTarget);
  void FollowHint();

  bool Press(const std::string& control);  // false when it is not there to be pressed
  void Release();
  void LiftAimFinger();

  engine::RandomStream& random;
  long step = 0;

  std::optional<Target> target;
  long reactsAt = 0;         // the step from which it moves on the target
  engine::Vec2 aimError{0};  // degrees of yaw and pitch

  std::optional<engine::Vec2> aimFinger, buttonFinger;  // where each is down
  std::string pressed;
  long pressedAt = 0;
  long nextTapAt = 0;
  int hintTries = 0;
};

}  // namespace playtest
