/*
 * Drives the game on the virtual clock, with time passing only through Step. Waits, taps, drags
 * and the back key feed input and then step, so the game has reacted by the time they return.
 * Drawing is separate: it runs no step, and the window is made when a frame or screenshot is first
 * asked for.
 */
#include "playtest/session.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/queries.h"
#include "playtest/finding.h"
#include "sdk/offline/offline_publisher.h"

namespace playtest {
namespace {

using engine::Input;
using engine::Screen;
using engine::Vec2;

constexpr const char* kTitlePanel = "PanelMain";
constexpr int kFinger = Input::kMouseFinger;
constexpr std::uint64_t kOwnSeed = 0x9E3779B97F4A7C15;  // sets the player's draws apart from the game's

// Rounds to the nearest step: at 60 steps a second, 0.2 s would be 12 steps.
long StepsIn(float seconds) { return std::lround(seconds * engine::Time::kStepsPerSecond); }

app::GameSettings OnVirtualClock(app::GameSettings settings) {
  if (!settings.world.startDate) settings.world.startDate = engine::Clock::Date(2030, 1, 1, 12);
  settings.mixesInStep = true;
  return settings;
}

}  // namespace

// The settings are adjusted before the game is built from them, and the video answer is set before
// the first step, so no step runs without it.
Session::Session(const app::GameSettings& settings, const std::filesystem::path& record)
    : game(OnVirtualClock(settings)), recording(record), random(settings.world.seed ^ kOwnSeed) {
  AnswerVideosWith(sdk::AdPlayResultCode::成功);
  Step();
  if (settings.scene.empty()) Until(kTitlePanel);
  Wait(kSettleTime);
}

// The sound is taken after the world has moved, so it belongs to this step. The failure count is
// compared with zero, so a failure logged between steps also throws here. An action must not call
// BeforeEachStep or Step, since the loop is walking that same list.
void Session::Step() {
  for (const auto& action : beforeEachStep) action();
  game.World().Step();
  recording.Hear();
  if (engine::Log::FailureCount() > 0) throw Failure("a callback of the game failed");
}

void Session::Wait(float seconds) {
  for (long steps = StepsIn(seconds); steps > 0; --steps) Step();
}

bool Session::WaitFor(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first step and again after the last: a limit of 2 steps
  // allows 3 tests, and a limit of 0 still allows one.
  for (long steps = StepsIn(seconds); !condition(); --steps) {
    if (steps <= 0) return false;
    Step();
  }
  return true;
}

void Session::Until(const std::string& name, float seconds) {
  if (!WaitFor([&] { return IsShowing(name); }, seconds))
    throw Failure(fmt::format("{} did not show within {} s", name, seconds));
}

void Session::BeforeEachStep(std::function<void()> action) { beforeEachStep.push_back(std::move(action)); }

void Session::Tap(const std::string& name) {
  const engine::Ref<engine::Object> target = FindVisible(name);
  if (!target) throw Failure(name + " is not on the screen");
  const Vec2 middle = engine::ScreenBox(*target).Center();
  // Checked before any finger event is fed, so a failed tap leaves the game's input untouched.
  if (!engine::IsReachable(*target)) {
    const engine::Ref<engine::Object> cover = engine::TouchTargetAt(middle);
    throw Failure(name + (cover ? " is covered by " + cover->Path() : " is off the screen"));
  }
  TapAt(middle);
}

void Session::TapAt(Vec2 point) {
  Drag(point, point, 0);
  Wait(kSettleTime);
}

// Takes two steps more than the time given, one each for the press and the release, so that the
// game sees them apart. The last move lands exactly on `to`. With no time the loop is skipped, and
// so is its division by `steps`; TapAt relies on this.
void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::FeedFingerDown(kFinger, from);
  Step();
  const long steps = StepsIn(seconds);
  for (long step = 1; step <= steps; ++step) {
    Input::FeedFingerMove(kFinger,
                          from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    Step();
  }
  Input::FeedFingerUp(kFinger, to);
  Step();
}

void Session::Back() {
  Input::FeedKey(engine::Key::kBack, true);
  Input::FeedKey(engine::Key::kBack, false);
  Wait(kSettleTime);
}

void Session::AnswerVideosWith(std::optional<sdk::AdPlayResultCode> code) {
  game.Publisher().AnswerVideosWith(code);
}

std::optional<sdk::AdPlayResultCode> Session::VideoAnswer() const {
  return game.Publisher().ScriptedAnswer();
}

engine::FrameStatistics Session::Draw() {
  engine::Window& opened = OpenedWindow();
  const engine::FrameStatistics statistics = engine::Renderer::DrawFrame();
  opened.Finish();
  return statistics;
}

void Session::Shot(const std::filesystem::path& file) {
  OpenedWindow();
  engine::Renderer::SaveScreenshot(file);
}

// The screen's size counts only on the first call; later calls return the same window.
engine::Window& Session::OpenedWindow() {
  const engine::WindowSettings settings{
      .width = Screen::Width(), .height = Screen::Height(), .offscreen = true};
  if (!window) window = std::make_unique<engine::Window>(settings);
  return *window;
}

}  // namespace playtest
