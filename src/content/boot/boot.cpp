/*
 * Builds the loading panel, the tip bubble and the boot scene in code, and registers them by name.
 * The boot scene sets up the player state and the sound service first, then the start screens, the
 * publisher, the loader and the early readying of the menus. The other two scenes are handed to
 * functions from elsewhere in the content. Registration has to come before the boot scene is
 * built, because the player state loads the tip bubble by its name.
 */
#include "content/boot/boot.h"

#include "content/boot/screens_ahead.h"
#include "content/content.h"
#include "content/kit/kit.h"
#include "content/levels/levels.h"
#include "content/sdk/publisher.h"
#include "data/data_manager.h"
#include "engine/assets/yaml.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/effects/life_timers.h"
#include "framework/extras/editor_aids.h"
#include "framework/init_data.h"
#include "framework/panels/back_key.h"
#include "framework/panels/panel_loading.h"
#include "framework/widgets/tip_text.h"

namespace content {
namespace {

using namespace engine;
using namespace framework;

constexpr int kLoadingOrder = 500;  // over every panel

void BuildLoadingPanel(Object& root) {
  constexpr float kBarWidth = 560;
  root.Add<Canvas>().sortingOrder = kLoadingOrder;
  auto& panel = root.Add<PanelLoading>();
  ui::Backdrop(root, ui::Scenery::kNight);
  ui::Picture(root, "logo", ui::Art("logo")).Size(440, 260).At(0, 100);

  const Yaml tips = Yaml::Load("tuning/loading_tips.yaml");
  // A list that is too short is reported while the panel is built, not when a missing tip would be
  // picked. Longer lists pass.
  if (tips.Size() < PanelLoading::kTipCount) tips.Fail("eleven tips are needed");
  panel.talks = tips.List<std::string>();
  Object& card = ui::Card(root, "card", {660, 130}).At(ui::kBottom, 0, 100);
  panel.talk = ui::Label(card, "talk").FontSize(20).Size(600, 30).At(0, 28);
  panel.progressImg = ui::Bar(card, "progressImg", ui::Paint::kGold).Size(kBarWidth, 28).At(0, -22);
  // The bar is 560 wide and centred on 0, so these two groups sit at its ends, at -280 and 280.
  panel.particle_load = ui::Group(card, "particle_load").At(-kBarWidth / 2, -22);
  panel.particle_end = ui::Group(card, "particle_end").At(kBarWidth / 2, -22);
  panel.progressNum = ui::Caption(card, "progressNum").FontSize(22).At(0, -22);
  panel.lightTf = ui::Picture(card, "lightTf", ui::Icon("skull")).Size(44).At(0, -22);
}

void BuildTip(Object& root) {
  root.Add<Rect>();
  Object& bubble = ui::Card(root, "bubble", {520, 60}, "card_red");
  root.Add<TipText>().tip = ui::Label(bubble, "tip").FontSize(22).Size(480, 40);
  root.Add<AutoHide>().life = 2;
}

// Passed to the publisher as a callback. It looks the state up at each call, so the answer follows
// the player's current choice, and it is -1 while there is no state.
int LevelForPublisher(bool isMax) {
  const auto& state = data::DataManager::Instance;
  if (!state) return -1;
  return isMax ? state->ChapterMaxNum : state->curSelectChapterI;
}

void BuildBootScene(Object& scene) {
  scene.AddChild("InitData").Add<InitData>();
  // State and sound come ahead of what uses them: readying the menu sounds does nothing when there
  // is no sound service yet.
  AddPlayerState(scene);
  AddSoundService(scene);

  Object& screens = scene.AddChild("UI");
  screens.Add<UIStart>();
  screens.AddChild("Canvas").Add<Canvas>();
  if (Device::IsEditor()) screens.Add<FPS>();

  AddPublisher(scene, LevelForPublisher);
  scene.AddChild("LoadMain").Add<LoadMain>();
  AddMenusAhead(scene);
}

}  // namespace

void RegisterBoot() {
  Template::Register("UI/PanelLoading", BuildLoadingPanel);
  Template::Register("UI/Tip", BuildTip);
  Scene::Register(kBootScene, BuildBootScene);
  Scene::Register("UI", AddBattleManagers);
  // This scene adds no objects of its own. Opening it readies the menu screens, which also lets go
  // of those kept for a battle.
  Scene::Register("Clear", [](Object&) { ReadyMenuScreens(); });
}

}  // namespace content
