/*
 * Checks how the day's tasks are drawn, counted, paid and listed. Opening TaskPanel draws them, so
 * tests open it before relying on choiseTasks; CountTask then adds progress, which TaskManager
 * holds and the rows display. SetSaveData with Restart, or SetLoadData alone, brings the state
 * back from the save.
 */
#include <set>

#include "rewards/tasks/task_it.h"
#include "rewards/tasks/task_manager.h"
#include "rewards/tasks/task_panel.h"
#include "rewards_test.h"

namespace rewards {
namespace {

using DailyTasks = RewardsTest;

// Gives a copy in stored order, so a choice can be compared with the one after a restart.
std::vector<int> ChosenTasks() {
  std::vector<int> numbers;
  for (const data::TaskMess& task : PlayerState().choiseTasks) numbers.push_back(task.index);
  return numbers;
}

TEST_F(DailyTasks, EveryNewDayDrawsTenFreshTasks) {
  for (int day = 0; day < 5; ++day) {
    CountTask(TaskAwrdType::UpgradeGunNum);
    // Marks everything done and paid, so anything carried into the next draw would show.
    for (data::TaskMess& task : PlayerState().choiseTasks) task.isFinishi = task.isGetAward = true;
    Open(EnumUIType::TaskPanel);
    const std::vector<int> chosen = ChosenTasks();
    // A set drops repeats: a size of ten means ten different tasks. The first two places are fixed
    // on 13 and 14.
    EXPECT_EQ(std::set(chosen.begin(), chosen.end()).size(), 10u);
    EXPECT_THAT(std::vector(chosen.begin(), chosen.begin() + 2), testing::ElementsAre(13, 14));
    EXPECT_EQ(TaskManager::instence->curUpgradeGunNum, 0);
    for (const data::TaskMess& task : PlayerState().choiseTasks)
      EXPECT_FALSE(task.isFinishi || task.isGetAward);
    Back();
    Clock::Shift(kOverADay);
  }
}

TEST_F(DailyTasks, CountsOutliveARestartAndAFinishedTaskPaysOnce) {
  Open(EnumUIType::TaskPanel);
  const std::vector<int> chosen = ChosenTasks();
  // Five spins for a task that asks for three; once its row is up, the count has come down to 3.
  for (int spin = 0; spin < 5; ++spin) CountTask(TaskAwrdType::FinishLuckAwardNum);
  PlayerState().SetSaveData();
  Restart();
  EXPECT_TRUE(PlayerState().choiseTasks[1].isFinishi);

  Open(EnumUIType::TaskPanel);
  EXPECT_EQ(ChosenTasks(), chosen);
  game->Until("getBtn", 2);
  EXPECT_EQ(TaskManager::instence->curFinishLuckAwardNum, 3);
  game->Tap("getBtn");
  TakeAward();
  Restart();
  Open(EnumUIType::TaskPanel);
  EXPECT_EQ(PlayerState()._savePlayers.curEp, 40);
  // Paid, the place no longer holds a finished task, so there is nothing to collect again.
  EXPECT_FALSE(PlayerState().choiseTasks[1].isFinishi);
  EXPECT_FALSE(Shows("Try your luck with 3 spins"));
}

TEST_F(DailyTasks, EveryRowIsFilledInAndInItsPlaceWhenFirstDrawn) {
  Open(EnumUIType::TaskPanel);  // draws the day's tasks
  Back();
  for (int spin = 0; spin < 3; ++spin) CountTask(TaskAwrdType::FinishLuckAwardNum);
  // Open would also wait 0.1 seconds, by which time the rows have started; the single step catches
  // them before that.
  data::OpenAndRemember(EnumUIType::TaskPanel);
  game->Step();  // makes the rows, which are drawn before they start
  const engine::Object& rows = *framework::UIManager::mInstance().GetUI<TaskPanel>(EnumUIType::TaskPanel)->tf;
  ASSERT_GT(rows.ChildCount(), 1);
  EXPECT_EQ(rows.Child(0).Get<TaskIt>()->taskAwatdType, TaskAwrdType::FinishLuckAwardNum) << "done, so first";
  for (int place = 0; place < rows.ChildCount(); ++place) {
    const TaskIt& row = *rows.Child(place).Get<TaskIt>();
    EXPECT_EQ(row.message->text, row.messageString);
    EXPECT_THAT(row.countText->text, testing::MatchesRegex("[0-9]+ / [0-9]+"));
  }
}

TEST_F(DailyTasks, TheScreenOpensAtEveryRoleLevelAndWithADamagedChoice) {
  Open(EnumUIType::TaskPanel);
  Back();
  // Spoils one saved task number, which SetLoadData then reads back.
  Store::SetInt("choiseTasksI3", 999);
  PlayerState().SetLoadData();
  for (int level = 1; level <= 15; ++level) {
    PlayerState()._savePlayers.level = level;
    Open(EnumUIType::TaskPanel);
    // Two children at levels 8 and 15 only; at 9 it is one again, so nothing piles up from one
    // opening to the next.
    EXPECT_EQ(engine::Object::FindInScene("gride")->ChildCount(), level == 8 || level == 15 ? 2 : 1);
    Back();
  }
}

}  // namespace
}  // namespace rewards
