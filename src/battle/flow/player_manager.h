// Starts the battle in a level's scene: opens the in-battle screen and places the player. In endless
// levels it also hands out the award crates.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace battle {

// Where one level begins in the scene.
struct PlayerCreat {
  engine::Ref<engine::Object> pathBase;  // the root of everything that belongs to the level
  engine::Ref<engine::Object> creatPoint;
  int chapterI = 0;
  std::vector<engine::Ref<engine::Object>> awardBoxCreatPoints;  // hidden crates
};

class PlayerManager : public engine::Component {
 public:
  static inline engine::Ref<PlayerManager> Instance;

  engine::Template playerPre;
  std::vector<PlayerCreat> playerCreats;
  std::vector<engine::Ref<engine::Object>> awardBoxCreatPoints;  // of the level in play
  engine::Ref<engine::Object> CurAwardBox;
  engine::Ref<engine::Object> curAwardObj;  // what the last award crate released

  void InitPlayer();
  void CreatWaveAwardBox();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { InitPlayer(); }
};

}  // namespace battle
