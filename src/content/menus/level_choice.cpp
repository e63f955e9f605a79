// The level choice: the maps in the middle, shortcuts to their left, guns to their right, and the selected
// level and the play button below.
#include "content/menus/menu_parts.h"
#include "content/menus/menus.h"
#include "content/store/store.h"
#include "content/store/store_parts.h"
#include "data/data_manager.h"
#include "hud/tutorial/panel_tutorial.h"
#include "menus/level_choice/choice_level_panel.h"

namespace content {
namespace {

using namespace engine;
using menus::ChoiceLevelPanel;
using ui::Paint;

// Builds the level choice under one root and wires it up by storing the widgets in the fields of a
// ChoiceLevelPanel. BuildLevelChoice adds that panel first, then hands it to one helper after
// another, and each fills its own share of the fields. The saved player and the current gun offers
// are read while building, so that data must be there beforehand. Later steps lean on earlier
// ones: the pages need the discount's caption, and the tutorial steps at the end point at buttons
// that the helpers have made.
constexpr float kMapX = -46, kLeftX = -442, kRightX = 395, kBottomY = -208;

// A red point hangs from its button, so the button's field has to be filled before it is
// dereferenced for the point.
void AddShortcuts(ChoiceLevelPanel& screen, Object& stage) {
  Object& column = ui::Column(stage, "shortcuts", 24).At(kLeftX, -24);
  screen.taskBtn = ShortcutButton(column, "taskBtn", "tasks", "TASKS");
  screen.taskRedPoint = RedPoint(*screen.taskBtn, "taskRedPoint");
  screen.sevensDayBtn = ShortcutButton(column, "sevensDayBtn", "calendar", "SIGN IN");
  screen.turntableBtn = ShortcutButton(column, "turntableBtn", "wheel", "SPIN");
  screen.awardRedPoint = RedPoint(*screen.turntableBtn, "awardRedPoint");

  const ui::Widget gift = ShortcutButton(column, "onLineReward", "gift", "", Paint::kPurple);
  ui::Picture(gift, "video", ui::Icon("video")).Size(24).At(-20, 20);
  // The gift widget goes into both onLineReward and onLineTimeText, so the button and its text
  // field lead to the same object.
  screen.onLineReward = gift;
  screen.onLineTimeText = gift;
  screen.onlineRedPoint = RedPoint(gift, "onlineRedPoint");
  screen.faceBookBtn = ShortcutButton(column, "faceBookBtn", "diamond", "SHARE", Paint::kPurple);
}

// The holder has the card's size and exists so that the sold-out cover can lie beside the card
// instead of inside it.
void AddDiscount(ChoiceLevelPanel& screen, Object& stage) {
  const Vec2 size{156, 128};
  Object& holder = ui::Group(stage, "discount", size).At(kRightX, 134);
  Object& card = ui::Card(holder, "recommendBtn", size, "card_gold").Pressable();
  screen.recommendBtn = card;
  screen.recommendGunImg = ui::Picture(card, "recommendGunImg").Size(140, 80).At(0, 14);
  // Each gun that the hour may offer, so that the screen readied ahead holds the picture it opens with.
  Object& offers = ui::Group(card, "offers").Hidden();
  for (const data::ReconmendGuns& offer : data::PlayerState().reconmendGun)
    ui::Picture(offers, "offer", offer.gunImg).Size(140, 80).At(0, 14);
  screen.recommendGunName = ui::Caption(card, "recommendGunName").FontSize(22).Left().At(-64, -39);
  screen.discountTimeStr = ui::Caption(card, "discountTimeStr").FontSize(20).Right().At(64, -39);
  screen.discountImg = ui::Badge(card, "discountImg", "-50%").Size(54).At(54, 42).Turn(-12);
  // Added after the card and just as large, so once shown it lies over the card and stops the
  // touches that would press it.
  screen.shadowImg = ui::Card(holder, "shadowImg", size).BlocksTouches().Hidden();
  ui::Caption(*screen.shadowImg, "caption", "SOLD OUT").Tint(ui::kMuted).Turn(12);
}

ui::Widget GunSlot(Object& stage, std::string name, int gunId, float y) {
  const ui::Widget slot = ui::Card(stage, std::move(name), {156, 68}).At(kRightX, y).Pressable();
  // A negative id stands for an empty slot: the card is still made and can be pressed, but
  // GunPortrait is not asked for a picture.
  if (gunId >= 0) ui::Picture(slot, "gun", GunPortrait(gunId)).Size(80, 52).At(-32, 1);
  return slot;
}

void AddGuns(ChoiceLevelPanel& screen, Object& stage) {
  const data::SavePlayer& player = data::PlayerState()._savePlayers;
  // Both slots share these two helpers, which keep the name (y 10) above the note (y -12) in the
  // right half of the card.
  const auto name = [](Object& slot, std::string field) {
    return ui::Caption(slot, std::move(field)).FontSize(22).Size(60, 26).At(38, 10);
  };
  const auto note = [](Object& slot, std::string field, std::string text) {
    return ui::Caption(slot, std::move(field), std::move(text)).FontSize(16).Tint(ui::kGreen).At(38, -12);
  };
  screen.upgradeBtn = GunSlot(stage, "upgradeBtn", player.selectGunIs, 32);
  screen.gunNameText = name(*screen.upgradeBtn, "gunNameText");
  note(*screen.upgradeBtn, "note", "UPGRADE");

  screen.upgradeBtn2 = GunSlot(stage, "upgradeBtn2", player.selectGunIs2, -40);
  screen.gunNameText2 = name(*screen.upgradeBtn2, "gunNameText2");
  screen.usingText = note(*screen.upgradeBtn2, "usingText", "");
  // Added whatever selectGunIs2 holds, at the place where GunSlot puts the portrait.
  screen.WenHao = ui::Heading(*screen.upgradeBtn2, "WenHao", "?").At(-32, 0);

  screen.gunsBtn =
      ui::Button(stage, "gunsBtn", "pistol", "GUNS", Paint::kGold).Size(160, 64).At(kRightX, -112);
  screen.gunsRedPoint = RedPoint(*screen.gunsBtn, "gunsRedPoint");
}

// Hidden from the start, because the three mode titles fill the same card as levelTitle, which is
// the one left visible.
ui::Widget ModeTitle(Object& card, std::string name, std::string_view icon, std::string heading,
                     std::string text) {
  const ui::Widget title = ui::Page(card, std::move(name)).Hidden();
  ui::Picture(title, "icon", ui::Icon(icon)).Size(64).At(-296, 1);
  ui::Caption(title, "heading", std::move(heading)).FontSize(36).Printed(ui::kWine).Left().At(-250, 0);
  ui::Label(title, "text", std::move(text)).Wrap(400, 72).Left().At(-76, 1).Printed();
  return title;
}

void AddTitles(ChoiceLevelPanel& screen, Object& stage) {
  Object& card = ui::Card(stage, "titles", {712, 104}, "card").At(kMapX, kBottomY);
  Object& level = ui::Page(card, "levelTitle");
  screen.levelTitle = level;
  // The names run opposite to the arrows: rightBtn shows the left arrow and sits to the left of
  // leftBtn. The map's paging does likewise, where the left arrow calls SetRightDrag.
  screen.rightBtn = ui::IconButton(level, "rightBtn", "arrow_left", Paint::kTeal, 58).At(-308, 0);
  screen.leftBtn = ui::IconButton(level, "leftBtn", "arrow_right", Paint::kTeal, 58).At(-134, 0);
  // Midway between the arrows: (-308 - 134) / 2 = -221. With buttons 58 wide, the gap runs from
  // -279 to -163, which is 116, so a text 108 wide fits.
  screen.curLevel = ui::Caption(level, "curLevel").FontSize(44).Printed(ui::kWine).Size(108, 48).At(-221, 11);
  screen.levelDifficuteText =
      ui::Caption(level, "levelDifficuteText").FontSize(21).Size(108, 24).At(-221, -22).Printed();
  screen.levelMessageText = ui::Label(level, "levelMessageText").Wrap(416, 76).Left().At(-88, 1).Printed();

  screen.awardTitle = ModeTitle(card, "awardTitle", "gold_pile", "GOLD RUSH",
                                "Every kill on the farm pays gold until the clock runs out.");
  screen.endlessTitle =
      ModeTitle(card, "endlessTitle", "infinity", "ENDLESS",
                "Wave after wave, each worse than the last. Stand your ground for experience.");
  screen.snipeTitle = ModeTitle(card, "snipeTitle", "target", "SNIPER",
                                "Climb to a perch and pick off your marks against the clock.");
}

}  // namespace

void BuildLevelChoice(Object& root) {
  auto& screen = root.Add<ChoiceLevelPanel>();
  ui::Backdrop(root, ui::Scenery::kNight);
  // What is placed from the middle goes on this stage of fixed size. The bars, the back button and
  // the pages hang from the root instead, so that they can follow its edges.
  Object& stage = ui::Group(root, "stage", {Canvas::kWidth, Canvas::kHeight});
  AddLevelMaps(screen, stage).At(kMapX, 28);
  AddShortcuts(screen, stage);
  AddDiscount(screen, stage);
  AddGuns(screen, stage);
  AddTitles(screen, stage);
  screen.playgameBtn = ui::Button(stage, "playgameBtn", "PLAY", Paint::kRed)
                           .Size(164, 100)
                           .FontSize(48)
                           .At(kRightX, kBottomY - 2);

  // The level bar and the back button come after the top bar, since they lie on its left end.
  AddTopBar(root);
  AddLevelBar(root).At(ui::kTopLeft, 215, -30);
  screen.backBtn = ui::IconButton(root, "backBtn", "back").At(ui::kTopLeft, 40, -34);
  // Has to follow AddDiscount, whose discountTimeStr is passed on to the discount popup. Coming
  // this late also puts the pages over the stage and the bars.
  AddLevelChoicePages(screen);

  using enum data::TeachEnum;
  screen.step1 = hud::TeachStepFor(开始, *screen.playgameBtn);
  screen.step3 = hud::TeachStepFor(商店, *screen.gunsBtn);
  // AddLevelMaps adds the pages in order, so the front entry is the first district's award ticket.
  // The list must not be empty here.
  screen.step5 = hud::TeachStepFor(奖励关, *screen.awardBtns.front()->awardBtn);
  // IKnow is the GO! button of the award prompt, which exists once AddLevelChoicePages has run.
  screen.step6 = hud::TeachStepFor(开始奖励关, *screen.IKnow);
}

}  // namespace content
