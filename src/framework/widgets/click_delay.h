// Makes a button deaf for a while after a press, on top of the game-wide click lock.
#pragma once

#include "engine/core/time.h"

namespace framework {

class ClickDelay {
 public:
  bool isClick() const { return engine::Time::Now() >= endTime; }

  // Whether this press counts. If so, none does for `disappearTime` seconds of game time.
  bool Accept(float disappearTime) {
    if (!isClick()) return false;
    endTime = engine::Time::Now() + disappearTime;
    return true;
  }

 private:
  double endTime = 0;
};

}  // namespace framework
