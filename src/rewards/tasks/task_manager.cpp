/*
 * Keeps one table, kCounters, that ties each counted task kind to its target field, its current
 * count and its store key, and runs every operation over that table. Counts are loaded from the
 * store on creation, raised in memory by CountTask and written back whenever the player state is
 * saved. On each update the counts are compared with their targets, and a reached task is marked
 * finished in the player state.
 */
#include "rewards/tasks/task_manager.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/store.h"

namespace rewards {

using namespace engine;

namespace {

using enum TaskAwrdType;
using T = TaskManager;

// ContinuousHeadKillNum has no row, so it is neither counted, saved nor reached. The key is the
// name in the store and need not match the field: curKillFarEnemyNum is kept under
// "curKillNomoreEnemyNum". Changing a key loses the count already saved under it.
constexpr T::Counter kCounters[] = {
    {HeadKillNum, &T::headKillNum, &T::cerHeadKillNum, "cerHeadKillNum"},
    {ShotArmsNum, &T::shotArmsNum, &T::curShotArmsNum, "curShotArmsNum"},
    {ShotLegsNum, &T::shotLegsNum, &T::curShotLegsNum, "curShotLegsNum"},
    {ShotVenomNum, &T::shotVenomNum, &T::curShotVenomNum, "curShotVenomNum"},
    {GetDiamondNum, &T::getDiamondNum, &T::curGetDiamondNum, "curGetDiamondNum"},
    {FullBloodPassNum, &T::addBloodPassNum, &T::curFullBloodPassNum, "curFullBloodPassNum"},
    {KillNomoreEnemyNum, &T::killFarEnemyNum, &T::curKillFarEnemyNum, "curKillNomoreEnemyNum"},
    {KillBigEnemyNum, &T::killBigEnemyNum, &T::curKillBigEnemyNum, "curKillBigEnemyNum"},
    {KillCrawEnemylNum, &T::killCrawEnemylNum, &T::curKillCrawEnemylNum, "curKillCrawEnemylNum"},
    {ShotOildrumNum, &T::shotOildrumNum, &T::curShotOildrumNum, "curShotOildrumNum"},
    {ShotPigNum, &T::shotBoxNum, &T::curShotBoxNum, "curShotPigNum"},
    {SaveHostageNum, &T::saveHostageNum, &T::curSaveHostageNum, "curSaveHostageNum"},
    {UseSkillNum, &T::useSkillNum, &T::curUseSkillNum, "curUseSkillNum"},
    {UpgradeGunNum, &T::upgradeGunNum, &T::curUpgradeGunNum, "curUpgradeGunNum"},
    {FinishLuckAwardNum, &T::finishLuckAwardNum, &T::curFinishLuckAwardNum, "curFinishLuckAwardNum"},
    {WatchVideoNum, &T::watchVideoNum, &T::curWatchVideoNum, "curWatchVideoNum"},
    {FinishAwardLevelNum, &T::finishAwardLevelNum, &T::curFinishAwardLevelNum, "curFinishAwardLevelNum"},
    {GetOnlineAwardNum, &T::getOnlineAwardNum, &T::curGetOnlineAwardNum, "curGetOnlineAwardNum"},
};

}  // namespace

void TaskManager::OnCreate() {
  instence = this;
  SetLoadTaskDate();
  SetSaveTaskDate();
  // The player state keeps this callback, so it holds a Ref and checks it: a save after the
  // manager is gone then skips the counts.
  data::PlayerState().onSave = [self = Ref(*this)] {
    if (self) self->SetSaveTaskDate();
  };
}

const TaskManager::Counter* TaskManager::CounterOf(TaskAwrdType kind) {
  const Counter* found = std::ranges::find(kCounters, kind, &Counter::kind);
  return found == std::end(kCounters) ? nullptr : found;
}

// A kind without a counter is never reached. A target of 0 is reached from the start, since 0 >=
// 0.
bool TaskManager::IsReached(TaskAwrdType kind) const {
  const Counter* counter = CounterOf(kind);
  return counter && this->*counter->current >= this->*counter->target;
}

void TaskManager::SetFinishTasks() const {
  for (data::TaskMess& task : data::PlayerState().choiseTasks) {
    if (!task.taskObj) return;
    // The task's index selects its kind in poolKinds, so that list must follow the order of the
    // task pool. The flag is only ever raised here, and a task whose award has been taken is left
    // as it is.
    if (!task.isGetAward && IsReached(poolKinds.at(task.index))) task.isFinishi = true;
  }
}

void TaskManager::SetLoadTaskDate() {
  // A negative stored count is read as 0.
  for (const Counter& counter : kCounters) this->*counter.current = std::max(Store::GetInt(counter.key), 0);
}

void TaskManager::SetSaveTaskDate() const {
  for (const Counter& counter : kCounters) Store::SetInt(counter.key, this->*counter.current);
}

// The counts in memory stay as they were, so SetLoadTaskDate must follow before the next save, or
// that save writes the old counts back.
void TaskManager::SetClearTaskDate() {
  for (const Counter& counter : kCounters) Store::SetInt(counter.key, 0);
}

Object& TaskManager::CrateGunImage(const Template& beObj, Object& tf) {
  Object& picture = beObj.Instantiate(&tf);
  picture.SetLocalScale(1);
  return picture;
}

// A kind without a counter is ignored. For the others the manager must already have been created.
void CountTask(TaskAwrdType kind) {
  if (const auto* counter = TaskManager::CounterOf(kind))
    data::AddCapped((*TaskManager::instence).*counter->current, 1);
}

}  // namespace rewards
