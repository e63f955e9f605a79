/*
 * Opens the smaller panels around the store and presses their buttons, checking what they sell,
 * what they leave alone and where they lead back to.
 */
#include "engine/core/store.h"
#include "menus/store/store_fixture.h"
#include "menus/views/gun_skin_panel.h"
#include "menus/views/role_upgrade.h"

namespace {

using SideViews = StoreFixture;

TEST_F(SideViews, EachClosesByItsOwnButtonAndUpgradesNothing) {
  state.goldNum = 100000;
  for (const Panel panel : {Panel::GunUpgradePanel, Panel::RoleupgradePanel}) {
    Open<menus::SideView>(panel);
    // There is plenty of gold, so an unchanged purse shows that the button does nothing, not that
    // the money was lacking.
    session.Tap("upgradeBtn");
    session.Tap("backBtn");
    EXPECT_FALSE(framework::IsOpen(panel));
  }
  EXPECT_EQ(state.goldNum, 100000);
  EXPECT_EQ(player.level, 1);
}

TEST_F(SideViews, ACardSellsForExactlyItsPrice) {
  Open<menus::SideView>(Panel::TrueGunColumnPagePanel);
  // One gold short is refused; the exact price is accepted and leaves 0.
  state.goldNum = Gun(7).payGold - 1;
  session.Tap("gunGoldBuy");
  EXPECT_FALSE(Gun(7).isHave);
  ++state.goldNum;
  session.Tap("gunGoldBuy");
  EXPECT_TRUE(Gun(7).isHave);
  EXPECT_EQ(state.goldNum, 0);
}

TEST_F(SideViews, TheSkinRingTurnsBothWaysAndKnowsWhatWasWon) {
  // Marks skin 2 as won before the panels open.
  engine::Store::SetInt("gunmaterials10guns2ishave", 1);
  Open<menus::SideView>(Panel::GunUpgradePanel);
  session.Tap("skinBtn");
  auto& ring = *framework::UIManager::mInstance().GetUI<menus::GunSkinPanel>(Panel::GunSkinPanel);
  // The ring has three places. Right counts down and wraps from 0 to 2, left counts up. Had the
  // hurried second tap counted, the first turn would end at 1.
  const struct {
    const char* button;
    int front;
    bool isOwned;
  } turns[] = {{"rightBtn", 2, true},
               {"rightBtn", 1, false},
               {"rightBtn", 0, true},
               {"leftBtn", 1, false},
               {"leftBtn", 2, true}};
  for (const auto& turn : turns) {
    session.Tap(turn.button);
    session.Tap(turn.button);  // too soon to count
    session.Wait(0.3f);
    EXPECT_EQ(ring.gunIndex, turn.front);
    EXPECT_EQ(ring.useBtn->IsActive(), turn.isOwned);
  }
  session.Tap("useBtn");
  EXPECT_TRUE(framework::IsOpen(Panel::GunUpgradePanel));
}

}  // namespace
