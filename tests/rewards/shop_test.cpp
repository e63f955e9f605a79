/*
 * Buys from the shop by pressing its buttons, then checks purse, store and visible labels. OpenTab
 * brings up a tab and Pays presses an offer; a press counts as paid when the award page opens, and
 * that award is taken so the next press reaches the shop again. Restart between presses makes the
 * later checks read what was saved, while a clock shift and one Step let an open shop meet the
 * next day.
 */
#include "content/rewards/rewards.h"
#include "rewards/shop/gold_and_diamond_shop_panel.h"
#include "rewards/tasks/task_manager.h"
#include "rewards_test.h"

namespace rewards {
namespace {

class Shop : public RewardsTest {
 protected:
  void OpenTab(const std::string& tab) {
    Open(EnumUIType::GoldAndDiamondShopPanel);
    game->Tap("GoldAndDiamondShopPanel/" + tab);
  }

  // Presses an offer's button, and closes the pop-up if it pays.
  bool Pays(const std::string& button) {
    // Nothing is waited for after the tap: an award page that opened later would count as a
    // refusal.
    game->Tap(button);
    const bool pays = IsOpen(EnumUIType::AwardPagePanel);
    if (pays) TakeAward();
    return pays;
  }
};

TEST_F(Shop, BagsCostTheirPriceAndTheDoubleBagSellsOnce) {
  PlayerState().diamondNum = 14;
  OpenTab("diamondBtn");
  EXPECT_FALSE(Pays("expBagBtn"));
  EXPECT_TRUE(Shows("Not enough diamonds"));
  Back();
  EXPECT_EQ(PlayerState().diamondNum, 14);

  // 65 buys both bags and leaves nothing, as the zero after the restart shows.
  PlayerState().diamondNum = 65;
  EXPECT_TRUE(Pays("expBagDoubleBtn"));
  EXPECT_TRUE(Pays("expBagBtn"));
  EXPECT_EQ(PlayerState()._savePlayers.curEp, 1500);
  Restart();
  OpenTab("diamondBtn");
  EXPECT_EQ(PlayerState().diamondNum, 0);
  EXPECT_EQ(PlayerState().awardExpDouble, 2);
  EXPECT_FALSE(Shows("Double XP"));
}

// Taken, its button looks spent until the next day.
TEST_F(Shop, TheFreeGiftComesOnceADay) {
  const auto looksSpent = [] {
    const auto& shop = *framework::UIManager::mInstance().GetUI<GoldAndDiamondShopPanel>(
        EnumUIType::GoldAndDiamondShopPanel);
    return shop.freeGiftFace->sprite == shop.freeSpentImg;
  };
  OpenTab("freegiftBtn");
  EXPECT_FALSE(looksSpent());
  EXPECT_TRUE(Pays("btnBuy"));
  Restart();
  OpenTab("freegiftBtn");
  EXPECT_TRUE(looksSpent());
  EXPECT_FALSE(Pays("btnBuy"));
  // The shop stays open over the change of day, so one step has to renew the button.
  Clock::Shift(kOverADay);
  game->Step();
  EXPECT_FALSE(looksSpent());
  EXPECT_TRUE(Pays("btnBuy"));
  // The purse began at zero, so this is two gifts together; the refused press added nothing.
  EXPECT_EQ(PlayerState().goldNum, 3600);
}

TEST_F(Shop, AVideoEntryTakesFivePressesADay) {
  OpenTab("goldBtn");
  // A press without a video pays nothing yet uses up one of the five, so presses 2 to 5 pay and
  // four payments are expected.
  game->AnswerVideosWith(sdk::AdPlayResultCode::无数据);
  EXPECT_FALSE(Pays("goldVideoBtn"));
  game->AnswerVideosWith(sdk::AdPlayResultCode::成功);
  for (int press = 2; press <= 6; ++press) EXPECT_EQ(Pays("goldVideoBtn"), press <= 5);
  EXPECT_EQ(PlayerState().goldNum, 4 * PlayerState().ReturnGetShopNum(data::ItemIdEnum::ShopVideoJinBi));

  Restart();
  OpenTab("goldBtn");
  EXPECT_TRUE(Shows("Back tomorrow"));
  EXPECT_FALSE(Pays("goldVideoBtn"));
  Clock::Shift(kOverADay);
  game->Step();
  EXPECT_FALSE(Shows("Back tomorrow"));
  EXPECT_TRUE(Pays("goldVideoBtn"));
}

TEST_F(Shop, TheVideoPagePaysAndCountsEveryVideo) {
  const engine::Template page("page",
                              [](engine::Object& root) { content::AddVideoGiftPage(root).SetActive(true); });
  page.Instantiate(&framework::UIManager::mInstance().mParent());
  PlayerState().ADPos = -1;
  EXPECT_TRUE(Pays("watchBtn"));
  EXPECT_TRUE(Pays("watchBtn"));
  // Read from the store with no SetSaveData here, so the payments must already be written.
  EXPECT_EQ(Store::GetInt("DiamondNum"), 20);
  EXPECT_EQ(Store::GetInt("curWatchVideoNum"), 2);
  Back();
  EXPECT_FALSE(Shows("Free diamonds"));
}

}  // namespace
}  // namespace rewards
