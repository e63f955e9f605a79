// The health bar that follows the hostage on the screen, with her two calls for help.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace battle {

class HostageBlood : public engine::Component {
 public:
  float time = 2;                     // seconds that each call shows
  engine::Ref<engine::Object> blood;  // the fill: a rectangle, 70 x 6 when full
  std::array<engine::Ref<engine::Object>, 2> helpTalk;
  engine::Ref<engine::Object> TF;  // the hostage

  void SetPostion(engine::Object& hostage) { TF = hostage; }
  static bool IsInView(engine::Vec3 worldPos, const engine::Object& owner);

 private:
  void OnStart() override { curTime = time; }
  void OnUpdate() override;

  float curTime = 0;
  bool flag = true;  // the first call shows
};

}  // namespace battle
