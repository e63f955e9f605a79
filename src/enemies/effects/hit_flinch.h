// Makes a figure's model flash and rock back under every hit, whatever its animation does.
#pragma once

#include "engine/scene/object.h"

namespace enemies {

class HitFlinch : public engine::Component {
 public:
  void Hit(engine::Vec3 point);

 private:
  void OnLateUpdate() override;

  float strength = 0;  // falls from 1
  float side = 0;      // -1 to 1: where it was struck
};

}  // namespace enemies
