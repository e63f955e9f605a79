/*
 * Each pass pumps the window's events, asks the pacer how many steps the elapsed time owes, runs
 * them, then draws and presents one frame. A pass that owes no step draws nothing and sleeps until
 * the next is due.
 */
#include "engine/platform/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/speaker.h"
#include "engine/platform/device.h"
#include "engine/platform/step_pacer.h"

namespace engine {
namespace {

using Duration = std::chrono::duration<double>;
constexpr Duration kIdlePause{0.1};

}  // namespace

void RunMainLoop(World& world, Window& window, const std::function<bool()>& drawFrame) {
  StepPacer pacer;
  auto lastFrame = std::chrono::steady_clock::now();
  bool hasReadied = false;  // the last frame
  while (!Device::QuitRequested()) {
    window.PumpEvents();
    const auto now = std::chrono::steady_clock::now();
    // The clock moves on in minimised passes too, so on return the pacer is owed only the last
    // pause, not the whole absence.
    const Duration elapsed = now - std::exchange(lastFrame, now);
    Speaker::SetPaused(window.IsMinimised() || Device::IsSuspended());
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(kIdlePause);
      continue;
    }
    const int steps = pacer.StepsFor(elapsed.count(), hasReadied ? 1 : StepPacer::kMostStepsAFrame);
    if (steps == 0) {  // the picture would be the same again
      std::this_thread::sleep_for(Duration(pacer.SecondsToNextStep()));
      continue;
    }
    for (int step = 0; step < steps && !Device::QuitRequested(); ++step) world.Step();
    hasReadied = drawFrame();
    window.Present();
  }
}

}  // namespace engine
