// The level in play: entering it, its living enemies, the skills that act on all of them, and the win.
// It lives for the whole run.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/level_infor.h"
#include "engine/scene/object.h"

namespace enemies {
class Enemy;
}

namespace battle {

// Whom the enemies go for.
enum class CombatMode {
  普通模式,  // normal: the player
  人质模式,  // hostage
  闹铃炸弹,  // alarm bomb
};

class LevelManager : public engine::Component {
 public:
  using EnemyList = std::vector<engine::Ref<enemies::Enemy>>;

  static inline engine::Ref<LevelManager> instance;

  std::vector<LevelInfor> levelInfors;  // by level index
  ChapterType curChapterType = ChapterType::普通关卡;
  CombatMode curCombatMode = CombatMode::普通模式;

  // Spawned and not yet removed, in spawn order. A kill may shorten it: walk a copy when dealing damage.
  EnemyList LevelEnemys;
  EnemyList keyEnemys;  // one of these dying cuts a spawner's wait

  bool isGameOver = false;             // the battle is being left
  bool isLastEnemyCreat = false;       // the last spawner has made its last enemy
  bool isLastEnemyCreatOver = false;   // and all of its enemies are dead
  bool isSetLastEnmyDeadTime = false;  // the last kill's slow motion has been started

  float enemyLockTm = 6;  // seconds that a lock-on lasts
  float curEnemyLockTm = 0;
  bool isLockEnemy = false;
  engine::Ref<enemies::Enemy> curLockedEnemy;
  engine::Ref<enemies::Enemy> lastLockEnemy;
  EnemyList lockedEnemys;

  bool isInPigHeadTm = false;
  float curPigHeadTm = 0;

  int killNomoreEnemyNum = 0;
  int killBigEnemyNum = 0;
  int killWomenEnemyNum = 0;
  int killFarawayEnemyNum = 0;
  int killCrawlEnemyNum = 0;
  int killDogEnemyNum = 0;
  int killNum = 0;     // sniper levels: the last goal's count
  int curKillNum = 0;  // and its target

  // ---- Entering and winning

  // The row of the selected level.
  const LevelInfor& Selected() const;

  // The caller has set the player state's `curSelectChapterI` to the same index.
  void loadGameLevel(int levelid);
  engine::Routine goIntoLevel(int levelid);  // start it on the level manager
  engine::Routine loadChapterScene(std::string levelstr);
  void InitData();
  void KillInit();
  void SetGameWin();

  // Null for the clowns and the boss, whose deaths are not counted.
  int* KillCounter(enemies::MonsterId monster);

  // ---- The enemies

  void RefeshEnemyList(bool isAdd, enemies::Enemy& enemy);
  bool isAllEnemyDead() const;  // of those that fight
  void SetCombatMode(CombatMode cm);
  void ForzenAllEnemy(float tm);
  void SetEnemyBecomePig(float tm);  // 0 ends it
  void UpdatePigHeadTM();

  void LockAllEnemy();
  bool IsInView(engine::Vec3 worldPos, const enemies::Enemy& enemy) const;
  void CheckEnemyLockTm();
  void GetCurLockEnemy();
  void GetTheNearEnemy();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void CheckKillGoals();
  void Win();
  void EndLockOn();
  EnemyList NotDying() const;
};

inline bool IsLevelKind(ChapterType kind) { return LevelManager::instance->curChapterType == kind; }

}  // namespace battle
