#include "engine/platform/step_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {
namespace {

// A 60 Hz display's frames arrive a little early or late. Counting those as exactly one step keeps
// the picture from stuttering between frames of no step and frames of two.
constexpr double kJitter = 0.25;  // steps

}  // namespace

int StepPacer::StepsFor(double elapsedSeconds, int mostSteps) {
  const double elapsed = elapsedSeconds / Time::kStep;
  owed_ = std::min(owed_ + elapsed, static_cast<double>(mostSteps));
  const bool onTheBeat = std::abs(elapsed - 1) < kJitter && std::abs(owed_ - 1) < 1;
  const int steps = onTheBeat ? 1 : std::max(0, static_cast<int>(owed_));
  owed_ -= steps;
  return steps;
}

double StepPacer::SecondsToNextStep() const { return (1 - owed_) * Time::kStep; }

}  // namespace engine
