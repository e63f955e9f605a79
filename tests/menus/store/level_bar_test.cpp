/*
 * Feeds experience to the level bar and watches it raise the level, pay gold and open the level-up
 * page. The bar works over time, so each test sets player.curEp and then waits; curEp shrinks by
 * the cost of each level gained.
 */
#include "content/store/store.h"
#include "data/config_data.h"
#include "menus/role/upgrade_panel.h"
#include "menus/store/gun_store_page_panel.h"
#include "menus/store/store_fixture.h"

namespace {

class LevelBar : public StoreFixture {
 protected:
  // Shows the bar alone, without a screen around it.
  LevelBar() { Show(content::AddLevelBar); }

  // The experience it takes to leave the given level.
  static float Needed(int level) { return data::ConfigData::Instance().roleConfigData[0][level].ep; }
};

TEST_F(LevelBar, NeverShowsMoreThanWasGatheredAndWaitsWhenTold) {
  state.isShowExpup = false;
  // One point short of level 2, so the bar may fill but not level up.
  player.curEp = Needed(1) - 1;
  session.Wait(1);
  EXPECT_EQ(player.lastEp, 0);

  state.isShowExpup = true;
  session.Wait(1);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.lastEp, Needed(1) - 1);
}

TEST_F(LevelBar, PaysEachLevelOnceAndLeadsToTheNewGun) {
  state.goldNum = 0;
  // Enough for four levels and 7 points over: the role goes from 1 to 5, the 7 remain, and four
  // payments of 100 make 400.
  player.curEp = Needed(1) + Needed(2) + Needed(3) + Needed(4) + 7;
  session.Wait(4);
  EXPECT_EQ(player.level, 5);
  EXPECT_EQ(player.curEp, 7);
  EXPECT_EQ(state.goldNum, 400);
  EXPECT_EQ(state.uiPanels, std::vector{Panel::UpdratePanel});

  session.Tap("goBtn");
  EXPECT_EQ(state.uiPanels, std::vector{Panel::GunStorePagePanel});
  EXPECT_EQ(menus::GunStorePagePanel::instance->curGunItem->roleLevelLimit, 5);

  player.curEp = Needed(5) + Needed(6);  // two more levels, over the open store
  session.Wait(3);
  // The page lies over the open store here, and the store must not be listed twice.
  session.Tap("goBtn");
  EXPECT_EQ(state.uiPanels, std::vector{Panel::GunStorePagePanel});
  EXPECT_EQ(menus::GunStorePagePanel::instance->curGunItem->roleLevelLimit, 7);

  data::OpenAndRemember(Panel::GoldAndDiamondShopPanel);
  player.curEp = Needed(7);
  session.Wait(3);
  session.Tap("goBtn");
  // Opened from the shop, the store leads back to the shop.
  session.Back();
  EXPECT_EQ(state.uiPanels, std::vector{Panel::GoldAndDiamondShopPanel});
}

TEST_F(LevelBar, TheLevelUpPageShowsItsPrizeWhenFirstDrawn) {
  player.curEp = Needed(1) + Needed(2) + Needed(3) + Needed(4);
  for (const int level : {2, 3, 4, 5}) {
    // It opens in the middle of a step, which is drawn before the page starts.
    ASSERT_TRUE(session.WaitFor([] { return framework::IsOpen(Panel::UpdratePanel); }, 3));
    const auto& page = *framework::UIManager::mInstance().GetUI<menus::UpgradePanel>(Panel::UpdratePanel);
    EXPECT_EQ(page.Lv->text, fmt::format("Lv.{}", level));
    EXPECT_FALSE(page.tip->text.empty());
    EXPECT_EQ(page.gride->ChildCount(), 1);
    session.Tap("backBtn");
  }
}

TEST_F(LevelBar, StopsAtTheTopLevel) {
  player.level = 14;
  player.curEp = 5000;
  session.Wait(6);
  EXPECT_EQ(player.level, 15);
  // Just the step from 14 to 15 is paid for; the rest stays unspent.
  EXPECT_EQ(player.curEp, 5000 - Needed(14));
}

}  // namespace
