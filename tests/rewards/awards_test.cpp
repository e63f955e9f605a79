/*
 * Drives a running game through the award pop-up, the seven-day sign-in and the chest page, and
 * checks what the player owns afterwards. A prize is given or earned, TakeAward dismisses its
 * pop-up, and balances in PlayerState or the Store are compared with expected sums. Prizes given
 * together wait behind one pop-up, so the number of TakeAward calls matters. Clock shifts bring on
 * new days, and Restart shows what survives in the save.
 */
#include <climits>
#include <set>

#include "rewards/awards/box_panel.h"
#include "rewards_test.h"

namespace rewards {
namespace {

using AwardPopUp = RewardsTest;
using SignIn = RewardsTest;

TEST_F(AwardPopUp, ShowsEachKindAndHasStoredItWhenItOpens) {
  using enum data::AwardType;
  // GoldAndDiam pays two currencies from one prize, so it has two rows, one for each stored key.
  const struct {
    Prize prize;
    const char *text, *key;
    int gain;
  } cases[] = {{Prize::Gold(30), "+30", "GoldNum", 30},
               {{BuyDiamond, 7}, "+7", "DiamondNum", 7},
               {{GoldAndDiam, 1}, "+5000", "GoldNum", 5000},
               {{GoldAndDiam, 1}, "+250", "DiamondNum", 250},
               {{M249GunClips, 2, kFirstChip + 1}, "M249 Material!", "curGunClip1", 2},
               {Prize::Gun(11, 9), "Purchase Succeeds", "SaveGunI11IsHave", 1},
               {{None, 9}, "Sorry, no prize this time", "GoldNum", 0}};
  for (const auto& [prize, text, key, gain] : cases) {
    // Earlier rows leave their gains behind, so each row compares a difference, not a total.
    const int before = Store::GetInt(key);
    prize.Give();
    // Read before TakeAward, so the gain must already be stored while the pop-up is still up.
    EXPECT_EQ(Store::GetInt(key) - before, gain) << text;
    EXPECT_TRUE(Shows(text)) << text;
    TakeAward();
    EXPECT_EQ(PlayerState().uiPanels, std::vector{EnumUIType::PanelMain});
  }
}

TEST_F(AwardPopUp, TwoAwardsOfOneStepArePaidInTurn) {
  Prize::Gold(5).Give();
  Prize::Gold(20).Give();
  // The second prize is not paid yet: gold goes from 5 to 25 only as the pop-ups are taken.
  EXPECT_EQ(PlayerState().goldNum, 5);
  TakeAward();
  TakeAward();
  EXPECT_EQ(PlayerState().goldNum, 25);
  EXPECT_FALSE(IsOpen(EnumUIType::AwardPagePanel));
}

// The prizes that wait for the pop-up are kept in the save, which may hold anything: what names no prize is
// left out, and the rest is shown when the game starts, with no picture where the pop-up has none of that
// number.
TEST_F(AwardPopUp, APrizeWaitingInTheSaveIsShownAtTheStart) {
  // Four of the eight entries count: gold rises by 30 + 6 = 36, diamonds by 4, and gun 11 is
  // owned. The unknown kind 99, the amount -5 and the 7 with picture 100 add nothing.
  Store::SetString("waitingPrizes",
                   "2 30 3 -1;junk;99 1 1 -1;2 -5 3 -1;3 7 100 -1;3 4 1 -1;0 6 40 -1;4 0 30 11");
  Store::Flush();
  const int gold = PlayerState().goldNum, diamonds = PlayerState().diamondNum;
  Restart();
  for (int shown = 0; shown < 4; ++shown) TakeAward();
  game->Wait(0.5f);
  EXPECT_FALSE(IsOpen(EnumUIType::AwardPagePanel));
  EXPECT_EQ(PlayerState().goldNum, gold + 36);
  EXPECT_EQ(Store::GetInt("SaveGunI11IsHave"), 1);
  EXPECT_EQ(PlayerState().diamondNum, diamonds + 4);
  EXPECT_TRUE(PlayerState().waitingPrizes.empty());
}

TEST_F(SignIn, PaysOnceADayForAWeek) {
  for (int halfDay = 0; halfDay < 16; ++halfDay) {  // the first day's gift was paid at the start
    Clock::Shift(kOverADay / 2);
    Open(EnumUIType::SevenDaySignInPagePanel);
    while (IsOpen(EnumUIType::SevenDaySignInPagePanel)) Back();
    // Two half-day shifts make one new day: halfDay 0 gives 1, 1 and 2 give 2, 3 gives 3. From
    // halfDay 11 on the count stays at 7.
    EXPECT_EQ(PlayerState().SignDate, std::min(1 + (halfDay + 1) / 2, 7));
  }
  Restart();
  // The totals also show that neither the openings after the seventh day nor the restart paid
  // again.
  EXPECT_EQ(PlayerState().goldNum, 200 + 300);
  EXPECT_EQ(PlayerState().diamondNum, 10 + 50 + 100);
  EXPECT_TRUE(PlayerState()._savePlayers.haveGuns[1].isHave);
  EXPECT_EQ(PlayerState().isShowSevenSign, 2);
}

TEST_F(SignIn, CopesWithAnyStoredDay) {
  // The extremes must end within 1 to 7; adding one to INT_MAX would overflow.
  for (const auto& [stored, after] : {std::pair(INT_MIN, 1), {INT_MAX, 7}}) {
    PlayerState().SignDate = stored;
    Clock::Shift(kOverADay);
    Open(EnumUIType::SevenDaySignInPagePanel);
    while (IsOpen(EnumUIType::SevenDaySignInPagePanel)) Back();
    EXPECT_EQ(PlayerState().SignDate, after);
  }
}

class Chests : public RewardsTest {
 protected:
  BoxPanel& Visit() {
    auto& page = Open<BoxPanel>(EnumUIType::BoxPanel);
    game->Wait(2.3f);
    return page;
  }

  // Sums gold, diamonds and whole experience, so a test can check a chest's payment without
  // knowing which of them it holds.
  static int Wealth() {
    return PlayerState().goldNum + PlayerState().diamondNum +
           static_cast<int>(PlayerState()._savePlayers.curEp);
  }
};

TEST_F(Chests, TheGoldChestGrowsWithAFirstClearAndEmptiesWhenOpened) {
  data::DataManager::SetPassLevelNum(PlayerState().savePassChapterI = 0);
  PlayerState().isCanOpenVipBox = true;
  Visit();
  EXPECT_EQ(PlayerState().ADPos, -10);
  EXPECT_TRUE(Shows("+200"));
  game->Tap("goldBut");
  // The second tap must add nothing: the diamonds below come to 200, not 400.
  game->Tap("goldBut");
  TakeAward();
  game->Tap("backBtn");
  EXPECT_EQ(data::LastPanel(), EnumUIType::TaskPanel);
  EXPECT_EQ(PlayerState().diamondNum, 200);
  // The default of -1 tells a stored zero from a key that was not written.
  EXPECT_EQ(Store::GetInt("BoxPanelWatchVideoDiaNum", -1), 0);
}

TEST_F(Chests, EveryOpenedChestsButtonLooksSpent) {
  PlayerState().BoxPanelWatchVideoDiaNum = 100;
  BoxPanel& page = Visit();
  // Calling the openings directly needs no tap or video, so the first prize's pop-up cannot get in
  // the way of the other chests.
  page.SetWoodBox();
  page.SuccedCallBack();
  page.SetGoleBox();
  EXPECT_EQ(page.woodBox.button->sprite, page.cantClickBtnImg);
  EXPECT_EQ(page.cuprumBox.button->sprite, page.cantClickBtnImg);
  EXPECT_EQ(page.goldBox3.button->sprite, page.cantClickBtnImg);
  EXPECT_EQ(page.woodBox.box->sprite, page.woodBox.openedImg);
}

TEST_F(Chests, AnEmptyGoldChestsButtonLooksSpent) {
  PlayerState().BoxPanelWatchVideoDiaNum = 0;
  PlayerState().isCanOpenVipBox = false;
  BoxPanel& page = Visit();
  EXPECT_EQ(page.goldBox3.button->sprite, page.cantClickBtnImg);
  EXPECT_EQ(page.woodBox.button->sprite, page.canClickBtnImg);
}

TEST_F(Chests, AFailedVideoCanBeTriedAgain) {
  // Noted before the failed try, since the later success must pay this same amount, once.
  const int prize = Visit().cuprumBox.prize.amount;
  game->AnswerVideosWith(sdk::AdPlayResultCode::跳过);
  game->Tap("cuprumBut");
  game->Wait(1);
  EXPECT_TRUE(Shows("Video failed to load!"));
  EXPECT_EQ(Wealth(), 0);
  game->AnswerVideosWith(sdk::AdPlayResultCode::成功);
  game->Tap("cuprumBut");
  TakeAward();
  EXPECT_EQ(Wealth(), prize);
}

// Each prize is shown by a pop-up of its own, in turn, also over the screen that follows, and after a
// restart when the game ended before it could show them.
TEST_F(Chests, EveryOpenedChestPaysOnceAndIsShownHoweverThePageIsLeft) {
  PlayerState()._savePlayers.level = 10;  // so that no level-up takes experience away
  const std::function<void()> waysOut[] = {[&] { Back(); }, [&] { game->Tap("BoxPanel/backBtn"); }, [] {},
                                           [&] { Restart(); }};
  for (const auto& leave : waysOut) {
    PlayerState().BoxPanelWatchVideoDiaNum = 100;
    BoxPanel& page = Visit();
    // A multiset, because two chests may hold equal amounts: a wooden prize of 100 would merge
    // with the gold chest's 100 in a set.
    std::multiset<int> unseen = {page.woodBox.prize.amount, page.cuprumBox.prize.amount, 100};
    // Worked out before any chest is opened and before leave(), since a restart may end the page
    // that the reference names.
    const int expected = Wealth() + page.woodBox.prize.amount + page.cuprumBox.prize.amount + 100;
    page.SetWoodBox();
    page.SuccedCallBack();
    page.SetGoleBox();
    leave();
    // Ends once no pop-up has opened for a second, whichever screen is in front by then.
    while (game->WaitFor([] { return IsOpen(EnumUIType::AwardPagePanel); }, 1)) {
      const auto shown = unseen.find(PlayerState().awardNum);
      // Stops at an amount not expected or shown twice, as erasing end() is undefined. Erasing by
      // iterator removes one entry, not its equals.
      ASSERT_NE(shown, unseen.end()) << PlayerState().awardNum;
      unseen.erase(shown);
      TakeAward();
    }
    game->Wait(1);
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " prizes were paid unseen";
    EXPECT_EQ(Wealth(), expected);
    EXPECT_EQ(PlayerState().BoxPanelWatchVideoDiaNum, 0);
    while (data::LastPanel() != EnumUIType::PanelMain) Back();
  }
}

}  // namespace
}  // namespace rewards
