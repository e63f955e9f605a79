// A card that shows whether one gun is locked, for sale, owned or equipped, and sells it.
#pragma once

#include "engine/scene/object.h"

namespace menus {

class GunInfo : public engine::Component {
 public:
  int gunId = 0;
  int goldPrice = 0, diamondPrice = 0;
  bool isUnClockGoldBuy = false;  // it may be bought
  engine::Ref<engine::Object> gunUse, gunGoldBuy, gunDiamondBuy;
  engine::Ref<engine::Object> gunGoldBuyClock;  // stands in for the buy buttons while it is locked
  engine::Ref<engine::Object> equipped;

  void SetInit();
  void OnButtonClick(engine::Object& go);
  void SetGoldBuy();
  void SetDiamondBuy();
  void SetUse() {}
  void SetUnclock() {}

 private:
  void OnStart() override;
  void OnUpdate() override { SetInit(); }
  void Buy(int& purse, int price);
};

}  // namespace menus
