// Menus that are ready for use but to which no screen leads.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace menus {

// A hub of shortcuts without the level pages.
class FirstPagePanel : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> backBtn, onLineReward, sevensDayBtn, turntableBtn, taskBtn, gunsBtn, playBtn;
  engine::Ref<engine::Text> onLineTimeText;

  void OnButtonClick(engine::Object& go);
  void SetBack() override;
  static void SetSevenDaySign();
  static void SetTurntable();
  static void SetTask();
  static void ChoiceGun();
  static void OnlineRewardEvent();  // pays nothing
  static void SetPlay();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
};

// The two gun slots, side by side.
class ChoiseLanPanel : public engine::Component {
 public:
  engine::Ref<engine::Object> gunLan1, gunLan2;
  std::vector<engine::Sprite> gunSprits;

  void SetShowGunLan() {}
};

// A choice between two kinds of level, neither of which leads anywhere.
class LevelModelPanel : public framework::BackKeyPanel {
 public:
  engine::Ref<engine::Object> backBtn, mkvBtn, specialBtn;

  void OnButtonClick(engine::Object& go);
  void SetBack() override;
  void SetMKV() {}
  void SetSpecial() {}

 private:
  void OnStart() override;
};

}  // namespace menus
