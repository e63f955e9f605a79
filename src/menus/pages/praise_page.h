// The page of the level choice that asks the player, once, to rate the game.
#pragma once

#include "framework/panels/back_key.h"

namespace menus {

class PraisePage : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> praiseBtn, opinionBtn, backBtn;

  void OnButtonClick(engine::Object& go);
  void SetBack() override;
  static void SetOpinion();
  void SetPraise();

 private:
  void OnStart() override;
};

}  // namespace menus
