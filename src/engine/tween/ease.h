// Easing curves: how a tween's progress follows its time.
#pragma once

namespace engine {

enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kOutCubic,
  kInQuart,
  kOutQuart,
  kInOutSine,
  kInCirc,
  kOutBack,
  kOutBounce,
};

// 0 at `t` = 0 and 1 at `t` = 1.
float Eased(Ease ease, float t);

}  // namespace engine
