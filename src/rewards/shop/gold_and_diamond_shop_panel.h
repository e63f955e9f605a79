// The shop: three tabs, two exchanges of diamonds for experience, and the daily free gift.
#pragma once

#include <array>

#include "data/items.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace rewards {

class GoldAndDiamondShopPanel : public framework::BackKeyPanel {
 public:
  static constexpr int kExpInBag = 1500;

  int payExpDiamnd = 15, payDoubleExpDiamnd = 50;

  engine::Ref<engine::Object> backBtn, expBagBtn, expBagDoubleBtn;
  engine::Ref<engine::Object> goldBtn, diamondBtn, freegiftBtn;  // the tabs
  engine::Ref<engine::Object> goldPage, diamondPage, freePage;
  std::array<engine::Sprite, 2> trueBtnImg;  // of the chosen tab, and of the others
  engine::Ref<engine::Object> freeBtnRedPoint, expBagDoubleObj;
  engine::Ref<engine::Text> freeText;
  engine::Ref<engine::Image> freeGiftFace;  // the daily gift's button
  engine::Sprite freeReadyImg, freeSpentImg;

  void SetShowInit();
  void SetGold() { PressTab(*goldBtn); }
  void SetDiamond() { PressTab(*diamondBtn); }
  void SetFreeGift() { PressTab(*freegiftBtn); }
  void GetExpBag();
  void GetDoubleExpBag();
  static void ShowMoneyLack();
  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void PressTab(engine::Object& chosen);
  void ShowTab(engine::Object& chosen);
  static bool Pay(int diamonds);
};

// The button of one entry. Only the daily free gift's does more than sound.
class ShopItem : public engine::Component {
 public:
  static constexpr int kFreeGold = 1800;

  data::ItemIdEnum itemId{};
  engine::Ref<engine::Object> btnBuy;

  void OnClickBuy() const;
  void OnButtonClick(engine::Object& go) const;

 private:
  void OnStart() override;
};

}  // namespace rewards
