// What the win and lost panels share: the score card, the promotion button, an entry in the history while
// they are open, and a guard against taps that were meant for the battle.
#pragma once

#include "engine/ui/text.h"
#include "framework/panels/ui_type.h"
#include "hud/results/exit_panel.h"

namespace hud {

class ResultPanel : public ExitPanel {
 public:
  using Part = engine::Ref<engine::Object>;
  using Label = engine::Ref<engine::Text>;

  Part returnBtn;
  Part gdBtn;  // the promotion, once its list has loaded
  Label nomoreKillnum, headKillnum, totalScore;
  int score = 0;
  bool isclick = false;  // the buttons work

  void SetReturnBtn() { OnClickExitSure(); }
  engine::Routine WaitForClick();

 protected:
  explicit ResultPanel(framework::EnumUIType type) : type(type) {}

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ShowScore(int killsShown);

  // Closes this panel for `next`, which is appended to the history unless it is there already.
  void GiveWayTo(framework::EnumUIType next, bool isInHistory = false) const;

 private:
  framework::EnumUIType type;
};

// The interstitial's position: one for each of the first ten levels from `first` on, then one for the rest.
int AdPosition(int first, int levelIndex);

}  // namespace hud
