// The panels to which no screen leads.
#include "menus/pages/spare_panels.h"

#include "content/menus/menu_parts.h"
#include "content/menus/menus.h"
#include "content/store/store.h"
#include "content/store/store_parts.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"

namespace content {

using engine::Object;
using ui::Paint;

namespace {

// A negative `gunId` leaves the slot empty.
ui::Widget SlotCard(Object& root, std::string name, std::string title, int gunId) {
  // The card is the parent of all that follows, so the caller can move the finished slot as one
  // piece.
  const ui::Widget card = ui::Card(root, std::move(name), {380, 290}, "card_gold");
  ui::Caption(card, "title", std::move(title)).FontSize(30).At(0, 108);
  // An empty slot has to return here: with a gunId of -1 there is no portrait to choose and no
  // entry in haveGuns to take a name from.
  if (gunId < 0) {
    ui::Heading(card, "empty", "?").FontSize(120).At(0, -10);
    return card;
  }
  ui::Picture(card, "gun", GunPortrait(gunId)).Size(320, 170).At(0, 2);
  // The name is read from the player's own guns, so a gunId that is not negative must be present
  // in haveGuns.
  ui::Heading(card, "name", data::PlayerState()._savePlayers.haveGuns.at(gunId).gunName).At(0, -102);
  return card;
}

}  // namespace

// Shows the two selected guns as they are when the page is built; the cards do not follow a later
// change by themselves.
void BuildGunChoice(Object& root) {
  const data::SavePlayer& player = data::PlayerState()._savePlayers;
  AddScreenFrame(root, ui::Scenery::kStage, "YOUR GUNS").OnClick(data::GoBack);
  auto& slots = root.Add<menus::ChoiseLanPanel>();
  // The cards are 380 wide and centred at -205 and 205, so their inner edges lie at -15 and 15,
  // which leaves a gap of 30.
  slots.gunLan1 = SlotCard(root, "gunLan1", "FIRST GUN", player.selectGunIs).At(-205, 0);
  slots.gunLan2 = SlotCard(root, "gunLan2", "SECOND GUN", player.selectGunIs2).At(205, 0);
  AddBottomBar(root);
}

void BuildFirstPage(Object& root) {
  auto& page = root.Add<menus::FirstPagePanel>();
  ui::Backdrop(root, ui::Scenery::kStage);
  AddHero(root, 380).At(-290, -225);
  AddTopBar(root, "BACKSTAGE");
  page.backBtn = ui::IconButton(root, "backBtn", "back").At(ui::kTopLeft, 40, -34);

  ui::Picture(root, "logo", ui::Art("logo")).Size(330, 190).At(120, 100);
  // The row arranges the shortcuts, so none of them is given a place of its own.
  Object& row = ui::Row(ui::Card(root, "shortcuts", {500, 120}).At(120, -66), "row", 28).At(0, 8);
  page.taskBtn = ShortcutButton(row, "taskBtn", "tasks", "TASKS");
  page.sevensDayBtn = ShortcutButton(row, "sevensDayBtn", "calendar", "SIGN IN");
  page.turntableBtn = ShortcutButton(row, "turntableBtn", "wheel", "SPIN");
  page.gunsBtn = ShortcutButton(row, "gunsBtn", "pistol", "GUNS", Paint::kGold);
  // Its caption starts empty, unlike those of its neighbours, and the same button goes into both
  // onLineReward and onLineTimeText.
  const ui::Widget gift = ShortcutButton(row, "onLineReward", "gift", "", Paint::kPurple);
  page.onLineReward = gift;
  page.onLineTimeText = gift;
  page.playBtn = ui::Button(root, "playBtn", "PLAY", Paint::kRed).Size(250, 84).FontSize(46).At(120, -190);
}

void BuildTextPanel(Object& root) {
  Object& dialog = ui::Dialog(root, {480, 290});
  ui::Title(dialog, "title", "NOTICE");
  ui::Picture(dialog, "icon", ui::Icon("video")).Size(72).At(0, 44);
  ui::Label(dialog, "text", "No video is showing just now.").FontSize(22).At(0, -14);
  // No panel component is added here, so the button carries its own handler, which names the type
  // under which this panel is registered.
  ui::Button(dialog, "backBtn", "OK").At(0, -76).OnClick([] {
    data::CloseAndForget(framework::EnumUIType::TextPanel);
  });
}

}  // namespace content
