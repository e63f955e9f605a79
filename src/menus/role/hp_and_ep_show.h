// The role level bar. Others only add to the player's experience; this fills with it and turns it into
// levels.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menus {

class HPAndEPShow : public engine::Component {
 public:
  static inline const engine::Vec2 kFullSize{160, 5};

  engine::Ref<engine::Text> RoleLevel, EPText;
  engine::Ref<engine::Image> EP;

  void SetExpInit();
  void SetExp();
  void SetHpAndEp();
  static void ShowLevelUpPanel();

 private:
  static constexpr float addSpeed = 400;  // experience a second

  void OnStart() override;
  void OnUpdate() override;
  void LevelUp();

  float ep = 0;      // needed to leave this level
  float lastEp = 0;  // shown at the moment
};

// A plainer level display, which changes nothing.
class ShowRoleLV : public engine::Component {
 public:
  static inline const engine::Vec2 kFullSize{260, 8};

  engine::Ref<engine::Rect> ExpStrip;
  engine::Ref<engine::Text> lv, totalExp, nowExp;
  float totalExpNum = 1, nowExpNum = 0;

  void SetExpStripLenght() { ExpStrip->SetSize({ExpLength, kFullSize.y}); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  float ExpLength = 0;
};

}  // namespace menus
