// Decides how many fixed steps each frame owes to real time.
#pragma once

namespace engine {

class StepPacer {
 public:
  // After a longer stall the game slows down instead of racing to catch up.
  static constexpr int kMostStepsAFrame = 6;

  int StepsFor(double elapsedSeconds);
  double SecondsToNextStep() const;

 private:
  double owed_ = 0;  // in steps; a little below 0 when the last one was taken early
};

}  // namespace engine
