// Decides how many fixed steps each frame owes to real time.
#pragma once

namespace engine {

class StepPacer {
 public:
  // After a longer stall the game slows down instead of racing to catch up.
  static constexpr int kMostStepsAFrame = 6;

  // `mostSteps` is 1 after a frame that readied what later frames show: the time it took is the game's
  // to wait, so that a loading panel's animation, say, never ends before what it hides is ready.
  int StepsFor(double elapsedSeconds, int mostSteps = kMostStepsAFrame);
  double SecondsToNextStep() const;

 private:
  double owed_ = 0;  // in steps; a little below 0 when the last one was taken early
};

}  // namespace engine
