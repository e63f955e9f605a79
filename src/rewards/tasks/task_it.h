// One row of the daily tasks screen: the task's text, reward, progress bar and claim button.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/tasks/task_manager.h"

namespace rewards {

class TaskIt : public engine::Component {
 public:
  struct AwardTypeNum {
    float EpCount = 0;  // experience
  };

  static constexpr int kBarWidth = 377, kBarHeight = 8;

  TaskAwrdType taskAwatdType = TaskAwrdType::HeadKillNum;
  int taskId = 0;  // the number of its record in the pool
  std::string messageString;
  AwardTypeNum awardCount;
  float speed = 500;  // of the bar, in units a second

  engine::Ref<engine::Text> message, awardNumText, countText;
  engine::Ref<engine::Object> getBtn, countBtn;  // the second shows until the task is done
  engine::Ref<engine::Image> sliderImg;

  void SetTaskItPos();
  std::optional<int> ShowCount() const;  // writes the count and returns the bar's full width for it
  void SetSliderImg();
  float SetImgSize(float lastSize, float curSize);  // the bar's next width on the way to `curSize`
  void Init();
  void SetButtnsShow(bool isShow);
  void GetAwardEvent();
  void SetAddAward() const;
  void OnButtonClick(engine::Object& go);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  bool isStart = false;  // the bar is still growing
};

}  // namespace rewards
