// The gun upgrade view, the skin carousel, the role upgrade view and the two-column page.
#include <fmt/format.h>

#include "content/store/store.h"
#include "content/store/store_parts.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "menus/role/hp_and_ep_show.h"
#include "menus/views/gun_info.h"
#include "menus/views/gun_skin_panel.h"
#include "menus/views/gun_upgrade_panel.h"
#include "menus/views/role_upgrade.h"

namespace content {
namespace {

using namespace engine;
using menus::GunSkinPanel, menus::GunUpgradePanel;
using ui::Paint;

// Uses at, so an id without a saved gun throws instead of creating a record.
const data::SaveGunProperty& Record(int gunId) { return data::PlayerState()._savePlayers.haveGuns.at(gunId); }

// Fills the caller's CostLabel as well as building the button. payImg starts without a picture,
// and paySp offers gold at index 0 and diamonds at index 1. The number is aligned to the left, so
// longer prices grow away from the icon.
ui::Widget CostButton(Object& parent, std::string name, std::string caption, menus::CostLabel& cost) {
  const ui::Widget button = ui::Button(parent, std::move(name), "", Paint::kGold).Size(280, 64);
  ui::Caption(button, "verb", std::move(caption)).FontSize(29).At(-58, 3);
  cost.payImg = ui::Picture(button, "payImg").Size(34).At(22, 3);
  cost.payNum = ui::Caption(button, "payNum").FontSize(29).Left().At(44, 3);
  cost.paySp = {ui::Icon("gold"), ui::Icon("diamond")};
  return button;
}

ui::Widget AddDrum(Object& parent) { return ui::Picture(parent, "drum", "ui/store/drum.svg"); }

GunUpgradePanel::gunInfo Presentation(const Yaml& entry, Object& showcase) {
  const int id = entry["gun"].Int();
  // gunName receives the gun's portrait, not a text. Only the first of the entry's lines is used.
  GunUpgradePanel::gunInfo info{.gunId = id, .gunName = GunPortrait(id), .jieshao = entry["lines"][0].Text()};
  for (const auto& [level, row] : data::ConfigData::Instance().gunConfigData[id].rows) {
    // Each level gets its own finished set of lines, so the figures are fixed when the screen is
    // built. With a damage of 10, 6 projectiles and a magazine of 8, the last line says 480.
    info.gunmess.push_back(
        {level,
         {fmt::format("Head shots do {} times the damage", row.headDamage),
          fmt::format("Projectiles in each shot: {}", row.shrapnelNum),
          fmt::format("Monsters that a shot can hit: {}", row.throughNum),
          fmt::format("Damage in a full magazine: {}", row.damage * row.shrapnelNum * row.bulletMaxNum)}});
  }
  info.gun = AddGunModel(showcase, GunFileName(id), {400, 190});
  Sway(*info.gun);
  return info;
}

GunSkinPanel::GunMaterial SkinRing(Object& showcase, int gunId, const std::vector<Yaml>& furtherSkins) {
  // The places are front, right and left, in that order. The side places lie lower and at a
  // different depth.
  const Vec3 kPlaces[] = {{0, 10, -120}, {300, -70, -10}, {-300, -70, -10}};
  GunSkinPanel::GunMaterial ring{.gunID = gunId, .gun = showcase.AddChild("skins")};
  // The rings of all guns share one showcase, so each starts switched off as a whole.
  ring.gun->SetActive(false);
  const auto add = [&](const std::string& fileName, int gold, int diamonds) {
    const int index = static_cast<int>(ring.guns.size());
    Object& model = AddGunModel(*ring.gun, fileName, {380, 180});
    // The index wraps around the three places, so skin 4 stands where skin 1 does. Only index 0 is
    // shown at full size.
    model.SetLocalPose(kPlaces[index % std::size(kPlaces)], kNoRotation,
                       Vec3(index == 0 ? 1 : GunSkinPanel::kSideScale));
    ring.guns.push_back({.guns = model, .gunMate = index, .goldBuy = gold, .DiamondBuy = diamonds});
  };
  // The gun's own look goes in first at no cost, so index 0 is always the plain gun. A further
  // skin without a gold or diamond price gets 0 for it.
  add(GunFileName(gunId), 0, 0);
  for (const Yaml& skin : furtherSkins)
    add(skin["picture"].Text(), skin.Get("gold", 0), skin.Get("diamonds", 0));
  return ring;
}

void AddRoleLevel(Object& card) {
  auto& level = card.Add<menus::ShowRoleLV>();
  level.lv = ui::Badge(card, "lv", "", Paint::kTeal).FontSize(30).At(-160, 112);
  Object& track = ui::Card(card, "track", {276, 24}, "bar_track").At(16, 112);
  // The track's left edge is at -138, so the strip starts 8 inside it and grows to the right.
  level.ExpStrip = ui::Block(track, "ExpStrip", ui::kBlue).Pivot(ui::kLeft).At(-130, 0);
  // Aligned to the right and ending at -7, while the total starts at 7. Both numbers grow away
  // from the slash, whatever their length.
  level.nowExp = ui::Caption(track, "nowExp").FontSize(18).Right().At(-7, 0);
  ui::Caption(track, "slash", "/").FontSize(18);
  level.totalExp = ui::Caption(track, "totalExp").FontSize(18).Left().At(7, 0);
  ui::Picture(card, "icon", ui::Icon("experience")).Size(40).At(172, 112);
}

// Prints curRoleLV while building, so the caller must set it first. A level of 4 gives the
// headings LV.4 and LV.5.
void AddRoleStats(menus::Roleupgrade& view, Object& card) {
  constexpr float kNowX = 24, kNextX = 112;
  ui::Heading(card, "now", fmt::format("LV.{}", view.curRoleLV)).FontSize(30).At(kNowX, 46);
  // Created before the stats so that it lies behind them, at the height of the health row.
  view.bloodBG = ui::Card(card, "bloodBG", {400, 42}, "well").Hidden();
  view.beforLife = AddStat(card, "beforLife", ui::Icon("heart"), "Health", 0, kNowX);
  view.beforM134 = AddStat(card, "beforM134", ui::Icon("pistol"), "Machine gun", -50, kNowX);
  view.beforRecover = AddStat(card, "beforRecover", ui::Icon("plus"), "Recovery", -100, kNowX);
  // The two locks sit at the card's left edge, 10 below the centres of the machine gun and
  // recovery rows.
  view.skill1 = ui::Picture(card, "skill1", ui::Icon("lock")).Size(20).At(ui::kLeft, 44, -60);
  view.skill2 = ui::Picture(card, "skill2", ui::Icon("lock")).Size(20).At(ui::kLeft, 44, -110);

  // Groups all that concerns the next level, so the whole column can be hidden with one switch.
  Object& next = ui::Group(card, "upInfo");
  ui::Heading(next, "next", fmt::format("LV.{}", view.curRoleLV + 1)).FontSize(30).Left().At(kNextX, 46);
  view.upLife = AddNextStat(next, "upLife", kNextX, 0);
  view.upM134 = AddNextStat(next, "upM134", kNextX, -50);
  view.upRecover = AddNextStat(next, "upRecover", kNextX, -100);
  view.upInfo = next;
}

void AddGunCard(Object& grid, const Yaml& entry) {
  const data::SaveGunProperty& record = Record(entry["gun"].Int());
  Object& card = ui::Card(grid, record.gunName, {430, 178}, "card");
  ui::Picture(card, "portrait", GunPortrait(record.gunId)).Size(220, 110).At(-88, 16);
  ui::Caption(card, "name", record.gunName).FontSize(32).Printed(ui::kWine).At(-88, -56);

  auto& info = card.Add<menus::GunInfo>();
  info.gunId = record.gunId;
  // The gold price comes from the saved record, but the diamond price from the tuning entry.
  info.goldPrice = record.payGold;
  info.diamondPrice = entry["diamonds"].Int();
  // The limit itself is enough: with a limit of 5, level 4 gives false and level 5 gives true.
  info.isUnClockGoldBuy = data::PlayerState()._savePlayers.level >= record.roleLimit;
  const auto button = [&](const char* name, const char* icon, std::string text, Paint paint, float y) {
    return ui::Button(card, name, icon, std::move(text), paint).Size(160, 60).At(115, y);
  };
  // The gold and diamond buttons fit above each other with 6 between them. The lock, USE and the
  // badge sit at the middle height and overlap that pair, so they are alternatives to it and to
  // each other.
  info.gunGoldBuy = button("gunGoldBuy", "gold", std::to_string(info.goldPrice), Paint::kGold, 32);
  info.gunDiamondBuy =
      button("gunDiamondBuy", "diamond", std::to_string(info.diamondPrice), Paint::kTeal, -34);
  info.gunGoldBuyClock =
      button("gunGoldBuyClock", "lock", fmt::format("LV.{}", record.roleLimit), Paint::kGrey, 0);
  info.gunUse = button("gunUse", "pistol", "USE", Paint::kGreen, 0);
  info.equipped = ui::Badge(card, "equipped", "EQUIPPED", Paint::kGreen).Size(112).Turn(10).At(115, 0);
}

}  // namespace

void BuildGunUpgradeView(Object& root) {
  auto& view = root.Add<GunUpgradePanel>();
  // Set before the card is built, because its heading looks up the gun's name by this id.
  view.gunId = StoreTuning()["viewed_gun"].Int();
  view.backBtn = AddScreenFrame(root, ui::Scenery::kStage, "WORKSHOP");
  AddDrum(root).At(-215, -115);
  Object& showcase = AddShowcase(root, {-215, 45}, 400);
  for (const Yaml& entry : StoreTuning()["entries"].Items())
    view.guns.push_back(Presentation(entry, showcase));
  view.effectgame = AddStarBurst(root, "effectgame").At(-215, 45);

  Object& card = ui::Card(root, "card", {400, 360}).At(250, 6);
  ui::Heading(card, "name", Record(view.gunId).gunName).Left().At(-176, 138);
  view.gunNameImg = ui::Picture(card, "gunNameImg").Size(120, 60).At(116, 138);
  view.jieshao = ui::Label(card, "jieshao").FontSize(16).Size(352, 22).Left().At(-176, 98);
  view.gunLV = AddStat(card, "gunLV", ui::Icon("arrow_up"), "Level", 60, 140);
  view.gunDemage = AddStat(card, "gunDemage", ui::Icon("pistol"), "Damage", 26, 140);
  view.gunBulletNum = AddStat(card, "gunBulletNum", "ui/hud/reload.svg", "Magazine", -8, 140);
  ui::Picture(card, "divider", ui::Art("divider")).At(0, -42);
  for (int i = 0; i < GunUpgradePanel::kLines; ++i) {
    // The lines run downwards 25 apart, at -70, -95 and so on, one label for each of kLines.
    view.gunInfos[i] = ui::Label(card, "gunInfos").FontSize(16).Tint(ui::kMuted).At(0, -70 - 25 * i);
  }

  view.changeBtn = ui::Button(root, "changeBtn", "GUN STORE", Paint::kTeal).At(-315, -220);
  view.skinBtn = ui::Button(root, "skinBtn", "SKINS", Paint::kTeal).At(-115, -220);
  view.upgradeBtn = CostButton(root, "upgradeBtn", "UPGRADE", view.cost).At(250, -220);
}

void BuildSkinCarousel(Object& root) {
  auto& view = root.Add<GunSkinPanel>();
  view.gunid = StoreTuning()["viewed_gun"].Int();
  view.backBtn = AddScreenFrame(root, ui::Scenery::kStage, "SKINS");
  AddDrum(root).At(0, -120);
  for (const float x : {-300.f, 300.f}) AddDrum(root).Scale(0.6f).At(x, -116);
  Object& showcase = AddShowcase(root, {0, 25}, 400);
  // The loop counter itself serves as the gun id, so the entries must cover the guns from 0 up
  // without a gap. Only the viewed gun gets further skins, and every other ring holds just the
  // plain gun.
  for (int id = 0; id < StoreTuning()["entries"].Size(); ++id) {
    view.gunmaterials.push_back(
        SkinRing(showcase, id, id == view.gunid ? StoreTuning().ItemsOf("skins") : std::vector<Yaml>()));
  }
  ui::Ribbon(root, "name", Record(view.gunid).gunName).At(0, 164);
  view.leftBtn = ui::IconButton(root, "leftBtn", "arrow_left", Paint::kTeal, 72).At(-210, -218);
  view.rightBtn = ui::IconButton(root, "rightBtn", "arrow_right", Paint::kTeal, 72).At(210, -218);
  // The use and buy buttons share one place, and buy starts hidden. Showing one means hiding the
  // other.
  view.useBtn = ui::Button(root, "useBtn", "USE").Size(280, 64).At(0, -220);
  view.buyBtn = CostButton(root, "buyBtn", "BUY", view.cost).At(0, -220).Hidden();
}

void BuildRoleView(Object& root) {
  auto& view = root.Add<menus::Roleupgrade>();
  // Has to come before AddRoleStats, which prints this level and the next.
  view.curRoleLV = StoreTuning()["viewed_role_level"].Int();
  view.backBtn = AddScreenFrame(root, ui::Scenery::kStage, "HERO");
  ui::Rays(root, "rays", 400).Alpha(0.4f).At(-240, 10);
  AddDrum(root).At(-240, -205);
  // Keeps the hero's model rather than the stage around it, so turning view.role turns him inside
  // a stage that stays still.
  view.role = AddHero(root, 335).At(-240, -186)->Child(0);
  view.efectGameobj = AddStarBurst(root, "efectGameobj").At(-240, 20);
  // The area for sliding covers x from -440 to -40. It is added after the hero and ends before the
  // card, whose left edge is at 10.
  view.slideEventTrigger =
      ui::Group(root, "slideEventTrigger", {400, 440}).At(-240, -40)->Add<framework::SlideEventTrigger>();

  Object& card = ui::Card(root, "card", {430, 320}).At(225, 12);
  AddRoleLevel(card);
  AddRoleStats(view, card);
  view.upgradeBtn = CostButton(root, "upgradeBtn", "UPGRADE", view.cost).At(225, -200);
}

void BuildColumnPage(Object& root) {
  auto& page = root.Add<menus::TrueGunColumnPagePanel>();
  page.backBtn = AddScreenFrame(root, ui::Scenery::kStage, "GUN RACK");
  page.firstColumnBtn = ui::Tab(root, "firstColumnBtn", "FIRST GUN", true).Size(240, 56).At(-223, 160);
  page.secondColumnBtn = ui::Tab(root, "secondColumnBtn", "SECOND GUN", true).Size(240, 56).At(223, 160);
  // Two cards of 430 with 16 between them put the column centres at -223 and 223, right under the
  // two tabs. A change to the card width or the gap must move the tabs too.
  Object& grid = ui::Grid(root, "cards", 2, {16, 10}).At(0, -50);
  for (const Yaml& entry : StoreTuning()["cards"].Items()) AddGunCard(grid, entry);
}

}  // namespace content
