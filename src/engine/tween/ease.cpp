/*
 * Turns a tween's share of time into progress, with one formula for each curve. The out curves
 * work on the time that is left.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float Square(float x) { return x * x; }

// Four parabolas that meet at 1: at x = 1 the second gives 0.25 + 0.75, and at x = 2.75 the last
// ends on 1.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const float x = t * kSpan;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
  return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return Square(t);
    case Ease::kOutQuad:
      return 1 - Square(left);
    case Ease::kInOutQuad:
      return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(left);
    case Ease::kOutCubic:
      return 1 - Square(left) * left;
    case Ease::kInQuart:
      return Square(Square(t));
    case Ease::kOutQuart:
      return 1 - Square(Square(left));
    case Ease::kInOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::kInCirc:
      return 1 - std::sqrt(1 - Square(t));
    case Ease::kOutBack:
      // Passes the goal and returns: t = 0.5 gives about 1.088.
      return 1 - Square(left) * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::kOutBounce:
      return Bounce(t);
  }
  return t;
}

}  // namespace engine
