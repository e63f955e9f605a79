// The award pop-up, the sign-in page and the chests.
#include <fmt/format.h>

#include "content/rewards/reward_parts.h"
#include "rewards/awards/award_page_panel.h"
#include "rewards/awards/box_panel.h"
#include "rewards/awards/sign_in.h"

namespace content {

using namespace engine;
using namespace rewards;

namespace {

// Maps a position in the award page's gunsprite list to a gun id. Position 1 holds the portrait of
// gun 12 and position 14 that of gun 1. Ids 0 to 14 each occur once, so a reordering still
// compiles but shows the wrong guns.
constexpr int kGunIdOfAwardPicture[] = {0, 12, 2, 13, 4, 5, 6, 7, 8, 11, 10, 9, 3, 14, 1};

// Both amounts are literal texts, not read from a Prize, so they do not follow a change of the
// prize itself. The group starts hidden and is returned for the page to show.
ui::Widget AddJackpot(Object& card) {
  const ui::Widget jackpot = ui::Group(card, "goldAndDiamond").At(0, 40).Hidden();
  ui::Picture(jackpot, "gold", RewardArt("gold_2")).At(-85, 0);
  ui::Picture(jackpot, "diamonds", RewardArt("diamonds_2")).At(85, 0);
  ui::Caption(jackpot, "goldAmount", "+5000").FontSize(32).At(-85, -62);
  ui::Caption(jackpot, "diamondAmount", "+250").FontSize(32).At(85, -62);
  return jackpot;
}

// Expects a zero-based day within kSignInDays. Each call appends one entry to getGiftBtns, lights
// and shadows, so the three lists share the day as their index as long as the days are added in
// order, once each.
void AddSignInDay(SevensDaySignInPagePanel& page, SignInEvent& signIn, Object& strip, int day) {
  const Prize& prize = kSignInDays[day].prize;
  // A day stands out in red if it gives a gun, which a gunId of 0 or more marks, or if it is the
  // last one. With seven days that is day 6, captioned "Day 7".
  const bool isSpecial = prize.gunId >= 0 || day == std::ssize(kSignInDays) - 1;
  const ui::Widget cell =
      ui::Card(strip, fmt::format("getGiftBtns[{}]", day), {108, 200}, isSpecial ? "card_red" : "card_dark");
  page.getGiftBtns.push_back(cell);
  signIn.lights.push_back(AddGlow(cell, "light", 130).At(0, 4));
  ui::Heading(cell, "day", fmt::format("Day {}", day + 1)).FontSize(28).At(0, 70);
  ui::Picture(cell, "prize", PrizePicture(prize)).Size(prize.gunId >= 0 ? 116 : 92).At(0, 4);
  ui::Caption(cell, "amount", PrizeCaption(prize)).FontSize(32).At(0, -66);

  // The cover has the full size of the cell and is added after the prize and the amount so that it
  // lies over them. At an alpha of 0.55 they still show through.
  const ui::Widget shadow = ui::Card(cell, "shadow", {108, 200}).Tint(ui::kInk).Alpha(0.55f).Hidden();
  ui::Picture(shadow, "tick", ui::Icon("tick")).Size(72);
  signIn.shadows.push_back(shadow);
}

// Filled by position, and the first five members have the same type, so two swapped strings
// compile without a warning. The pointers are not owned; the callers pass literals.
struct ChestLook {
  const char *art, *title, *boxName, *buttonName, *buttonIcon;
  ui::Paint paint;
  float x;
};

// Builds one column of the chest page. The box and its preview hang on the root, while the title
// and the button hang on the shared buttons group. The same x lines them up because that group
// sits at x 0.
BoxPanel::Chest AddChest(Object& root, Object& buttons, const ChestLook& look) {
  BoxPanel::Chest chest;
  // The art name is the middle of two file names: "wood" gives chest_wood for the closed picture
  // and chest_wood_open for the opened one.
  chest.closedImg = RewardArt(fmt::format("chest_{}", look.art));
  chest.openedImg = RewardArt(fmt::format("chest_{}_open", look.art));
  chest.box = ui::Picture(root, look.boxName, chest.closedImg).At(look.x, 520);  // it drops in from above

  Object& preview = ui::Group(root, "preview").At(look.x, 96).Hidden();
  ui::Rays(preview, "rays", 210);
  chest.award = ui::Picture(preview, "award").Size(104, 90).At(0, 12);
  chest.awardNum = ui::Heading(preview, "awardNum").FontSize(36).At(0, -48);

  ui::Caption(buttons, "title", look.title).FontSize(24).At(look.x, -106);
  chest.button = ui::Button(buttons, look.buttonName, look.buttonIcon, "Open", look.paint).At(look.x, -156);
  return chest;
}

}  // namespace

void BuildAwardPage(Object& root) {
  auto& page = root.Add<AwardPagePanel>();
  Object& card = ui::Dialog(root, {480, 410});
  const auto ray = [&](const char* name, float size) {
    return ui::Picture(card, name, ui::Art("rays"))
        .Size(size)
        .Tint(ui::kGold)
        .Alpha(0.5f)
        .Additive()
        .At(0, 36);
  };
  page.light1 = ray("light1", 330);
  page.light2 = ray("light2", 240);
  AddGlow(card, "glow", 260).Alpha(0.6f).At(0, 36);
  page.titleText = ui::Title(card, "titleText", "Congratulations!");

  // The pop-up hangs a gun 182 units below this point.
  Object& hook = ui::Group(card, "hook").At(0, 218);
  // 218 - 176 puts an ordinary award at height 42 on the card. A gun, 182 below the hook, lands at
  // 36, the centre of the rays and the glow.
  page.awardImg = ui::Picture(hook, "awardImg").At(0, -176);
  page.goldAndDiamond = AddJackpot(card);
  page.awardText = ui::Heading(card, "awardText", "All yours!").FontSize(46).Size(400, 54).At(0, -64);
  Object& sorry = ui::Card(card, "sorry", {380, 230}).At(0, 20).Hidden();
  ui::Picture(sorry, "skull", ui::Icon("skull")).Size(110).At(0, 30);
  ui::Caption(sorry, "apology", "Sorry, no prize this time").At(0, -62);
  page.sorry = sorry;
  page.doneBtn = ui::Button(card, "doneBtn", "OK").At(0, -134);

  page.awardsp = AwardPictures();
  // Filled in the table's order, since the position in gunsprite is what stands for the gun from
  // here on.
  for (const int gunId : kGunIdOfAwardPicture) page.gunsprite.push_back(GunPortrait(gunId));
  page.exp = RewardArt("experience_bag");
  page.DoubleExpImg = RewardArt("double_bag");
}

void BuildSignInPage(Object& root) {
  auto& page = root.Add<SevensDaySignInPagePanel>();
  Object& card = ui::Dialog(root, {900, 390});
  ui::Title(card, "title", "Seven days of gifts");
  page.backBtn = ui::CloseButton(card, "backBtn");
  ui::Label(card, "hint", "Come back every day for the next gift. A missed day loses nothing.").At(0, -132);

  // The strip slides by up to 2500 units. Geared down, that is a nudge, and the whole week stays in view.
  constexpr float kGearing = 60;
  auto& signIn = card.Add<SignInEvent>();
  // The track's scale of 1/60 and the row's scale of 60 cancel out, so the cards keep their size.
  // The row's own movement is still shrunk by the track: 2500 units become about 42. Changing one
  // scale without the other would resize the cards.
  Object& track = ui::Group(card, "track").At(18, 6).Scale(1 / kGearing);
  signIn.SinginAwards = ui::Row(track, "SinginAwards", 5).Scale(kGearing);
  for (int day = 0; day < std::ssize(kSignInDays); ++day)
    AddSignInDay(page, signIn, *signIn.SinginAwards, day);
}

void BuildChestPage(Object& root) {
  using enum ui::Paint;
  auto& page = root.Add<BoxPanel>();
  ui::Backdrop(root, ui::Scenery::kStage);
  // The titles and buttons of all three chests are children of this group, so moving it from its
  // low starting place moves them together.
  Object& buttons = ui::Group(root, "Btns").At(0, -400);
  page.Btns = buttons;
  page.woodBox =
      AddChest(root, buttons, {"wood", "Wooden chest", "woodBox", "woodBut", "gift", kGreen, -275});
  page.cuprumBox =
      AddChest(root, buttons, {"copper", "Copper chest", "cuprumBox", "cuprumBut", "video", kPurple, 0});
  page.goldBox3 = AddChest(root, buttons, {"gold", "Gold chest", "goldBox3", "goldBut", "gift", kGreen, 275});
  ui::Ribbon(root, "title", "Your winnings").Size(420, 72).At(ui::kTop, 0, -48);
  page.backBtn = ui::Button(root, "backBtn", "Next", kRed).Size(150, 60).At(ui::kTopRight, -95, -46);

  page.canClickBtnImg = ui::Art("button", kGreen);
  page.cantClickBtnImg = ui::Art("button", kGrey);
  page.gold = RewardArt("gold_1");
  page.diamond = RewardArt("diamonds_1");
  page.exp = RewardArt("experience_bag");
}

}  // namespace content
