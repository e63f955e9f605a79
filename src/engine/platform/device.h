// The machine that the game runs on, and the program's standing on it.
#pragma once

#include <string>

namespace engine {

class Device {
 public:
  // Fixed, ample figures until the real ones are measured, so scripted runs repeat anywhere.
  static int SystemMemoryMb();
  static int GraphicsMemoryMb();
  static void MeasureMemory();
  static void SetMemory(int systemMb, int graphicsMb);

  static constexpr int kHighestQuality = 5;
  static int QualityLevel();  // 0 is the lowest; starts at kHighestQuality
  static void SetQualityLevel(int level);

  static bool KeepsScreenAwake();
  static void KeepScreenAwake(bool keep);

  // True when the program behaves as on a developer's desk (--editor) instead of as on a phone.
  static bool IsEditor();
  static void SetEditor(bool editor);

  static std::string UserName();  // of the computer's account

  // Asks the main loop to end after this step.
  static void Quit();
  static void CancelQuit();
  static bool QuitRequested();

  // While something else has the screen (a video), game time and sound stand still: a step only
  // delivers input, canvas events and Java messages.
  static bool IsSuspended();
  static void SetSuspended(bool suspended);
};

}  // namespace engine
