#include "rewards/tasks/task_it.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "rewards/awards/prize.h"

namespace rewards {

using namespace engine;
using data::PlayerState;

void TaskIt::OnStart() {
  isStart = true;
  message->text = messageString;
  awardNumText->text = fmt::format("{}", awardCount.EpCount);
  framework::BindButtons(*this, {getBtn});
  SetTaskItPos();
}

void TaskIt::OnUpdate() {
  if (isStart) SetSliderImg();
}

void TaskIt::SetTaskItPos() {
  if (TaskManager::instence->IsReached(taskAwatdType)) object().SetSiblingIndex(0);
}

void TaskIt::SetSliderImg() {
  const TaskManager::Counter* counter = TaskManager::CounterOf(taskAwatdType);
  if (!counter) return;
  TaskManager& tasks = *TaskManager::instence;
  const int target = tasks.*counter->target;
  const int count = tasks.*counter->current = std::min(tasks.*counter->current, target);
  countText->text = fmt::format("{} / {}", count, target);

  Rect& bar = sliderImg->GetRect();
  const int goal = count * kBarWidth / target;
  bar.SetSize({SetImgSize(bar.Size().x, static_cast<float>(goal)), kBarHeight});
}

float TaskIt::SetImgSize(float lastSize, float curSize) {
  if (lastSize < curSize) return std::min(lastSize + speed * Time::Delta(), curSize);
  isStart = false;
  Init();
  return lastSize;
}

void TaskIt::Init() { SetButtnsShow(TaskManager::instence->IsReached(taskAwatdType)); }

void TaskIt::SetButtnsShow(bool isShow) {
  if (!isShow) {
    getBtn->SetActive(false);
    countBtn->SetActive(true);
    return;
  }
  Tween::LocalMove(*countBtn, {420, 0, 0}, 0.05f).OnComplete([row = Ref(*this)] {
    row->getBtn->SetActive(true);
    row->countBtn->SetActive(false);
    PlayerState().SetSaveData();
  });
}

void TaskIt::OnButtonClick(Object& go) {
  if (getBtn == go) GetAwardEvent();
}

void TaskIt::GetAwardEvent() {
  framework::PlayUiSound(framework::UiSound::kButton);
  for (data::TaskMess& task : PlayerState().choiseTasks) {
    if (task.index != taskId) continue;
    object().SetActive(false);
    task.isFinishi = false;
    task.isGetAward = true;
    SetAddAward();
  }
  PlayerState().SetSaveData();
}

void TaskIt::SetAddAward() const {
  Prize::Experience(static_cast<int>(awardCount.EpCount)).Give();
  PlayerState().isShowExpup = false;
}

}  // namespace rewards
