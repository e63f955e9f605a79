// The step of the barrel thrower's attack. First he lets go of the barrel that he came with; from then on
// he holds a spare, which gives way to a projectile for the rest of each throw. Both blow up when shot.
#pragma once

#include "enemies/helpers.h"

namespace enemies {

class BarrelThrow : public engine::Component {
 public:
  engine::Ref<engine::Object> firstThrow;  // showing it throws the barrel that he came with
  engine::Ref<engine::Object> laterThrow;  // showing it launches a projectile
  engine::Ref<engine::Object> spareBarrel;

 private:
  void OnEnable() override {
    Hide(spareBarrel);
    Show(std::exchange(hasThrown, true) ? laterThrow : firstThrow);
  }

  void OnDisable() override {
    Hide(firstThrow);
    Hide(laterThrow);
    Show(spareBarrel);
  }

  bool hasThrown = false;
};

}  // namespace enemies
