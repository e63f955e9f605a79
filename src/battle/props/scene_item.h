// A pick-up, which the player takes by shooting it.
#pragma once

#include "battle/scene_item_type.h"
#include "engine/scene/template.h"

namespace battle {

class SceneItem : public engine::Component {
 public:
  SceneItemType curType = SceneItemType::None;
  engine::Template deadEffectObj;
  bool isInvincible = false;  // shots are ignored
  int cntAdd = 0;             // gold or health

  void SetInit(SceneItemType type, int add);
  void SetDead();

 private:
  void OnEnable() override;
  void Give() const;
};

}  // namespace battle
