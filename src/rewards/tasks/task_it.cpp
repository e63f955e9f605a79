/*
 * Shows one task row and pays its claim. When enabled, the row fills in its texts and moves to the
 * front if its task is reached. From its start on, updates lengthen the bar until it matches the
 * count, and then either the claim button or the count button is shown. A claim hides the row,
 * marks the task's record, gives the experience and saves.
 */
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

// A row is drawn once before its start, so it is filled in and put in its place as soon as it is shown.
void TaskIt::OnEnable() {
  message->text = messageString;
  awardNumText->text = fmt::format("{}", awardCount.EpCount);
  ShowCount();
  SetTaskItPos();
}

void TaskIt::OnStart() {
  isStart = true;
  framework::BindButtons(*this, {getBtn});
}

void TaskIt::OnUpdate() {
  if (isStart) SetSliderImg();
}

void TaskIt::SetTaskItPos() {
  if (TaskManager::instence->IsReached(taskAwatdType)) object().SetSiblingIndex(0);
}

std::optional<int> TaskIt::ShowCount() const {
  const TaskManager::Counter* counter = TaskManager::CounterOf(taskAwatdType);
  if (!counter) return std::nullopt;
  TaskManager& tasks = *TaskManager::instence;
  const int target = tasks.*counter->target;
  // The capped count is written back to the manager, so 12 of 10 is kept and shown as 10 / 10.
  const int count = tasks.*counter->current = std::min(tasks.*counter->current, target);
  countText->text = fmt::format("{} / {}", count, target);
  // Multiplied before the whole-number division: 3 of 10 gives 1131 / 10 = 113, where 3 / 10 first
  // would give 0. The target must not be 0.
  return count * kBarWidth / target;
}

void TaskIt::SetSliderImg() {
  const std::optional<int> goal = ShowCount();
  if (!goal) return;
  Rect& bar = sliderImg->GetRect();
  bar.SetSize({SetImgSize(bar.Size().x, static_cast<float>(*goal)), kBarHeight});
}

float TaskIt::SetImgSize(float lastSize, float curSize) {
  // At speed 500 a step of 0.02 seconds adds 10 units, and the cap keeps the last step from
  // overshooting.
  if (lastSize < curSize) return std::min(lastSize + speed * Time::Delta(), curSize);
  // The bar has arrived, so the updates stop resizing it and Init picks the button once.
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
  // The claim button appears only after the count button's short slide, when the two are swapped.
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
