// One pause of the battle with one owner, who can release no other.
#pragma once

#include <utility>

#include "framework/time_scale.h"

namespace hud {

class HeldPause {
 public:
  void Hold() { Set(true); }
  void Release() { Set(false); }

 private:
  void Set(bool hold) {
    if (std::exchange(isHeld, hold) != hold) framework::TimeScale::SetPause(hold);
  }

  bool isHeld = false;
};

}  // namespace hud
