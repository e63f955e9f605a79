/*
 * Chains tweens into a fading swing. Called each step, shakeScreen waits for the running move to
 * end, then on one call picks the next offset and on the following one starts the move to it.
 * Begin is ignored while a shake runs.
 */
#include "battle/camera/damped_shake.h"

#include <cmath>
#include <utility>

namespace battle {

using namespace engine;

void DampedShake::Begin(CameraShakeType type, float strength, float attenuation, float minStrength,
                        float seconds) {
  if (std::exchange(isShake, true)) return;
  nowShakeType = type;
  tempStrength = shakeNowStrength = std::abs(strength);
  nowAttenuation = std::abs(attenuation);
  nowMinStrehgth = std::abs(minStrength);
  durtion = tempDurtion = seconds;
}

void DampedShake::Stop() {
  move.Kill();
  isShake = isDoMove = false;
}

void DampedShake::shakeScreen(Object& target) {
  if (!isShake || move.IsAlive()) return;
  if (std::exchange(isDoMove, false)) return GetShakeStrength(target);

  constexpr Axis kAxes[] = {Axis::kZ, Axis::kX, Axis::kY};
  isDoMove = true;
  move = Tween::LocalMove(target, kAxes[static_cast<int>(nowShakeType)], shakeNowStrength, tempDurtion);
}

// Strength 1, attenuation 0.5 and minimum 0.2 give swings of 1, 0.5 and 0.25; the next, 0.125, is
// too small and ends the shake.
void DampedShake::GetShakeStrength(Object& target) {
  tempDurtion = durtion;
  if (shakeNowStrength > 0) {
    shakeNowStrength = -tempStrength;
    tempDurtion = 2 * durtion;
  } else if (shakeNowStrength < 0) {
    shakeNowStrength = 0;
  } else {
    shakeNowStrength = tempStrength *= 1 - nowAttenuation;
    if (std::abs(tempStrength) > nowMinStrehgth) return;
    target.SetLocalPosition(kZero);
    Stop();
  }
}

}  // namespace battle
