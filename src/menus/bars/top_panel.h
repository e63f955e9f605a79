// The bar across the top of a menu: the player's gold and diamonds, and the way to the shop.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/panels/ui_type.h"

namespace menus {

class TopPanel : public engine::Component {
 public:
  engine::Ref<engine::Object> goldBtn, DiamondBtn;
  engine::Ref<engine::Text> gold, diamond;
  engine::Ref<engine::Object> redPoint;  // the shop's daily gift is waiting

  // The panel that carries the bar and makes way for the shop. Left as `None`, the bar finds it.
  framework::EnumUIType UItype = framework::EnumUIType::None;

  void OnButtonClick(engine::Object& /*go*/) const { SetGoldAndDiamendShop(); }
  void SetGoldAndDiamendShop() const;

 private:
  void OnEnable() override { OnUpdate(); }
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace menus
