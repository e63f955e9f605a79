// What the gun upgrade view, the skin carousel, the role upgrade view and the two-column page share.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace menus {

// A price and its currency's icon.
struct CostLabel {
  engine::Ref<engine::Text> payNum;
  engine::Ref<engine::Image> payImg;
  std::vector<engine::Sprite> paySp;  // gold, diamonds

  // A negative cost and no positive one: there is nothing more to buy.
  static bool IsFull(int gold, int diamonds) {
    return gold < 1 && diamonds < 1 && (gold < 0 || diamonds < 0);
  }

  void Show(int gold, int diamonds) const;
};

class SideView : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> backBtn;

  void SetBack() override;
};

// Two columns of gun cards, under buttons that do nothing.
class TrueGunColumnPagePanel : public SideView {
 public:
  engine::Ref<engine::Object> firstColumnBtn, secondColumnBtn;

  void OnButtonClick(engine::Object& go);
  void SetFirstColumn() {}
  void SetSecondColumn() {}

 private:
  void OnStart() override;
};

}  // namespace menus
