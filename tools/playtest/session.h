// The real game, booted off screen on a virtual clock and worked through the same pointer and key events as
// a person's. Scripts play through it, and so do end-to-end tests:
//
//   playtest::Session session;  // the title panel is up
//   session.Tap("startBtn");
//   session.Until("ChoiceLevelPanel");
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/random.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "playtest/recording.h"
#include "sdk/ad_result.h"

namespace playtest {

// Something could not be done, or a callback of the game failed meanwhile.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Session {
 public:
  static constexpr float kPatience = 30;      // seconds
  static constexpr float kSettleTime = 0.2f;  // run after a tap or the back key
  static constexpr float kDragTime = 0.3f;

  // Runs until the title panel is up, unless the settings name a scene. By default
  // nothing is stored, the clock starts at noon on 1 January 2030 and videos succeed at once. The sound
  // is mixed step by step, and written to `record` if one is named.
  explicit Session(const app::GameSettings& settings = {}, const std::filesystem::path& record = {});

  void Step();
  void Wait(float seconds);
  bool WaitFor(const std::function<bool()>& condition, float seconds = kPatience);  // false: time ran out
  void Until(const std::string& name, float seconds = kPatience);  // that panel or object shows
  void BeforeEachStep(std::function<void()> action);

  // The topmost visible object of that name; "Panel/name" narrows it. It must not be covered.
  void Tap(const std::string& name);
  // Points are screen pixels from the bottom left.
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = kDragTime);
  void Back();

  void AnswerVideosWith(std::optional<sdk::AdPlayResultCode> code);  // no code: the video card shows
  std::optional<sdk::AdPlayResultCode> VideoAnswer() const;

  engine::FrameStatistics Draw();  // returns when the frame is finished
  void Shot(const std::filesystem::path& file);

  // The scripted player's own, so that its draws leave the game's alone.
  engine::RandomStream& Random() { return random; }

 private:
  engine::Window& OpenedWindow();

  std::unique_ptr<engine::Window> window;  // opened by the first drawing; outlives the game
  app::Game game;
  Recording recording;  // ends before the game
  engine::RandomStream random;
  std::vector<std::function<void()>> beforeEachStep;
};

}  // namespace playtest
