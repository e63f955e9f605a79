// Small parts for building guides. No tutorial step uses them at present.
#pragma once

#include "engine/scene/object.h"

namespace hud {

// Marks a trigger volume of the first level for a hint.
class TeachCollider : public engine::Component {};

// A bare overlay that takes a button and puts a hand on it.
class UIGridePanel : public engine::Component {
 public:
  static inline engine::Ref<UIGridePanel> instance;

  engine::Ref<engine::Object> figer;  // the hand
  engine::Ref<engine::Object> buttenParent;

  void SetButtenPos(engine::Object& btn, float x, float y, float z) const {
    btn.SetParent(buttenParent.Get());
    btn.SetLocalPosition({x, y, z});
    figer->SetLocalPosition({x, y, z});
  }

 private:
  void OnStart() override { instance = this; }
};

struct UIGuide {
  int guideId = 0;
  engine::Ref<engine::Object> btnParent;
  engine::Vec3 btnPos{0};
};

struct GuideEvent {
  int guideStep = 0;
  engine::Ref<engine::Object> btn, btnTop, btnPa;
};

}  // namespace hud
