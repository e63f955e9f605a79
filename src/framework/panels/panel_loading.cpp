/*
 * Plays the loading bar up to its end, loads the scene, then waits about as long again before
 * closing the panel. `Load` drives it as a routine, and `ShowProgress` keeps the bar, the number
 * and the light in step.
 */
#include "framework/panels/panel_loading.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_manager.h"

namespace framework {

using namespace engine;

constexpr float kProgressPerStep = 0.02f;

Routine PanelLoading::OpenAndLoad(std::string sceneStr) {
  OpenUI(EnumUIType::PanelLoading);
  return Load(UIManager::mInstance().GetUI<PanelLoading>(EnumUIType::PanelLoading), std::move(sceneStr));
}

void PanelLoading::OnEnable() {
  ShowProgress(0);
  talk->text = talks.at(Random::Range(0, kTipCount));
}

// Until this has run the distance is 0, so the first `ShowProgress`, from `OnEnable`, puts the
// light at the start of the bar.
void PanelLoading::OnStart() { disPoint = particle_end->LocalPosition() - particle_load->LocalPosition(); }

void PanelLoading::ShowProgress(float progress) {
  progressImg->fillAmount = progress;
  progressNum->text = fmt::format("{}%", static_cast<int>(progress * 100));
  updateParticleLoad();
}

void PanelLoading::ShowDisprogressGress() {
  if (isStartLoad) return;
  ProgressShow += kProgressPerStep;
  ShowProgress(ProgressShow);
  isStartLoad = ProgressShow >= 0.98f;
}

// With the ends at x = -200 and 200 and the bar a quarter full, the light stands at -200 + 400 *
// 0.25 = -100.
void PanelLoading::updateParticleLoad() {
  MyTool::SetLocalPositionX(*lightTf,
                            particle_load->LocalPosition().x + disPoint.x * progressImg->fillAmount);
}

void PanelLoading::exitPanel() { CloseUI(EnumUIType::PanelLoading); }

// Static and given a `Ref`, because the panel may be destroyed during a wait. The first loop then
// ends early and the scene is loaded all the same.
Routine PanelLoading::Load(Ref<PanelLoading> panel, std::string sceneStr) {
  // `OpenUI` passes over a panel that is already open, so a second load has to rewind the bar
  // here.
  panel->isStartLoad = false;
  panel->ProgressShow = 0;
  while (panel && !panel->isStartLoad) {
    panel->ShowDisprogressGress();
    co_await NextStep();
  }
  co_await EndOfStep();
  Scene::Load(sceneStr);
  for (float DisplayProgress = 0; DisplayProgress < 1; DisplayProgress += kProgressPerStep)
    co_await NextStep();
  // Only its own panel: the new scene may have closed that, and a later load opened another.
  if (panel) exitPanel();
}

}  // namespace framework
