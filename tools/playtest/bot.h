// Plays a battle as a fair person would: with one thumb that drags to aim, at a limited speed, late and a
// little off, and another that presses the controls. It knows only what the screen shows (see sight.h),
// and it follows a target where it saw it a moment ago. It reads the game but never writes it.
#pragma once

#include <deque>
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
  bool IsHintPressing() const;
  void Notice(const Target& chosen);
  void Track();
  bool Aim();  // whether the cross-hair looks to be on the target
  void Search();
  void WatchHitMarker();
  void Turn(engine::Vec2 degrees);
  void WorkControls(bool isOnTarget);
  void FollowHint();

  bool Press(const std::string& control);                       // false when it is not there to be pressed
  bool IsDecided(bool wants, long& since, int reaction) const;  // it has wanted it for that many steps
  bool LetGo();  // false while the thumb has only just come down
  void Release();
  void LiftAimFinger();

  engine::RandomStream& random;
  long step = 0;
  Eyesight eyesight;  // as the screen is in this step
  Glances glances;

  std::optional<Target> target;
  std::optional<Target> nextPart;  // of the same enemy, which it moves on once it has seen it
  long nextPartAt = 0;
  std::deque<engine::Vec3> sightings;  // where the target showed in the last steps, the oldest first
  long seenAt = 0;                     // the step in which it last showed
  long reactsAt = 0;                   // the step from which it moves on the target
  engine::Vec2 settlingError{0};       // degrees of yaw and pitch, shrinking while it holds on
  engine::Vec2 steadyError{0};         // degrees, the hand's unrest
  float misjudgement = 1;              // of angles beyond the picture's edge

  long markedAt = 0;                     // the step in which the hit marker last showed
  engine::Ref<engine::Object> unmarked;  // it showed none for a while under fire
  long unmarkedUntil = 0;

  int hintSide = 0;  // the side hint that shows: -1 left, 1 right
  long hintSince = 0;
  long idleSince = 0;  // the step since which it has had nothing to aim at

  std::optional<engine::Vec2> aimFinger, buttonFinger;  // where each is down
  long aimLiftedAt = -1000;
  std::string pressed;
  long pressedAt = 0;
  long releasedAt = -1000;
  long nextTapAt = 0;
  long offTargetSince = -1;  // while firing, the step since which the cross-hair has been off the target
  long pausedSince = -1;     // the step since which a hint has held the battle
  long reloadWantedSince = -1, skillWantedSince = -1;  // -1 while it does not want to
  int hintTries = 0;
};

}  // namespace playtest
