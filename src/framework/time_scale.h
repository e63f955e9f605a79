// The pause counter: time runs again only when the last of the panels that paused it lets go.
#pragma once

namespace framework {

class TimeScale {
 public:
  // Adds a pause, or takes one away if there is any. Ending the last also ends slow motion.
  static void SetPause(bool isPause);
  static void SetNormalTimeScale(float timeScale);
  static bool GetCurIsPause() { return pauseNum() != 0; }
  static int pauseNum();

  // Ends every pause and slow motion, so that none outlives a battle.
  static void Reset();
};

}  // namespace framework
