// Swings the view onto the head of an enemy that has newly come under the cross-hair, and then rests.
#pragma once

#include "engine/tween/tween.h"

namespace battle {

class AimAssist {
 public:
  // Each step while a gun is in hand. `radius` is how near the aim an enemy must be, in metres.
  void CheckShootEnemy(float radius);

  void CoolDown();  // each step

 private:
  bool FindEnemy(float radius);
  void SetStartAutoMove();

  engine::Vec3 adsorbPos{0};
  bool isInEnemy = false;
  bool isDoLookOver = true;  // a swing may start
  float startMoveTime = 0;   // seconds of rest left, which count once the swing has ended
  engine::Tween swing;
};

}  // namespace battle
