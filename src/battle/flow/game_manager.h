// The one battle-wide component: the game state, a few settings and the templates that shots, enemies
// and props spawn from. It lives from the first menu to the end of the program.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace framework {
class Pool;
}

namespace battle {

// Pausing is no state: it is done with the time scale.
enum class GameState { Logic, ChooseGun, Pause, GameRun, Loading, Win, Failed };

class GameManager : public engine::Component {
 public:
  static inline engine::Ref<GameManager> instance;

  int maxEnemyCount = 12;     // spawners wait while this many enemies live
  float mouseMoveSpeed = 16;  // times the stored aim setting
  GameState gamestate = GameState::Logic;
  engine::Ref<framework::Pool> UIPool;

  std::vector<engine::Template> playerGunPre;    // by gun id; the last is the plane's
  std::vector<engine::Template> playerGunSkill;  // guns 102 and 103

  engine::Template oilBoxDestroyEffect;     // the dog ally's blast
  engine::Template bulletHoleEffect;        // a shot on scenery
  engine::Template LiudanbulletHoleEffect;  // a grenade's blast
  engine::Template barrelHitEffect;
  engine::Template ironHitEffect;
  engine::Template bookHitEffect;
  engine::Template headbloodEffect;
  engine::Template hpAddEffect;
  engine::Template enemyLockedIma;  // the lock-on icon, from `UIPool`
  engine::Template iceEnemyDeadEffect;
  engine::Template enemyDeadGroundEffect;
  engine::Template fireBallEffect;  // the alarm bomb
  engine::Template hostageObj;
  engine::Template pigHeadShowObj;
  engine::Template dogObj;
  engine::Template enemyWenHaoObj;  // the question mark over an enemy that hears the alarm bomb
  engine::Template crawlEnemyDeadEffectObj;
  engine::Template clownEnemySwordEffect;  // sparks off a helmet

 private:
  void OnCreate() override;
  void OnStart() override;
};

inline bool IsGameState(GameState state) { return GameManager::instance->gamestate == state; }

}  // namespace battle
