// Counts what the daily tasks ask for and marks the tasks whose targets are reached. It also holds the
// reward pictures of the role levels, for the tasks screen and the level-up page.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace rewards {

enum class TaskAwrdType {
  HeadKillNum,
  ShotArmsNum,
  ShotLegsNum,
  ShotVenomNum,        // projectiles shot down
  GetDiamondNum,       // nothing raises it
  FullBloodPassNum,    // health crates
  KillNomoreEnemyNum,  // ranged monsters
  KillBigEnemyNum,
  KillCrawEnemylNum,
  ShotOildrumNum,
  ShotPigNum,  // pig-head crates
  SaveHostageNum,
  UseSkillNum,
  UpgradeGunNum,
  FinishLuckAwardNum,     // spins
  ContinuousHeadKillNum,  // has no counter
  WatchVideoNum,
  FinishAwardLevelNum,
  GetOnlineAwardNum,
};

class TaskManager : public engine::Component {
 public:
  // Where one kind's numbers are kept.
  struct Counter {
    TaskAwrdType kind;
    int TaskManager::*target;
    int TaskManager::*current;
    const char* key;
  };

  static inline engine::Ref<TaskManager> instence;

  // Each kind's target, and its count today.
  int headKillNum = 0, cerHeadKillNum = 0;
  int shotArmsNum = 0, curShotArmsNum = 0;
  int shotLegsNum = 0, curShotLegsNum = 0;
  int shotVenomNum = 0, curShotVenomNum = 0;
  int getDiamondNum = 0, curGetDiamondNum = 0;
  int addBloodPassNum = 0, curFullBloodPassNum = 0;
  int killFarEnemyNum = 0, curKillFarEnemyNum = 0;
  int killBigEnemyNum = 0, curKillBigEnemyNum = 0;
  int killCrawEnemylNum = 0, curKillCrawEnemylNum = 0;
  int shotOildrumNum = 0, curShotOildrumNum = 0;
  int shotBoxNum = 0, curShotBoxNum = 0;
  int saveHostageNum = 0, curSaveHostageNum = 0;
  int useSkillNum = 0, curUseSkillNum = 0;
  int upgradeGunNum = 0, curUpgradeGunNum = 0;
  int finishLuckAwardNum = 0, curFinishLuckAwardNum = 0;
  int watchVideoNum = 0, curWatchVideoNum = 0;
  int finishAwardLevelNum = 0, curFinishAwardLevelNum = 0;
  int getOnlineAwardNum = 0, curGetOnlineAwardNum = 0;

  std::vector<engine::Template> gunsImg, gold, diamond;  // pictures of 240 x 150
  std::vector<TaskAwrdType> poolKinds;                   // of the task pool's records, by their number

  static const Counter* CounterOf(TaskAwrdType kind);  // null for a kind without one
  bool IsReached(TaskAwrdType kind) const;

  void SetFinishTasks() const;
  void SetLoadTaskDate();
  void SetSaveTaskDate() const;    // also part of every save of the player state
  static void SetClearTaskDate();  // in the store only

  static engine::Object& CrateGunImage(const engine::Template& beObj, engine::Object& tf);

 private:
  void OnCreate() override;  // the player state must exist
  void OnUpdate() override { SetFinishTasks(); }
};

// Raises a kind's count by one.
void CountTask(TaskAwrdType kind);

}  // namespace rewards
