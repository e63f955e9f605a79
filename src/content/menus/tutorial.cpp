// The tutorial's overlays.
#include "content/menus/menu_parts.h"
#include "engine/assets/yaml.h"
#include "hud/tutorial/guide_pieces.h"
#include "hud/tutorial/panel_tutorial.h"

namespace content {
namespace {

using namespace engine;
using hud::PanelTutorial;

// Turns one entry of the tutorial file into a stage. The quoted words are what the file may use
// for a stage and a place, so renaming one here means changing the file too.
PanelTutorial::TeachStage ReadStage(const Yaml& entry) {
  using enum data::TeachEnum;
  using enum PanelTutorial::ExplainEnum;
  entry.AllowKeys({"stage", "place", "text"});
  return {.teachEnum = entry["stage"].OneOf<data::TeachEnum>({{"start", 开始},
                                                              {"shop", 商店},
                                                              {"buy", 购买},
                                                              {"use", 使用},
                                                              {"choose gun", 选枪},
                                                              {"award level", 奖励关},
                                                              {"start award level", 开始奖励关}}),
          .explainString = entry["text"].Text(),
          ._explainEnum = entry["place"].OneOf<PanelTutorial::ExplainEnum>(
              {{"top", Top}, {"middle", Middle}, {"bottom", Bottom}})};
}

// Its fingertip is a little off the widget's place, so that the control stays readable.
ui::Widget Hand(Object& parent, std::string name) {
  // The caller gets the holder, not the picture. Moving the holder leaves the hand's offset, turn
  // and throbbing on the child untouched.
  const ui::Widget holder = ui::Group(parent, std::move(name));
  // For a size of 72 the pivot lies 27 units across and 68.4 along the height, so the hand turns
  // and swells about that point and not about its middle.
  const ui::Widget hand = ui::Picture(holder, "hand", ui::Icon("hand")).Size(72).Pivot({0.375f, 0.95f});
  Throbbing(hand.At(-18, 24).Turn(-130), 1.2f, 0.4f);
  return holder;
}

}  // namespace

void BuildTutorial(Object& root) {
  auto& panel = root.Add<PanelTutorial>();
  panel.bgRTF = ui::Shade(root, "bgRTF", 0.66f);

  // The group round the card is what the panel keeps as explainTF, so moving it carries the
  // portrait and the text along.
  const ui::Widget box = ui::Group(root, "explainTF");
  Object& card = ui::Card(box, "card", {540, 116}, "card");
  panel.birdObj = ui::Picture(card, "birdObj", "ui/portraits/hero.png").Size(170).At(-196, 34);
  panel.explainText = ui::Label(card, "explainText").FontSize(22).Wrap(350, 90).At(72, 2).Printed();
  panel.explainTF = box;
  // At the top the portrait stays under the top bar, whose numbers the player reads.
  panel.explainPos = {Vec3(0, 76, 0), Vec3(0, 0, 0), Vec3(0, -190, 0)};
  panel.handParentRTF = Hand(root, "handParentRTF");

  const Yaml stages = Yaml::Load("tuning/tutorial.yaml");
  // Stages are appended in the order of the file, so reordering its entries reorders teachStages.
  for (const Yaml& entry : stages.Items()) panel.teachStages.push_back(ReadStage(entry));
}

// Supplies just an empty page and a pointing hand; unlike the tutorial it reads no stages and has
// no text.
void BuildGuideOverlay(Object& root) {
  auto& panel = root.Add<hud::UIGridePanel>();
  panel.buttenParent = ui::Page(root, "buttenParent");
  panel.figer = Hand(root, "figer");
}

}  // namespace content
