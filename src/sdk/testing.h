// A developer's screen that works the SDK by hand: a column of buttons whose answers go to the log.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/rect.h"
#include "sdk/promotion/game_show_data.h"

namespace sdk {

class Testing : public engine::Component {
 public:
  static constexpr float kRowHeight = 100;

  engine::Ref<engine::Rect> rlButtons;
  engine::Template btnTemplate;  // has a Button, and a Text among its children
  std::optional<GameShowData> mDisplayPushData;
  int totalButton = 0;

  // The button's object is named after its title.
  void AddButton(const std::string& btnTitle, std::function<void()> onClick);
  static void PrintLog(const std::string& messgae);

 private:
  void OnCreate() override;
  void AddAccountButtons();
  void AddPromotionButtons();
  void AddVideoButtons();
  void OnPromotionData(const GameShowList& list);
  void ClickPromotion() const;
};

}  // namespace sdk
