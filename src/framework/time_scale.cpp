#include "framework/time_scale.h"

#include "engine/core/time.h"

namespace framework {
namespace {

struct Pauses {
  int pauseNum = 0;
  float normalTimeScale = 1;
};

Pauses& State() { return engine::Service<Pauses>(); }

}  // namespace

void TimeScale::SetPause(bool isPause) {
  if (isPause) {
    ++State().pauseNum;
    engine::Time::SetScale(0);
  } else if (GetCurIsPause() && --State().pauseNum == 0) {
    engine::Time::SetScale(State().normalTimeScale);
  }
}

void TimeScale::SetNormalTimeScale(float timeScale) {
  State().normalTimeScale = timeScale;
  if (!GetCurIsPause()) engine::Time::SetScale(timeScale);
}

int TimeScale::pauseNum() { return State().pauseNum; }

void TimeScale::Reset() {
  // The routine that would have ended a slow motion may have gone with its scene: normal speed is 1.
  State() = Pauses{};
  engine::Time::SetScale(1);
}

}  // namespace framework
