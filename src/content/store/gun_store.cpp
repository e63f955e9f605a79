// The gun store: the list on the left, and on the right the chosen gun above its figures and buttons.
#include <fmt/format.h>

#include <algorithm>

#include "content/store/store_parts.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "framework/effects/life_timers.h"
#include "menus/store/gun_store_page_panel.h"

namespace content {
namespace {

using namespace engine;
using Store = menus::GunStorePagePanel;
using ui::Paint;

constexpr float kDetailsX = 170, kButtonsY = -232;
// The cards are 292 wide and their centres 300 apart, which leaves a gap of 8. The buttons below
// use the same columns.
constexpr float kLeftX = -150, kRightX = 150;  // the two columns of the details

// The value of kind is the index into the table, so it must lie between 0 and 5, and the table
// must follow the order of GameGunType. Kinds 2 and 5 share a skill.
menus::GunSkillType SkillOf(data::GameGunType kind) {
  using enum menus::GunSkillType;
  constexpr menus::GunSkillType kByKind[] = {AutoCollimation, SnipeSkill, ClockBoomSkell,
                                             ICESKILL,        flashShill, ClockBoomSkell};
  return kByKind[static_cast<int>(kind)];
}

// Guns without a chips record get no mark, and item.chipsMark then stays unset.
void AddChipsMark(menus::GunItem& item, Object& tile) {
  const auto& chips = data::PlayerState().mGunsClips;
  const auto record = std::ranges::find(chips, item.gunID, &data::GunsChip::gunId);
  if (record == chips.end()) return;
  const ui::Widget mark = ui::Group(tile, "chipsMark").At(ui::kTopRight, -10, -10);
  ui::Picture(mark, "icon", ui::Icon("chip")).Size(22);
  auto& counter = mark->Add<menus::GunClipsItem>();
  // The counter gets the record's position in mGunsClips, not the gun's id. If gun 7 has the third
  // record, the counter's id is 2, so the list must keep its order while the store is open.
  counter.id = static_cast<int>(record - chips.begin());
  counter.clipNum = ui::Caption(mark, "clipNum").FontSize(17).Right().At(-11, -1);
  item.chipsMark = mark;
}

void AddEntryMarks(menus::GunItem& item, Object& tile) {
  // The tick, lock, discount and chips marks are all created visible, and the tick, discount and
  // chips marks crowd the same corner. Only the highlight starts hidden.
  item.ownedMark = ui::Picture(tile, "ownedMark", ui::Icon("tick")).Size(22).At(ui::kTopRight, -14, -14);
  const ui::Widget lock = ui::Group(tile, "lockMark").At(ui::kTopLeft, 10, -10);
  ui::Picture(lock, "icon", ui::Icon("lock")).Size(22);
  ui::Caption(lock, "level", std::to_string(item.roleLevelLimit)).FontSize(17).Left().At(11, -1);
  item.lockMark = lock;
  item.discountMark =
      ui::Badge(tile, "discountMark", "-50%").Scale(0.66f).Turn(-12).At(ui::kTopRight, -15, -15);
  AddChipsMark(item, tile);
  // Added last so that it is drawn over the tile's other parts. The negative margin lets it reach
  // 9 beyond each edge, 124 x 104 around a tile of 106 x 86.
  item.choiceGunImg = ui::Picture(tile, "choiceGunImg", ui::Art("highlight")).Stretch(-9).Hidden();
}

// The entry's "gun" is looked up in haveGuns with at, which throws if there is no such gun.
// Everything after that uses the gunId stored in the record.
Ref<menus::GunItem> AddEntry(Object& grid, Object& showcase, const Yaml& entry) {
  entry.AllowKeys({"gun", "item", "lines"});
  const data::SaveGunProperty& record = data::PlayerState()._savePlayers.haveGuns.at(entry["gun"].Int());
  // ChildCount is read before the tile is added, so the first tile is named guns[0].
  Object& tile = ui::Card(grid, fmt::format("guns[{}]", grid.ChildCount()), {106, 86}, "card").Pressable();
  auto& item = tile.Add<menus::GunItem>();
  item.gun = tile;
  item.gunID = record.gunId;
  item.gunName = record.gunName;
  item.roleLevelLimit = record.roleLimit;
  item.myGunSkillType = SkillOf(record.mGunType);
  item.gunMaskLevel = data::ConfigData::Instance().gunConfigData[item.gunID].Highest();
  item.itemType = static_cast<data::ItemIdEnum>(entry["item"].Int());
  item.gunMessage = entry["lines"].List<std::string>();
  item.gunImg = GunPortrait(item.gunID);
  item.gunModel = AddGunModel(showcase, GunFileName(item.gunID), {370, 136});
  // The models of all guns stand in the same showcase, so each starts switched off and only the
  // chosen one should be active.
  item.gunModel->SetActive(false);
  Sway(*item.gunModel);

  // Made before the portrait and the name so that it lies behind them.
  item.slotMark = ui::Picture(tile, "slotMark", ui::Art("card_gold")).Stretch();
  ui::Picture(tile, "portrait", item.gunImg).Size(92, 46).At(0, 7);
  ui::Caption(tile, "name", item.gunName).FontSize(19).Printed(ui::kWine).At(0, -21);
  AddEntryMarks(item, tile);
  return item;
}

void AddHeadline(Store& store, Object& details) {
  store.curGunName = ui::Heading(details, "curGunName").FontSize(44).Left().At(-290, 174);
  const ui::Widget stars = ui::Row(details, "stars", 0).Size(130, 26).At(-227, 138);
  // The row is 130 wide, room for five stars of 26. Aligned to the left, a shorter run of stars
  // still starts under the gun's name.
  stars.Get<Layout>().align = ui::kLeft;
  store.stars = AddStars(stars, 26);
  store.starSp = StarPictures();
  // curGunMessages receives the upper label first, so its order is the order on the screen.
  for (const float y : {-8.f, -29.f}) {
    store.curGunMessages.push_back(ui::Label(details, "curGunMessages").FontSize(16).Size(580, 22).At(0, y));
  }
  store.videoBtn = ui::Button(details, "videoBtn", "video", "+10", Paint::kPurple).Size(150, 56).At(218, 172);
  Object& video = *store.videoBtn;
  // Child(0) is the first part that the button's builder creates, so this line depends on that
  // order. The shift makes room for the diamond on its right.
  ui::Widget(video.Child(0)).At(2, 0);
  ui::Picture(video, "prize", ui::Icon("diamond")).Size(32).At(44, 3);
}

void AddLockAndDiscount(Store& store, Object& details) {
  const ui::Widget lock = ui::Picture(details, "lockobj", ui::Icon("lock")).Size(52).At(-254, 82);
  // needLevel is a child of the lock, and discountTime below is a child of the discount group.
  // Hiding either parent hides its text too.
  store.lockobj = lock;
  store.needLevel = ui::Caption(lock, "needLevel").FontSize(24).At(0, -38);

  const ui::Widget notice = ui::Card(details, "roleText", {216, 32}, "plate").At(0, 176);
  ui::Label(notice, "words", "Use from hero level").FontSize(15).At(-14, 0);
  store.roleLeve = ui::Caption(notice, "roleLeve").FontSize(22).Tint(ui::kGold).At(74, 0);
  store.roleText = notice;

  const ui::Widget discount = ui::Group(details, "disCountImg").At(248, 92);
  ui::Badge(discount, "badge", "-50%").Scale(1.2f).Turn(-12);
  ui::Picture(discount, "clock", ui::Icon("clock")).Size(22).At(-29, -50);
  store.discountTime = ui::Caption(discount, "discountTime").FontSize(21).Left().At(-14, -50);
  store.disCountImg = discount;
}

void AddStats(Store& store, Object& details) {
  constexpr float kNowX = 38, kNextX = 88;
  Object& card = ui::Card(details, "stats", {292, 150}).At(kLeftX, -122);
  store.curGunLevel = AddStat(card, "curGunLevel", ui::Icon("arrow_up"), "Level", 48, kNowX).Tint(ui::kGold);
  store.curGunDemager = AddStat(card, "curGunDemager", ui::Icon("pistol"), "Damage", 16, kNowX);
  store.curGunBolliterNum = AddStat(card, "curGunBolliterNum", "ui/hud/reload.svg", "Magazine", -16, kNowX);
  store.curheadShoot = AddStat(card, "curheadShoot", ui::Icon("skull"), "Head shot", -48, kNowX);

  // The figures for the next level share one group, so a single switch removes the column and
  // leaves the current figures alone. The rows use the same heights as the stats beside them, and
  // the title takes the row of the level.
  Object& next = ui::Group(card, "upMessage");
  ui::Caption(next, "title", "NEXT").FontSize(18).Tint(ui::kMuted).Left().At(kNextX, 48);
  store.curupGunDemager = AddNextStat(next, "curupGunDemager", kNextX, 16);
  store.curupGunBolliterNum = AddNextStat(next, "curupGunBolliterNum", kNextX, -16);
  store.curupheadShoot = AddNextStat(next, "curupheadShoot", kNextX, -48);
  store.upMessage = next;
}

void AddSkills(Store& store, Object& details) {
  constexpr struct {
    const char *icon, *name, *effect;
  } kSkills[] = {
      {"hud/twin_pistols", "TWIN PISTOLS", "Draw a second pistol and blaze away with both."},
      {"hud/alarm_bomb", "ALARM BOMB", "Its ringing draws the dead in. Then it goes off."},
      {"hud/ice", "DEEP FREEZE", "An ice bomb chills every monster and slows it down."},
      {"hud/lock_on", "DEAD EYE", "Lock on to the head of every monster in view."},
      {"icons/bolt", "CHAIN LIGHTNING", "One shot leaps from monster to monster."},
  };
  Object& card = ui::Card(details, "skills", {292, 150}, "card_teal").At(kRightX, -122);
  ui::Picture(card, "socket", ui::Art("round", Paint::kPurple)).Size(88).At(-88, 0);
  ui::Caption(card, "title", "SKILL").FontSize(18).Left().At(-34, 50);
  // skillMessage gets one group per entry in this order, so index 2 is DEEP FREEZE. Moving an
  // entry changes what every index behind it shows.
  for (const auto& skill : kSkills) {
    // All groups occupy the same place on the card, so no more than one may be visible at a time.
    Object& message = ui::Group(card, "skillMessage").Hidden();
    ui::Picture(message, "icon", fmt::format("ui/{}.svg", skill.icon)).Size(56).At(-88, 1);
    ui::Heading(message, "name", skill.name).FontSize(29).Left().At(-34, 25);
    ui::Label(message, "effect", skill.effect).FontSize(15).Wrap(166, 62).Align(ui::kTopLeft).At(-34, 6);
    store.skillMessage.emplace_back(message);
  }
}

// A wide button whose caption leaves room for a price on its right.
ui::Widget PriceButton(Object& details, std::string name, std::string caption, Paint paint, float x) {
  // The button's own caption is empty because the verb is placed separately, to the left of the
  // price.
  const ui::Widget button = ui::Button(details, std::move(name), "", paint);
  button.Size(288, 64).At(x, kButtonsY);
  ui::Caption(button, "verb", std::move(caption)).FontSize(29).Left().At(-112, 3);
  return button;
}

// Buy and use share the right column, upgrade and the chips exchange the left. Only buy starts
// visible, and before another button of the same column is shown, its neighbour has to be hidden.
void AddButtons(Store& store, Object& details) {
  Object& buy = PriceButton(details, "BuyBtn", "BUY", Paint::kGreen, kRightX);
  store.goldImg = ui::Picture(buy, "goldImg", ui::Icon("gold")).Size(34).At(-34, 3);
  store.diamondImg = ui::Picture(buy, "diamondImg", ui::Icon("diamond")).Size(34).At(-34, 3);
  store.price = ui::Caption(buy, "price").FontSize(30).Left().At(-12, 3);
  store.oldPrice = AddOldPrice(buy, "oldPrice", 54).At(92, 3);
  store.BuyBtn = buy;

  Object& upgrade = PriceButton(details, "UpgradeBtn", "UPGRADE", Paint::kGold, kLeftX).Hidden();
  store.upgoldImg = ui::Picture(upgrade, "upgoldImg", ui::Icon("gold")).Size(34).At(26, 3);
  store.updiamondImg = ui::Picture(upgrade, "updiamondImg", ui::Icon("diamond")).Size(34).At(26, 3);
  store.upPrice = ui::Caption(upgrade, "upPrice").FontSize(30).Left().At(48, 3);
  store.UpgradeBtn = upgrade;
  store.canUpgrade = ui::Art("button", Paint::kGold);

  store.UseBtn = ui::Button(details, "UseBtn", "USE").Size(288, 64).At(kRightX, kButtonsY).Hidden();
  store.canUse = ui::Art("button", Paint::kGreen);
  // One grey picture serves both buttons when they cannot be used, while the usable states have a
  // colour each.
  store.cantUse = store.cantUpgrade = ui::Art("button", Paint::kGrey);

  Object& exchange = PriceButton(details, "DuiHaunBtn", "CHIPS", Paint::kTeal, kLeftX).Hidden();
  store.DuiHaunImg = ui::Picture(exchange, "DuiHaunImg").Size(72, 40).At(-8, 3);
  store.clipsNumText = ui::Caption(exchange, "clipsNumText").Scale(1.25f).At(76, 3);
  store.DuiHaunBtn = exchange;
  store.canExchange = ui::Icon("gift");

  // Each step names a button, the sibling just before it and their parent. For buy that sibling is
  // the skills card, because AddSkills runs directly before AddButtons. For use it is the upgrade
  // button, so the buttons must be created in this order.
  store.step4 = {data::TeachEnum::购买, buy, details.Child(buy.SiblingIndex() - 1), details};
  store.step5 = {data::TeachEnum::使用, store.UseBtn, upgrade, details};
}

ui::Widget AddNotice(Object& parent, std::string name, std::string text) {
  const ui::Widget notice = ui::Card(parent, std::move(name), {440, 72}, "ticket").Hidden();
  ui::Label(notice, "text", std::move(text)).Printed().Wrap(370, 48);
  // AutoHide takes the notice away again after a life of 2, so code that shows it need not hide
  // it.
  notice->Add<framework::AutoHide>().life = 2;
  return notice;
}

void AddSlotChooser(Store& store, Object& details) {
  Object& chooser = ui::Frame(details, "gunLan", {600, 226}).At(0, -153).Hidden();
  ui::Title(chooser, "title", "CHOOSE A SLOT");
  // Builds one card and writes the button and its picture through the two references, so both
  // slots share a layout. The cards are 240 wide at -128 and 128, with 16 between them.
  const auto slot = [&](int number, float x, Store::Node& button, Store::Picture& picture) {
    Object& card = ui::Card(chooser, fmt::format("gun{}", number), {240, 128}, "card").At(x, -12).Pressable();
    picture = ui::Picture(card, fmt::format("gunLan{}", number)).Size(180, 84).At(0, 12);
    ui::Caption(card, "caption", fmt::format("SLOT {}", number)).Printed(ui::kWine).At(0, -42);
    button = card;
  };
  slot(1, -128, store.gun1, store.gunLan1);
  slot(2, 128, store.gun2, store.gunLan2);
  store.wenHao = "ui/store/question.svg";
  store.gunLan = chooser;
}

void AddUpgradePage(Store& store, Object& root) {
  Object& page = ui::Page(root, "upgradePage").Hidden();
  ui::Shade(page);
  // The frame waits at kUpgradePageAway.x and has to be moved in after the page is shown.
  Object& frame = ui::Frame(page, "upgradePageBG", {660, 410}).At(Store::kUpgradePageAway.x, 0);
  ui::Rays(frame, "rays", 350).At(0, 10);
  ui::Title(frame, "title", "UPGRADED!");
  // The scale sits on the group around the picture, so gunImag can change its own size or scale
  // without losing the 0.72.
  store.gunImag = ui::Picture(ui::Group(frame, "gun").At(0, 32).Scale(0.72f), "gunImag");

  Object& level = ui::Card(frame, "levelTicket", {220, 72}, "ticket_red").At(0, -108);
  ui::Caption(level, "title", "LEVEL").FontSize(36).At(-20, 0);
  store.level = ui::Heading(level, "level").FontSize(48).At(46, 0);
  ui::Label(frame, "hint", "Tap to go on").FontSize(16).At(0, -160);

  store.efffect = AddStarBurst(frame, "efffect").At(0, 30);
  // Added after the frame and stretched over the whole page, so a tap on the frame counts as well
  // as one beside it.
  store.bgBack = ui::TouchArea(page, "bgBack", {0, 0}).Stretch();
  store.upgradePageBG = frame;
  store.upgradePage = page;
}

}  // namespace

// The order of the calls is also the order of drawing. The slot chooser comes after the stats,
// skills and buttons it covers, the notices come after the chooser, and the upgrade page is added
// to the root last, over the grid as well.
void BuildGunStore(Object& root) {
  auto& store = root.Add<Store>();
  store.backBtn = AddScreenFrame(root, ui::Scenery::kStage, "GUN STORE");
  Object& grid = ui::Grid(root, "gunGird", 3, {4, 4}).At(-306, -34);
  Object& details = ui::Group(root, "details").At(kDetailsX, 0);
  // The showcase must exist before the entries are read, since AddEntry puts each gun's model into
  // it.
  Object& showcase = AddShowcase(details, {0, 82}, 330);
  for (const Yaml& entry : StoreTuning()["entries"].Items())
    store.guns.push_back(AddEntry(grid, showcase, entry));

  AddHeadline(store, details);
  AddLockAndDiscount(store, details);
  AddStats(store, details);
  AddSkills(store, details);
  AddButtons(store, details);
  AddSlotChooser(store, details);
  store.gunClickTipText =
      AddNotice(details, "gunClickTipText", "Collect all its chips to get this gun free!").At(0, -150);
  // The tip rests at kTipPlace inside this holder, and the offset cancels that height. With a
  // kTipPlace.y of 50 the holder would stand at -200 and the tip at -150, level with the other
  // notice.
  Object& tipHolder = ui::Group(details, "tipHolder").At(0, -150 - Store::kTipPlace.y);
  store.tip = AddNotice(tipHolder, "tip", "Your hero level is too low for this gun!");
  AddUpgradePage(store, root);
}

}  // namespace content
