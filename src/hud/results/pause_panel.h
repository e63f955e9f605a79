// The pause panel, a child of the in-battle screen: continue, restart, home, aim speed and volume.
#pragma once

#include "engine/ui/controls.h"
#include "hud/results/exit_panel.h"

namespace hud {

class PausePanel : public ExitPanel {
 public:
  static inline engine::Ref<PausePanel> instance;

  engine::Ref<engine::Slider> curSlider;  // aim speed
  engine::Ref<engine::Slider> voiceCurSlider;
  engine::Ref<engine::Object> reStart, homePage;

  void OnButtonClick(engine::Object& go);
  static void ReStartGame();
  static void ContinueGame();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OpenNextPanel() override { StartOverAtLevelChoice("PausePanel"); }
  void GoHome();

  float tempSliderValue = 0, voiceSliderValue = 0;  // the aim speed and the volume in force
};

}  // namespace hud
