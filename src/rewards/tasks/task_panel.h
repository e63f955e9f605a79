// The daily tasks screen. Opening it more than a day after the last draw starts a new day's tasks.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/panels/back_key.h"

namespace rewards {

class TaskPanel : public framework::BackKeyPanel {
 public:
  static constexpr int kTasksADay = 10;
  static constexpr int kEverydayTasks[] = {13, 14};  // pool records
  static constexpr float kExpBarWidth = 220, kExpBarHeight = 5;
  static constexpr float kStripSwing = 137;  // half the distance between two reward pictures

  engine::Ref<engine::Object> backBtn;
  engine::Ref<engine::Image> expSlider;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Object> tf;     // holds the rows
  engine::Ref<engine::Object> gride;  // holds the role level's reward pictures

  void SetDayTask();
  void ShowRoleLevelUnlockAwrd();
  engine::Object& CreatTaskIt(const engine::Template& beObj);
  void SetBack() override;
  void OnButtonClick(engine::Object& go);

 private:
  void OnStart() override;
  void OnUpdate() override;
  engine::Routine SwingStrip();

  std::vector<engine::Ref<engine::Object>> gunImages;
};

}  // namespace rewards
