/*
 * Tests the gun store from selection to purchase, upgrade, chip exchange and equipping. OpenOn
 * chooses the gun and opens the store; the tests then press its buttons and compare the labels,
 * the open panels and the player's guns and purse. Many presses open a panel over the store, which
 * has to be closed before the next press can reach the store's own buttons.
 */
#include <fmt/format.h>

#include "data/config_data.h"
#include "menus/store/gun_store_page_panel.h"
#include "menus/store/store_fixture.h"
#include "playtest/finding.h"
#include "rewards/tasks/task_manager.h"
#include "support/clicks.h"

namespace {

using menus::GunStorePagePanel;

constexpr int kUzi = 7, kAk = 3;

class GunStore : public StoreFixture {
 protected:
  GunStorePagePanel& OpenOn(int gunId) {
    // Set before the panel opens, because the store picks its first gun from this field.
    state.selectGunid = gunId;
    return Open<GunStorePagePanel>(Panel::GunStorePagePanel);
  }
};

TEST_F(GunStore, EveryEntryCanBeTappedAndShowsItsOwnGun) {
  auto& store = OpenOn(18);  // not sold
  ASSERT_EQ(store.guns.size(), 15u);
  // An entry's place in the list is not its gun id: the Uzi, id 7, stands at place 9.
  EXPECT_EQ(store.guns[9]->gunID, kUzi);
  for (int place = 0; const auto& entry : store.guns) {
    const std::string name = fmt::format("guns[{}]", place++);
    EXPECT_TRUE(Clicks(session, name)) << name;
    session.Wait(0.2f);
    EXPECT_EQ(store.curGunName->text, Gun(entry->gunID).gunName);
    // Exactly one model may be in view, that of the entry just tapped.
    for (const auto& other : store.guns) EXPECT_EQ(other->gunModel->IsActive(), other == entry);
  }
}

TEST_F(GunStore, ChargesThePriceShownOnce) {
  // Prices sit on both sides of what the purse holds: 500 gold is just enough, 501 is refused. A
  // halved price is shown with its fraction but charged without it: 151 becomes 75.5 on the label,
  // and 500 - 75 leaves 425.
  const struct {
    int gold, diamonds;
    bool isHalved;
    const char* shown;
    int goldLeft, diamondsLeft;
    bool isGranted;
  } cases[] = {{500, 0, false, "500", 0, 100, true},   {501, 0, false, "501", 500, 100, false},
               {151, 0, true, "75.5", 425, 100, true}, {0, 150, true, "75", 500, 25, true},
               {200, 60, false, "60", 500, 40, true},  {200, 101, false, "101", 500, 100, false}};
  auto& store = OpenOn(kUzi);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    state.goldNum = 500;
    state.diamondNum = 100;
    Gun(kUzi).isHave = false;
    Gun(kUzi).payGold = c.gold;
    Gun(kUzi).payDiamond = c.diamonds;
    Gun(kUzi).isDiscount = c.isHalved;
    // Tapping the entry again makes the store show the price and ownership that were just changed
    // behind its back.
    session.Tap("guns[9]");
    EXPECT_EQ(store.price->text, c.shown);

    session.Tap("BuyBtn");
    EXPECT_EQ(state.goldNum, c.goldLeft);
    EXPECT_EQ(state.diamondNum, c.diamondsLeft);
    EXPECT_EQ(Gun(kUzi).isHave, c.isGranted);
    // Dismiss reports whether the panel was open and also closes it, so the next case starts with
    // the store in front. A sale must open the award, a refusal the notice, and neither both.
    EXPECT_EQ(Dismiss(Panel::AwardPagePanel), c.isGranted);
    EXPECT_EQ(Dismiss(Panel::GoldLackPagePanel), !c.isGranted);
    EXPECT_EQ(state.uiPanels.size(), 1u);
  }
}

TEST_F(GunStore, UpgradesToTheTopAndNoFurther) {
  const auto& levels = data::ConfigData::Instance().gunConfigData[0];
  int expectedGold = state.goldNum = 100000;
  auto& store = OpenOn(0);
  // The gun starts at level 1, so the loop makes Highest() - 1 upgrades, and levels[level] holds
  // the cost of leaving that level.
  for (int level = 1; level < levels.Highest(); ++level) {
    session.Tap("UpgradeBtn");
    expectedGold -= levels[level].costCoin;
    // This press falls within the celebration and must be ignored; the one after the wait closes
    // the page.
    session.Tap("bgBack");
    ASSERT_TRUE(store.upgradePage->IsActive()) << "the celebration cannot be cut short";
    session.Wait(1.3f);
    session.Tap("bgBack");
  }
  // At the top a press does nothing at all, even with an empty purse.
  state.goldNum = expectedGold = 0;
  // Stores the emptied purse, so that the load below does not bring back an older amount.
  state.SetSaveData();
  EXPECT_FALSE(Clicks(session, "UpgradeBtn")) << "no upgrade sound";
  session.Wait(0.2f);
  EXPECT_FALSE(IsOpen(Panel::GoldLackPagePanel));

  state.SetLoadData();
  EXPECT_EQ(Gun(0).gunLevel, levels.Highest());
  EXPECT_EQ(state.goldNum, expectedGold);
  EXPECT_EQ(rewards::TaskManager::instence->curUpgradeGunNum, levels.Highest() - 1)
      << "the press at the top counts for no task";
  EXPECT_FALSE(store.upMessage->IsActive());
}

TEST_F(GunStore, ExchangesAtLeastTheNeededChipsAndEquipsFromTheRoleLevelOn) {
  data::GunsChip& chips = state.mGunsClips[0];
  // One chip short must be refused, one more than needed accepted, so the test is not for an exact
  // match.
  chips.curGunClip = chips.needGunClip - 1;
  auto& store = OpenOn(kAk);
  session.Tap("DuiHaunBtn");
  EXPECT_FALSE(Gun(kAk).isHave);

  chips.curGunClip = chips.needGunClip + 1;
  session.Tap("DuiHaunBtn");
  EXPECT_TRUE(Dismiss(Panel::AwardPagePanel));
  // The role is still below the gun's limit, so the button shows a tip instead of the slot
  // chooser.
  session.Tap("UseBtn");
  EXPECT_TRUE(store.tip->IsActive());
  EXPECT_FALSE(store.gunLan->IsActive());

  // Exactly the required level is enough. The gun goes into the second slot, and the first keeps
  // gun 0.
  player.level = Gun(kAk).roleLimit;
  session.Tap("UseBtn");
  session.Tap("gun2");
  state.SetLoadData();
  EXPECT_TRUE(Gun(kAk).isHave);
  EXPECT_EQ(player.selectGunIs, 0);
  EXPECT_EQ(player.selectGunIs2, kAk);
}

// The key closes what stands over the store first; the next press leaves the store.
TEST_F(GunStore, TheBackKeyClosesTheSlotChooserBeforeTheStore) {
  Gun(kUzi).isHave = true;
  // The highest role level, so no limit keeps the slot chooser from opening.
  player.level = 15;
  auto& store = OpenOn(kUzi);
  session.Tap("UseBtn");
  ASSERT_TRUE(store.gunLan->IsActive());
  session.Back();
  EXPECT_FALSE(store.gunLan->IsActive());
  EXPECT_TRUE(framework::IsOpen(Panel::GunStorePagePanel));
  session.Back();
  EXPECT_FALSE(framework::IsOpen(Panel::GunStorePagePanel));
}

TEST_F(GunStore, TheTutorialLeadsFromBuyToUse) {
  state.isNeedGuide = state.isNext = true;
  state.guireStep = 4;
  // Exactly the price of the gun that the tutorial has the player buy.
  state.goldNum = Gun(kUzi).payGold;
  OpenOn(0);
  EXPECT_TRUE(framework::IsOpen(Panel::PanelTutorial));
  session.Tap("BuyBtn");
  session.Wait(1);
  session.Back();  // closes the award
  session.Until("PanelTutorial", 2);
  session.Tap("UseBtn");
  EXPECT_EQ(state.guireStep, 6);
  // In hand for the next fight, with no slot to choose.
  EXPECT_EQ(player.selectGunIs, kUzi);
  EXPECT_FALSE(playtest::IsShowing("gunLan"));
  EXPECT_FALSE(framework::IsOpen(Panel::PanelTutorial));

  // The hints after the store are still to come, but a gun bought now goes where he chooses.
  ASSERT_TRUE(state.isNeedGuide);
  Gun(kAk).isHave = true;
  player.level = Gun(kAk).roleLimit;
  auto& store = *engine::Object::FindInScene<GunStorePagePanel>();
  // The entry is looked up by gun id, and its distance from the start gives the place used in its
  // control name. The open store's entry has its own isHave, which is set along with the player's.
  const auto ak = std::ranges::find(store.guns, kAk, [](const auto& entry) { return entry->gunID; });
  (*ak)->isHave = true;
  ASSERT_TRUE(Clicks(session, fmt::format("guns[{}]", ak - store.guns.begin())));
  session.Wait(0.2f);
  session.Tap("UseBtn");
  ASSERT_TRUE(store.gunLan->IsActive()) << "the slot chooser";
  session.Tap("gun2");
  EXPECT_EQ(player.selectGunIs, kUzi);
  EXPECT_EQ(player.selectGunIs2, kAk);
}

}  // namespace
