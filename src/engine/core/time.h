// Game time. It moves in fixed steps whatever the display does; the time scale stretches or stops it.
#pragma once

#include <cstdint>

#include "engine/core/service.h"

namespace engine {

class Time {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.f / kStepsPerSecond;
  // Seconds that adding up steps may fall short by: a moment this near has come.
  static constexpr double kRounding = 1e-6;

  // Seconds that this step covers. A new time scale shows in `Delta` from the next step.
  static float Delta() { return Get().delta_; }
  static float UnscaledDelta() { return kStep; }

  // Seconds since the world began.
  static double Now() { return Get().now_; }
  static double UnscaledNow() { return static_cast<double>(Steps()) / kStepsPerSecond; }

  // The number of the running step, counted from 1; between steps, that of the last one.
  static std::int64_t Steps() { return Get().steps_; }

  static float Scale() { return Get().scale_; }
  static void SetScale(float scale) { Get().scale_ = scale; }

  // For the step.
  static void Advance() {
    Time& time = Get();
    ++time.steps_;
    time.delta_ = kStep * time.scale_;
    time.now_ += static_cast<double>(time.scale_) / kStepsPerSecond;
  }

 private:
  static Time& Get() { return Service<Time>(); }

  std::int64_t steps_ = 0;
  double now_ = 0;
  float delta_ = kStep;
  float scale_ = 1;
};

}  // namespace engine
