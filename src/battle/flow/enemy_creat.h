// A wave spawner. Dormant until a route event shows its object, it then creates its waves an entry at a
// time, and cuts a wait short whenever everything that it has created is dead.
#pragma once

#include <vector>

#include "battle/flow/wave.h"

namespace enemies {
class Enemy;
}

namespace battle {

class EnemyCreat : public engine::Component {
 public:
  float FirstEnemyCreatTm = 0;   // seconds, on top of the first wave's delay
  std::vector<Wave> EnemyWaves;  // at least one
  bool isLast = false;           // the level is won after this one

  std::vector<engine::Ref<enemies::Enemy>> curEnemyCreatlist;  // all that it has created, but bosses
  int CurWaveI = 0;
  int CurBiontCreatI = 0;  // the next entry of the wave
  bool isModeStart = false;
  bool isSpawnOver = false;  // every wave has been created
  bool isAllOver = false;    // and is dead

  void StartSpawnEnemy();
  void createEnemyWithWaves();
  void CreatEnemy();
  engine::Routine StartSetBoss(std::vector<BossClass> bosses);
  void SetAttackUnLock() { isAllOver = true; }

  // It has created something, and all of that is dead.
  bool isThieWaveEnemyAllDead() const;

  // When true it also forgets the level's key enemies, so that one death cuts one wait.
  static bool CheckKeyEnemyDead();

  static engine::Vec3 GetSpawnPoint(const EnemyClass& entry) { return entry.CreatPos->Position(); }
  static engine::Vec3 getPosition(engine::Vec3 point);  // on the ground

 private:
  void OnEnable() override;
  void OnUpdate() override;

  bool AllCreatedAreDead() const;
  void BeginBossWave(const Wave& wave);
  void EndWave();
  void CreateEntry(Wave& wave);

  float WaitTime = 0;
  bool isWaveCreatOver = false;  // between a wave's end and the next creation

  // Boss mode: from a boss wave on, each wave must be cleared and is followed by a rest.
  bool isCreatingBoss = false;
  bool isSetDelay = true;  // the rest has begun
  float waveDelayTmWhenBossStay = 0;
};

}  // namespace battle
