// The hero in the menus, his level bar and the level-up page.
#include "content/store/store.h"
#include "content/store/store_parts.h"
#include "engine/assets/model.h"
#include "engine/render/canvas_stage.h"
#include "menus/role/hp_and_ep_show.h"
#include "menus/role/role_ui_show.h"
#include "menus/role/upgrade_panel.h"

namespace content {
namespace {

using namespace engine;

// Ends a movement that plays once. It looks for RoleUIShow on the machine's own object, so AddHero
// must put both components on the same one.
class BackToIdle : public StateBehaviour {
  void OnUpdate(StateMachine& machine, const StateInfo& state) override {
    if (state.PlayedThrough()) machine.object().Get<menus::RoleUIShow>()->StopPlay();
  }
};

std::shared_ptr<StateGraph> HeroGraph(const Model& model) {
  auto graph = std::make_shared<StateGraph>(model.path, model.clips);
  // Idle0 needs both flags to be false. The other two states do not loop, and each relies on
  // BackToIdle to call StopPlay when its clip has played through.
  graph->Add("Idle0").Loop().Fade(0.3f).When("isLeftAndRightLook", false).When("isRotateGun", false);
  graph->Add("LeftAndRightLook").Fade(0.3f).When("isLeftAndRightLook", true).With<BackToIdle>();
  graph->Add("RotateGun").Fade(0.3f).When("isRotateGun", true).With<BackToIdle>();
  return graph;
}

}  // namespace

// Returns the stage, whose only child is the hero's model. BuildRoleView relies on this when it
// takes Child(0).
ui::Widget AddHero(Object& parent, float height) {
  constexpr float kMetresTall = 2;
  const ui::Widget stage = ui::Group(parent, "heroStage");
  stage->Add<CanvasStage>().eyeDistance = 4000;  // the eye is level with his feet
  const ModelPtr model = LoadModel("models/figures/hero.glb");
  Object& hero = AddModel(stage, *model);
  // The model is taken to be 2 units tall, so a height of 335 gives a scale of 167.5. His feet
  // stay at the stage's origin.
  hero.SetLocalPose(kZero, Euler({0, 172, 0}), Vec3(height / kMetresTall));
  auto& machine = hero.Add<StateMachine>();
  machine.graph = HeroGraph(*model);
  hero.Add<menus::RoleUIShow>().roleAnimi = machine;
  return stage;
}

ui::Widget AddLevelBar(Object& parent) {
  const ui::Widget holder = ui::Group(parent, "levelBar", {250, 56});
  auto& bar = holder->Add<menus::HPAndEPShow>();
  Object& track = ui::Card(holder, "track", {200, 28}, "bar_track").At(24, 0);
  Object& strip = ui::Group(track, "strip").At(-84, 0);
  // The scale applies to the fill inside, so its height of 5 shows as 16 and a width of 100 as
  // 110.
  strip.SetLocalScale({1.1f, 3.2f, 1});
  const ui::Widget fill = ui::Block(strip, "EP", Rgb(0x2f9be8)).Size(0, 5).Pivot(ui::kLeft);
  // Spans the fill from edge to edge, so the shine grows with it and needs no update of its own.
  ui::Block(fill, "shine", Rgb(0xb4f1ff, 0.55f)).Span({0, 0.55f}, {1, 0.9f});
  bar.EP = fill;
  bar.EPText = ui::Caption(track, "EPText").FontSize(19).At(4, 0);
  bar.RoleLevel = ui::Badge(holder, "RoleLevel", "", ui::Paint::kTeal).At(-93, 0);
  return holder;
}

void BuildLevelUpPage(Object& root) {
  auto& page = root.Add<menus::UpgradePanel>();
  Object& card = ui::Dialog(root, {600, 440});
  ui::Rays(card, "rays", 360);
  ui::Title(card, "title", "LEVEL UP!");
  ui::Picture(card, "leftWing", "ui/store/wing.svg").Size(110).At(-88, 120);
  ui::Picture(card, "rightWing", "ui/store/wing.svg").Size(110).At(88, 120).Mirror();
  // Added after both wings so that the badge covers their inner ends.
  page.Lv = ui::Badge(card, "Lv", "", ui::Paint::kRed).Size(104).FontSize(34).At(0, 112);
  page.gride = ui::Row(card, "gride", 12).At(0, -8);
  page.tip = ui::Caption(card, "tip").FontSize(30).Size(520, 36).At(0, -100);

  Object& buttons = ui::Row(card, "buttons", 24).At(0, -154);
  page.backBtn = ui::Button(buttons, "backBtn", "OK", ui::Paint::kTeal);
  page.goBtn = ui::Button(buttons, "goBtn", "GUN STORE");
  // The burst is switched on while the page is built, where the other screens keep theirs in a
  // field to start it later.
  AddStarBurst(card, "burst").At(0, 112)->SetActive(true);
}

}  // namespace content
