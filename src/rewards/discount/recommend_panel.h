// The pop-up that sells the hour's discounted gun. It is a page of the level choice, which fills in the
// offer and shows it; it hides itself.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace rewards {

class RecommendPanel : public framework::BackKeyPanel {
 public:
  // The pose from which it opens and to which it closes.
  static inline const engine::Vec3 kClosedPlace{340, -115, 0};
  static constexpr float kFoldedAngle = -98;

  // The offer
  int gunID = 0;
  std::string gunName;
  engine::Sprite gunSp;
  int gunPrice = 0;
  bool isGold = false;  // else the price is in diamonds
  int starNum = 0;

  engine::Ref<engine::Object> backBtn, buyBtn;
  engine::Ref<engine::Object> recommendBg, WingLetf, WingRight;
  engine::Ref<engine::Image> gunImage;
  engine::Ref<engine::Text> gunNameText, gunPriceText, gunOldPriceText, discountTime;
  engine::Ref<engine::Text> discountTimeStr;  // the level choice's own countdown
  engine::Ref<engine::Object> goldImg, oldgoldImg, diamondImg, olddiamondImg;
  std::vector<engine::Ref<engine::Image>> star;
  std::vector<engine::Sprite> starSp;

  void OnButtonClick(engine::Object& go);
  void ShowReconmend();
  void SetBack() override;
  void SetBuyGun();
  void SetUse();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowWing();
  void SetBuy();
  void ShrinkAway();

  bool isClick = false;  // it is fully open, and takes buy and back
  bool isClosing = false;
};

}  // namespace rewards
