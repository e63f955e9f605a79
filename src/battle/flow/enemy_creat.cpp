/*
 * Spawns waves of enemies on a countdown. Each update takes time off `WaitTime`, and when that
 * runs out CreatEnemy does one thing: create an entry, open a boss wave or close the wave. Deaths
 * can cut the wait short. Once the last wave is closed and everything created is dead, `isAllOver`
 * stops the work, and the last spawner reports to the level manager, which decides the win.
 */
#include "battle/flow/enemy_creat.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/const_data.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "framework/my_tool.h"

namespace battle {

using namespace engine;
using enemies::Enemy;

namespace {

Enemy* CreateAt(const Template& recipe, const Object& point) {
  return recipe.Instantiate(point.Position(), point.Rotation()).Get<Enemy>();
}

}  // namespace

void EnemyCreat::OnEnable() {
  CurWaveI = CurBiontCreatI = 0;
  isSetDelay = true;
  isWaveCreatOver = false;
  curEnemyCreatlist.clear();
  StartSpawnEnemy();
}

void EnemyCreat::StartSpawnEnemy() {
  const float delay = FirstEnemyCreatTm + EnemyWaves.at(0).creatDelayTm;
  framework::MyTool::SetCoroutine(
      *this, [this] { isModeStart = true; }, delay);
}

void EnemyCreat::OnUpdate() {
  const Ref<BattleScreen> screen = BattleScreen::current;  // gone while a restart loads
  if (screen && isWaveCreatOver && isThieWaveEnemyAllDead()) screen->SetEndlessLevel(CurWaveI);
  if (!isModeStart || isAllOver || IsGameState(GameState::Failed)) return;

  LevelManager& level = *LevelManager::instance;
  // The count covers the whole level, not just this spawner's enemies, and the countdown stands
  // still while it is full.
  if (std::ssize(level.LevelEnemys) >= GameManager::instance->maxEnemyCount) return;
  if (!isSpawnOver && !IsGameState(GameState::Win) && !level.isGameOver) return createEnemyWithWaves();
  if (!AllCreatedAreDead()) return;
  isAllOver = true;
  if (isLast) level.isLastEnemyCreatOver = true;
}

bool EnemyCreat::AllCreatedAreDead() const {
  // An enemy already removed leaves an empty reference and counts as dead. An empty list gives
  // true, which is why isThieWaveEnemyAllDead also asks for a created enemy.
  return std::ranges::all_of(curEnemyCreatlist, [](const auto& enemy) { return !enemy || enemy->isDead; });
}

bool EnemyCreat::isThieWaveEnemyAllDead() const { return !curEnemyCreatlist.empty() && AllCreatedAreDead(); }

bool EnemyCreat::CheckKeyEnemyDead() {
  auto& keyEnemys = LevelManager::instance->keyEnemys;
  const bool isDying =
      std::ranges::any_of(keyEnemys, [](const auto& enemy) { return enemy && enemy->isWillDead; });
  if (isDying) keyEnemys.clear();
  return isDying;
}

void EnemyCreat::createEnemyWithWaves() {
  if (!isThieWaveEnemyAllDead()) {
    if (CheckKeyEnemyDead()) WaitTime = 0;
  } else if (!isCreatingBoss) {
    WaitTime = 0;
  } else if (!std::exchange(isSetDelay, true)) {
    // The exchange lets the rest be set once per wave; otherwise it would restart at each step and
    // never run out. With a rest of 5 seconds and a next wave's `creatDelayTm` of 3, that wave
    // starts about 8 seconds after the last death.
    WaitTime = waveDelayTmWhenBossStay;
  }
  WaitTime -= Time::Delta();
  if (WaitTime > 0) return;
  isWaveCreatOver = false;
  CreatEnemy();
}

void EnemyCreat::CreatEnemy() {
  if (CurWaveI >= std::ssize(EnemyWaves)) return;
  Wave& wave = EnemyWaves[CurWaveI];
  // StartSetBoss sets `isCreatingBoss`, so the next pass skips this branch and goes on to the same
  // wave's ordinary entries.
  if (!wave.BossEnemys.empty() && !isCreatingBoss) return BeginBossWave(wave);
  if (CurBiontCreatI >= std::ssize(wave.Enemys)) return EndWave();
  CreateEntry(wave);
}

void EnemyCreat::BeginBossWave(const Wave& wave) {
  Start(StartSetBoss(wave.BossEnemys));
  waveDelayTmWhenBossStay = wave.BossEnemys.front().waveDelay;
  WaitTime = wave.BossEnemys.front().firstWaveDelay;
}

void EnemyCreat::EndWave() {
  ++CurWaveI;
  CurBiontCreatI = 0;
  isWaveCreatOver = true;
  isSpawnOver = CurWaveI == std::ssize(EnemyWaves);
  if (!isSpawnOver) WaitTime = EnemyWaves[CurWaveI].creatDelayTm;
}

void EnemyCreat::CreateEntry(Wave& wave) {
  EnemyClass& entry = wave.Enemys[CurBiontCreatI++];
  entry.curWaveI = CurWaveI;
  Enemy* enemy = CreateAt(entry.Obj, *entry.CreatPos);
  curEnemyCreatlist.push_back(enemy);
  if (enemy) enemy->SpawnInit(entry);
  WaitTime = entry.NextTime;

  if (CurBiontCreatI < std::ssize(wave.Enemys)) return;
  if (isCreatingBoss) {
    isSetDelay = false;
    // Holds the next wave back until this one is dead, when createEnemyWithWaves puts the rest in
    // its place.
    WaitTime = MAX_WAIT_TIME;
  } else if (isLast && CurWaveI + 1 == std::ssize(EnemyWaves)) {
    LevelManager::instance->isLastEnemyCreat = true;
  }
}

// The list is taken by value because the routine outlives the call that starts it.
Routine EnemyCreat::StartSetBoss(std::vector<BossClass> bosses) {
  isCreatingBoss = true;
  co_await NextStep();
  for (const BossClass& boss : bosses) {
    Enemy* enemy = CreateAt(boss.Obj, *boss.CreatPos);
    if (!enemy) continue;
    if (IsGameState(GameState::Win) || IsGameState(GameState::Failed)) co_return;
    EnemyClass entry{.enemyLevel = boss.enemyLevel, .isKeyEnemy = boss.isKeyEnemy};
    enemy->SpawnInit(entry);
  }
  if (isLast) LevelManager::instance->isLastEnemyCreat = true;
}

Vec3 EnemyCreat::getPosition(Vec3 point) {
  // The ray starts 50 above the point and is 100 long, so a point at height 3 is searched from 53
  // down to -47.
  const auto hit = RayCast(point + kUp * 50.f, -kUp, 100, data::ConstData::GroundLayerMask);
  return hit ? hit->point : point;
}

}  // namespace battle
