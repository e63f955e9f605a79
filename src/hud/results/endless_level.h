// The break after each wave of an endless level, a child of the in-battle screen. It pauses the battle, shows
// the wave's award and credits its experience when the player goes on or quits.
#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "hud/results/exit_panel.h"

namespace hud {

class EndlessLevel : public ExitPanel {
 public:
  struct EndLessAward {
    int gold = 0, diamond = 0, exp = 0;
  };

  engine::Ref<engine::Object> continueGame, quitGame;
  engine::Ref<engine::Text> boci;  // the wave's number
  engine::Ref<engine::Text> getGold, getDiamond, getExp;
  std::vector<EndLessAward> awards;  // from wave 1; the last serves any later wave

  void OnButtonClick(engine::Object& go);
  void SetendlessPanel(int num);
  void SetConTinueGame();
  void SetQuitGame();
  void SetAddAward();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OpenNextPanel() override { StartOverAtLevelChoice("EndlessLevelPanel"); }

  EndLessAward shown;  // shown and not credited yet
};

}  // namespace hud
