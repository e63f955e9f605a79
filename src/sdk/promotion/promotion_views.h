// The button that advertises another game, and the larger view that it may open.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "sdk/promotion/promotion_manager.h"

namespace sdk {

// Picks an entry each time it is shown, and hides itself when there is none. Its object has a Button.
class PromotionBtn : public engine::Component {
 public:
  PromotionPos pos = PromotionPos::NONE;
  PromotionType btnType = PromotionType::ICON;
  bool hasDetail = false;  // a click opens the detail view instead of being reported
  engine::Ref<engine::Image> picture;

 private:
  void OnEnable() override;
  void OnClick() const;

  PromotionEntry data;
};

class PromotionDetailUI : public engine::Component {
 public:
  static inline engine::Ref<PromotionDetailUI> instance;

  engine::Ref<engine::Object> view;  // hidden until there is something to show
  engine::Ref<engine::Image> img;

  static void OpenUI(PromotionPos pos, PromotionEntry data) { instance->SetData(pos, std::move(data)); }
  void SetData(PromotionPos from, PromotionEntry entry);
  void OnClickOpen() const { PromotionManager::OpenUrl(pos, &data->gameData); }
  void OnClickClose() const { Close(); }
  void Close() const { view->SetActive(false); }

 private:
  void OnCreate() override { instance = this; }

  PromotionPos pos = PromotionPos::NONE;
  PromotionEntry data;
};

}  // namespace sdk
