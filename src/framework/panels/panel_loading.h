// The loading panel, which covers every change of scene with a timed animation.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace framework {

class PanelLoading : public engine::Component {
 public:
  static constexpr int kTipCount = 11;

  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Text> progressNum, talk;
  std::vector<std::string> talks;                           // at least `kTipCount`
  engine::Ref<engine::Object> lightTf;                      // travels along the bar
  engine::Ref<engine::Object> particle_load, particle_end;  // the bar's two ends

  // Opens the panel, if it is not open, and gives its `StartLoadScene`.
  static engine::Routine OpenAndLoad(std::string sceneStr);

  // Fills the bar for 50 steps, loads the scene, and closes the panel 51 steps later unless the new scene
  // has closed it. The caller hosts the routine.
  engine::Routine StartLoadScene(std::string sceneStr) { return Load(this, std::move(sceneStr)); }

  static void exitPanel();
  void ShowDisprogressGress();
  void updateParticleLoad();

 private:
  void OnEnable() override;
  void OnStart() override;
  void ShowProgress(float progress);
  static engine::Routine Load(engine::Ref<PanelLoading> panel, std::string sceneStr);

  engine::Vec3 disPoint{0};
  bool isStartLoad = false;
  float ProgressShow = 0;
};

// In the boot scene: loads the menus.
class LoadMain : public engine::Component {
 public:
  void StartLoading() { Start(PanelLoading::OpenAndLoad("UI")); }

 private:
  void OnStart() override { StartLoading(); }
};

}  // namespace framework
