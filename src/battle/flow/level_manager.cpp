// Entering and winning a level. What acts on its enemies is in level_manager_enemies.cpp.
#include "battle/flow/level_manager.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "framework/panels/panel_loading.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using namespace framework;
using enemies::MonsterId;

namespace {

constexpr float kWholeLevel = 999999;  // seconds

constexpr std::pair<MonsterId, int LevelManager::*> kKillCounters[] = {
    {MonsterId::瘦普通怪, &LevelManager::killNomoreEnemyNum},
    {MonsterId::胖普通怪, &LevelManager::killBigEnemyNum},
    {MonsterId::女普通怪, &LevelManager::killWomenEnemyNum},
    {MonsterId::远程怪, &LevelManager::killFarawayEnemyNum},
    {MonsterId::爬行怪, &LevelManager::killCrawlEnemyNum},
    {MonsterId::BadDog, &LevelManager::killDogEnemyNum}};

}  // namespace

void LevelManager::OnCreate() {
  instance = this;
  object().KeepAcrossScenes();
}

void LevelManager::OnUpdate() {
  if (!IsGameState(GameState::GameRun)) return;
  SetGameWin();
  CheckEnemyLockTm();
  UpdatePigHeadTM();
}

const LevelInfor& LevelManager::Selected() const {
  return levelInfors.at(data::PlayerState().curSelectChapterI);
}

void LevelManager::loadGameLevel(int levelid) { Start(goIntoLevel(levelid)); }

Routine LevelManager::goIntoLevel(int levelid) {
  if (levelid < 0 || levelid >= std::ssize(levelInfors) || levelInfors[levelid].chapterName.empty()) {
    throw Error("there is no level {}", levelid);
  }
  co_await Start(loadChapterScene(levelInfors[levelid].chapterName));
}

Routine LevelManager::loadChapterScene(std::string levelstr) {
  KillInit();
  InitData();
  // A battle that is left for another has lost its screen, so it stands still until its scene is gone.
  if (Player::instance) Time::SetScale(0);
  co_await PanelLoading::OpenAndLoad(levelstr);
  // The scene starts by itself, and its battle may have been won, lost or left by now.
  if (isGameOver) co_return;
  if (!Player::instance) GameManager::instance->gamestate = GameState::GameRun;
  // A boss level opens on the boss's board, which is his track's: the level's own would cut in first.
  SoundManager& sounds = *SoundManager::self;
  if (curChapterType == ChapterType::Boss关卡) {
    sounds.SetPlayBgAC(sounds.bg_boss);
  } else {
    sounds.PlayBgAudioClip(data::PlayerState().curSelectChapterI);
  }
}

void LevelManager::InitData() {
  LevelEnemys.clear();
  lockedEnemys.clear();
  keyEnemys.clear();
  curEnemyLockTm = 0;
  curLockedEnemy = lastLockEnemy = nullptr;
  isLockEnemy = isGameOver = isLastEnemyCreatOver = isLastEnemyCreat = isSetLastEnmyDeadTime = false;
  curChapterType = Selected().curType;
  curCombatMode = CombatMode::普通模式;
  SetEnemyBecomePig(curChapterType == ChapterType::金猪关卡 ? kWholeLevel : 0);
}

void LevelManager::KillInit() {
  for (const auto& [monster, counter] : kKillCounters) this->*counter = 0;
}

int* LevelManager::KillCounter(MonsterId monster) {
  for (const auto& [counted, counter] : kKillCounters) {
    if (counted == monster) return &(this->*counter);
  }
  return nullptr;
}

void LevelManager::SetGameWin() {
  const ChapterType kind = Selected().curType;
  if (kind == ChapterType::狙击关卡) return CheckKillGoals();
  if (!isLastEnemyCreatOver || !isAllEnemyDead() || IsGameState(GameState::Win)) return;

  BattleScreen::current->isCanStop = false;
  if (kind == ChapterType::无尽关卡) return;
  if (kind == ChapterType::普通关卡 && !(Player::instance && Player::instance->isArriveGoal)) return;
  Win();
}

void LevelManager::CheckKillGoals() {
  for (const LevelGoal& levelGoal : Selected().levelGoals) {
    for (const EnemyGoal& goal : levelGoal.enemyGoal) {
      const int* counter = KillCounter(goal.enmeyType);
      killNum = counter ? *counter : -1;
      curKillNum = goal.enemyMount;
      if (counter && killNum >= curKillNum) Win();
    }
  }
}

// Also in sniper levels, whose check does not clear it beforehand: the pause must not open over the win.
void LevelManager::Win() {
  BattleScreen::current->isCanStop = false;
  GameManager::instance->gamestate = GameState::Win;
  OpenUI(EnumUIType::WinPanel);
  Player::instance->SetRoleStopMove(enemies::RoleMoveState::Stop);
}

}  // namespace battle
