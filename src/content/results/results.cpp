/*
 * Builds the widget trees of the win, relive and lost panels. Each builder adds its panel
 * component to the root first, then creates the widgets and stores refs to them in that
 * component's fields, which is how the panel reaches them later. The win bonus and the revive
 * price are read from ResultTuning while the tree is built, and their captions are written at the
 * same time. RegisterResults ties each builder to the template name under which the panel is
 * known.
 */
#include "content/results/results.h"

#include "content/results/parts.h"
#include "content/sdk/publisher.h"
#include "engine/scene/template.h"
#include "hud/results/lost_panel.h"
#include "hud/results/relive_panel.h"
#include "hud/results/win_panel.h"

namespace content {

using namespace engine;
using ui::Paint;

namespace {

ui::Widget Banner(Object& parent, std::string name, std::string text, Paint paint) {
  return ui::Ribbon(parent, std::move(name), std::move(text), paint).Size(430, 92).FontSize(52);
}

ui::Widget Promotion(Object& root, sdk::PromotionPos pos) {
  return PromotionButton(root, "gdBtn", pos).At(ui::kTopRight, -60, -60);
}

ui::Widget VictoryTitle(Object& root) {
  const ui::Widget title = ui::Group(root, "topTitle").At(0, 168);
  // The sign mirrors the two outer stars: -1 gives x -76 turned by 18, and 1 gives x 76 turned by
  // -18. The larger middle star is added separately because it alone throbs.
  for (const float side : {-1.f, 1.f}) {
    ui::Picture(title, "star", ui::Icon("star")).Size(66).At(side * 76, 54).Turn(side * -18);
  }
  Throb(ui::Picture(title, "star", ui::Icon("star")).Size(84).At(0, 58), 1.1f, 0.7f);
  Banner(title, "ribbon", "Victory", Paint::kRed).At(0, -8);
  return title;
}

void AddRewardRows(Object& frame, hud::WinPanel& panel) {
  Object& rows = ui::Row(frame, "rewards", 12).At(0, -92);
  // One tile fills both refs: row takes the object, to be shown and scaled, and amount takes the
  // Text that belongs to the same tile. Both parameters are references because they are the
  // panel's own fields.
  const auto add = [&rows](const char* name, const char* icon, Ref<Object>& row, Ref<Text>& amount) {
    const ui::Widget tile = RewardTile(rows, name, icon).Scale(0).Hidden();
    row = tile;
    amount = tile;
  };
  add("goldText", "gold_pile", panel.goldText, panel.goldAward);
  add("diamondText", "diamond", panel.diamondText, panel.diamondAward);
  add("ExpText", "experience", panel.ExpText, panel.ExpAward);
  add("clipText", "chip", panel.clipText, panel.clipAward);
  // This needs the clipText set by the add call just above. The picture is found by the name
  // "icon" that RewardTile gives it, so the two names have to change together.
  panel.clipImg = ui::Widget(*panel.clipText->Find("icon")).Size(92, 62);
  ui::Picture(*panel.clipText, "chip", ui::Icon("chip")).Size(32).At(ui::kTopRight, -12, -12);
}

void BuildWinPanel(Object& root) {
  auto& panel = root.Add<hud::WinPanel>();
  // The panel keeps half of the tuned bonus and the button's caption prints twice that half.
  // Integer division drops the remainder, so a tuned 301 becomes 150 and the button reads "+300
  // gold".
  panel.awardNumber = ResultTuning()["win_video_gold"].Int() / 2;
  ui::Shade(root);
  ui::Rays(root, "rays", 620).At(0, 150);

  // The frame, the title and the three buttons start at scale 0, so they take their places in the
  // tree but stay invisible until they are scaled up.
  const ui::Widget frame = ui::Frame(root, "BGMess", {600, 372}).At(0, -8).Scale(0);
  panel.BGMess = frame;
  ui::Picture(frame, "hero", Sprite("ui/portraits/hero.png")).Size(170).At(-160, 58);
  ScoreCard(frame, panel, "Kills").At(100, 50);
  AddRewardRows(frame, panel);
  panel.topTitle = VictoryTitle(root).Scale(0);

  Object& buttons = ui::Row(root, "buttons", 16).At(0, -228);
  const std::string bonus = fmt::format("+{} gold", 2 * panel.awardNumber);
  panel.watchVideo = ui::Button(buttons, "watchVideo", "video", bonus, Paint::kPurple).Size(230, 68).Scale(0);
  panel.returnBtn = ui::Button(buttons, "returnBtn", "Collect").Size(210, 68).Scale(0);
  panel.continueBtn = ui::Button(buttons, "continueBtn", "Next target", Paint::kRed).Size(210, 68).Scale(0);
  panel.textMess =
      ui::Ribbon(root, "textMess", "", Paint::kPurple).Size(500, 46).FontSize(24).At(0, -172).Hidden();
  panel.gdBtn = Promotion(root, sdk::PromotionPos::胜利);
}

void AddGunOffer(Object& frame, hud::LostPanel& panel) {
  const ui::Widget offer = ui::Card(frame, "gunsBtn", {270, 236}, "card_red").At(148, -8).Pressable();
  panel.gunsBtn = offer;
  ui::Caption(offer, "pitch", "Need more firepower?").At(-8, 88);
  ui::Rays(offer, "rays", 190).At(0, 10);
  // The gun gets no sprite and the price no number here. Both are kept as refs in the panel for
  // filling in later.
  panel.gun = ui::Picture(offer, "gun").Scale(0.44f).At(0, 12);
  panel.price = ui::Counter(offer, "price", "gold").At(0, -80);
  Throb(ui::Badge(offer, "sale", "-50%", Paint::kGold).At(ui::kTopRight, -4, -6).Turn(-12), 1.12f, 0.5f);
}

void BuildLostPanel(Object& root) {
  auto& panel = root.Add<hud::LostPanel>();
  ui::Shade(root);
  Object& frame = ui::Frame(root, "dialog", {650, 360}).At(0, -2);
  ui::Picture(frame, "clown", Sprite("ui/portraits/clown_j_head.png")).Size(110).At(-226, 74).Turn(8);
  Object& bubble = ui::Card(frame, "bubble", {170, 84}, "bubble").At(-94, 78);
  ui::Label(bubble, "taunt", "Leaving the fair so soon?").Wrap(146, 48).At(0, 8).Printed();
  ScoreCard(frame, panel, "Body shots").At(-146, -51);
  AddGunOffer(frame, panel);

  // The banner is given no position of its own. The place 180 units up is handed to the panel in
  // posLost instead.
  panel.lost = Banner(root, "lost", "Defeat", Paint::kPurple);
  panel.posLost = {0, 180, 0};
  // The offsets add up: the group's -80 and the buttons' -136 put them 216 units below the root's
  // origin.
  Object& buttons = ui::Group(root, "buttons").At(0, -80);
  panel.returnBtn = ui::Button(buttons, "returnBtn", "Back", Paint::kRed).Size(210, 68).At(-120, -136);
  panel.upgradeBtn = ui::Button(buttons, "upgradeBtn", "Upgrade").Size(210, 68).At(120, -136);
  panel.gdBtn = Promotion(root, sdk::PromotionPos::失败);
}

void BuildRelivePanel(Object& root) {
  auto& panel = root.Add<hud::RelivePanel>();
  panel.payDaimondNum = ResultTuning()["revive_diamonds"].Int();
  // Low on the screen: a failed video's tip shows in the band above the dialog, clear of its title.
  Object& frame = ui::Dialog(root, {540, 350}).At(0, -82);
  ui::Rays(frame, "rays", 260).At(0, 40);
  ui::Title(frame, "title", "Get back up?");
  Throb(ui::Picture(frame, "heart", ui::Icon("heart")).Size(150).At(0, 38), 1.1f, 0.5f);
  panel.cuntDownNums = ui::WhiteDigits();
  // The countdown starts on the last picture of the list, so WhiteDigits must not return an empty
  // one.
  panel.cuntDown = ui::Picture(frame, "cuntDown", panel.cuntDownNums.back()).Size(56, 84).At(0, 44);
  ui::Label(frame, "promise", "Return to the fight with full health!").FontSize(20).At(0, -58);

  // Made from the field that the panel holds, so the price on the button and payDaimondNum agree.
  const std::string price = std::to_string(panel.payDaimondNum);
  panel.watchVideo =
      ui::Button(frame, "watchVideo", "video", "Free", Paint::kPurple).Size(215, 72).At(-116, -114);
  panel.spentVideoImg = ui::Art("button", Paint::kGrey);
  panel.payDiamond =
      ui::Button(frame, "payDiamond", "diamond", price, Paint::kGold).Size(215, 72).At(116, -114);
  panel.back = ui::CloseButton(frame, "back");
}

}  // namespace

void RegisterResults() {
  Template::Register("UI/WinPanel", BuildWinPanel);
  Template::Register("UI/LostPanel", BuildLostPanel);
  Template::Register("UI/RelivePanel", BuildRelivePanel);
}

}  // namespace content
