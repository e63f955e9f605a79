/*
 * Draws the day's tasks when the last draw is more than a day old, then shows a row for each task
 * that still has an award to give. Above the tasks' own logic it shows the reward pictures of the
 * player's role level, swinging the strip when there are several, and an experience bar refreshed
 * on each update. The drawn tasks and the history of drawn positions live in the player state,
 * while the counts behind them belong to TaskManager, which must exist before this panel starts.
 */
#include "rewards/tasks/task_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config_data.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "rewards/publisher_log.h"
#include "rewards/tasks/task_manager.h"

namespace rewards {

using namespace engine;
using data::DataManager, data::PlayerState;

namespace {

// One reward picture of a role level: which of TaskManager's lists it comes from, and its place
// there.
struct LevelPicture {
  int level;
  std::vector<Template> TaskManager::*list;
  int index;
};

constexpr auto kGun = &TaskManager::gunsImg, kGold = &TaskManager::gold, kDiamond = &TaskManager::diamond;
// A level with two rewards has two rows, as 8 and 15 do. Levels above 15 have none and show no
// picture. The indexes depend on the order of TaskManager's lists.
constexpr LevelPicture kLevelPictures[] = {
    {1, kGold, 0}, {2, kGun, 10}, {3, kGold, 1}, {4, kGun, 3},  {5, kDiamond, 0}, {6, kGun, 3},
    {7, kGun, 2},  {8, kGun, 6},  {8, kGun, 14}, {9, kGun, 8},  {10, kGun, 4},    {11, kGun, 13},
    {12, kGun, 0}, {13, kGun, 9}, {14, kGun, 5}, {15, kGun, 1}, {15, kGun, 11},
};

// Records the position in the history as well as the task in the day's list, so that
// UndrawnPositions leaves it out from then on.
void Choose(DataManager& state, int position) {
  state.taskIndex.push_back(position);
  state.choiseTasks.push_back(state.myTaskMess.at(position));
}

std::vector<int> UndrawnPositions(const DataManager& state) {
  std::vector<int> positions;
  for (int position = 0; position < std::ssize(state.myTaskMess); ++position) {
    if (!std::ranges::count(state.taskIndex, position)) positions.push_back(position);
  }
  return positions;
}

// Fills the day with the 2 everyday tasks and 8 drawn at random from those not yet in the history.
// With a pool of 30, three days leave 20, 12 and then 4 undrawn; 4 is fewer than 8, so the fourth
// day starts with an empty history. The pool must reach position 14, the highest everyday task.
void DrawTasks(DataManager& state) {
  state.choiseTasks.clear();
  const auto toDraw = TaskPanel::kTasksADay - std::ssize(TaskPanel::kEverydayTasks);
  if (std::ssize(UndrawnPositions(state)) < toDraw) state.taskIndex.clear();
  // The everyday tasks go in before the draw, so that the draw cannot pick them a second time.
  for (const int position : TaskPanel::kEverydayTasks) Choose(state, position);
  while (std::ssize(state.choiseTasks) < TaskPanel::kTasksADay) {
    // Listed anew for each pick, since the pick before has just left the list.
    const std::vector<int> positions = UndrawnPositions(state);
    Choose(state, Random::Pick(positions));
  }
}

// The store is cleared and then loaded, which zeroes the counts in memory too. Both must come
// before SetSaveData, because saving the player state writes the counts in memory to the store.
void StartNewDay(DataManager& state) {
  TaskManager::SetClearTaskDate();
  TaskManager::instence->SetLoadTaskDate();
  DrawTasks(state);
  state.lastTaskTime = data::NowStamp();
  state.SetLastTaskTime();
  state.SetSaveData();
  state.SetLoadData();
}

}  // namespace

void TaskPanel::OnStart() {
  framework::BindButtons(*this, {backBtn});
  ShowRoleLevelUnlockAwrd();
  SetDayTask();
  // Depends on the pictures made just above: a single one has nothing to swing to.
  if (gunImages.size() > 1) Start(SwingStrip());
}

void TaskPanel::SetDayTask() {
  DataManager& state = PlayerState();
  // The stamp is settled first because the test for a new day reads it.
  if (data::SettleStamp(state.lastTaskTime)) state.SetLastTaskTime();
  if (DataManager::JudgeTimeIsMoreOneDay(state.lastTaskTime)) StartNewDay(state);
  for (const data::TaskMess& task : state.choiseTasks) {
    if (task.taskObj && !task.isGetAward) CreatTaskIt(task.taskObj);
  }
}

Object& TaskPanel::CreatTaskIt(const Template& beObj) { return beObj.Instantiate(tf.Get()); }

void TaskPanel::ShowRoleLevelUnlockAwrd() {
  // The list is emptied before its pictures are destroyed, so a repeated call starts afresh and
  // does not double them.
  for (const auto& picture : std::exchange(gunImages, {})) picture->Destroy();
  for (const auto& [level, list, index] : kLevelPictures) {
    if (level != PlayerState()._savePlayers.level) continue;
    gunImages.emplace_back(TaskManager::CrateGunImage(((*TaskManager::instence).*list).at(index), *gride));
  }
}

// Moves the strip between -137 and 137, a distance of one picture, and flips the sign each time
// round. Each turn takes 2.5 seconds: 0.5 of movement and 2 of rest.
Routine TaskPanel::SwingStrip() {
  constexpr float kMoveTime = 0.5f, kRestTime = 2;
  for (float x = -kStripSwing;; x = -x) {
    Tween::LocalMove(*gride, {x, 0, 0}, kMoveTime);
    co_await Seconds(kMoveTime + kRestTime);
  }
}

void TaskPanel::OnUpdate() {
  const DataManager& state = PlayerState();
  const data::SavePlayer& player = state._savePlayers;
  float share = 1;
  // At the top level the text is hidden and share stays 1, which draws a full bar without reading
  // the experience table.
  if (player.level >= state.maxLevel) {
    expText->object().SetActive(false);
  } else {
    const auto ep =
        static_cast<float>(data::ConfigData::Instance().roleConfigData[state.curPlayerI][player.level].ep);
    // With 30 of 120 points the share is 0.25 and the bar 55 wide. The clamp keeps it within its
    // frame.
    share = std::clamp(player.lastEp / ep, 0.f, 1.f);
    // Truncated first because the format alone would round: 99.7 of 100 must read 99/100, not
    // 100/100.
    expText->text = fmt::format("{:.0f}/{:.0f}", std::trunc(player.lastEp), std::trunc(ep));
  }
  expSlider->GetRect().SetSize({share * kExpBarWidth, kExpBarHeight});
}

void TaskPanel::OnButtonClick(Object& go) {
  if (backBtn == go) SetBack();
}

void TaskPanel::SetBack() {
  framework::PlayUiSound(framework::UiSound::kBack);
  data::GoBack();
  PlayerState().isNext = true;
  LogPageChange("TaskPanel");
}

}  // namespace rewards
