// Swings an object along one of its local axes: out, across and back, ever less, until it is at rest.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace battle {

// The shaking axis: local z, x and y.
enum class CameraShakeType { DepthShark, HorizontalShark, VerticalShark };

class DampedShake {
 public:
  // `attenuation` is the share of the amplitude that each swing loses; `seconds` is a quarter swing.
  void Begin(CameraShakeType type, float strength, float attenuation, float minStrength, float seconds);
  void Stop();
  bool IsRunning() const { return isShake; }

  void shakeScreen(engine::Object& target);  // each step

 private:
  void GetShakeStrength(engine::Object& target);

  bool isShake = false;
  CameraShakeType nowShakeType = CameraShakeType::DepthShark;
  float shakeNowStrength = 0;  // the offset that it is moving to
  float tempStrength = 0;      // the amplitude of this swing
  float nowAttenuation = 0;
  float nowMinStrehgth = 0;
  float durtion = 0;
  float tempDurtion = 0;  // of this move
  bool isDoMove = false;
  engine::Tween move;
};

}  // namespace battle
