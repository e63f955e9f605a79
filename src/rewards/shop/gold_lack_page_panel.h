// The page that says that there is not enough gold, or not enough diamonds.
#pragma once

#include <string>

#include "framework/panels/back_key.h"

namespace rewards {

class GoldLackPagePanel : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> backBtn;
  engine::Ref<engine::Object> goldImg, diamondImg;  // the two versions of the message

  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnEnable() override;
  void OnStart() override;
};

enum class Currency { kGold, kDiamonds };

// Opens the page over the current panel. `fromPage` is the opener's name in the page log.
void ShowNotEnough(Currency lacking, const std::string& fromPage);

// Takes the price, unsaved, or else shows the page and returns false.
bool PayOrShowNotEnough(Currency currency, int price, const std::string& fromPage);

}  // namespace rewards
