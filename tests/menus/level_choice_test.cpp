/*
 * Drives the level choice screen with taps, swipes and clock shifts in a running session, and
 * compares what it shows with the player's state. A test sets fields through State(), calls
 * OpenLevelChoice to build the screen for a given progress, acts, and then reads Screen(). State()
 * lasts across reopenings within a test, which is how the tests for things that happen once, or
 * again after a while, work. SetLoadData reads the save back, so a check after it covers what was
 * stored and not just what was in memory.
 */
#include "battle/flow/level_manager.h"
#include "engine/ui/canvas.h"
#include "menus/menus_test.h"
#include "playtest/battle.h"
#include "sdk/receivers/request_receivers.h"
#include "support/clicks.h"

namespace menus {
namespace {

using engine::Canvas;
using engine::Clock;
using framework::IsOpen;

class LevelChoice : public MenusTest {
 protected:
  // Drags sideways in canvas units from a fixed point, then waits for the page to settle before
  // the next input. A positive distance turns to the page before, a negative one to the page
  // after.
  void Swipe(float distance) {
    session.Drag(Canvas::ToScreen({-40, 60}), Canvas::ToScreen({-40 + distance, 60}));
    session.Wait(0.6f);
  }
};

// Level ids count from 0, ten to a page, so progress 24 opens page 3 at place 5 of 10. The last
// page holds eleven levels, 40 to 50, and progress 51 has no level of its own: the selection stays
// at 50, shown as 11/11. The rows sit at the edges where an entry opens: 3 and 4 for the first
// award level, 6 for the sniper, 9 for the first endless level.
TEST_F(LevelChoice, ProgressUnlocksPagesAndEntries) {
  const struct {
    int unlocked, page, selected, awards, endless;
    bool sniper;
    const char* place;
  } cases[] = {{0, 1, 0, 0, 0, false, "1/10"},  {3, 1, 3, 0, 0, false, "4/10"},
               {4, 1, 4, 1, 0, false, "5/10"},  {6, 1, 6, 1, 0, true, "7/10"},
               {9, 1, 9, 1, 1, true, "10/10"},  {24, 3, 24, 3, 2, true, "5/10"},
               {51, 5, 50, 5, 5, true, "11/11"}};
  const auto isOpen = [](const auto& entry) { return entry->isUnlock; };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.unlocked);
    OpenLevelChoice(each.unlocked);
    EXPECT_EQ(Screen().pageID, each.page);
    EXPECT_EQ(Screen().curLevelID, each.selected);
    EXPECT_EQ(std::ranges::count_if(Screen().awardBtns, isOpen), each.awards);
    EXPECT_EQ(std::ranges::count_if(Screen().endlessBtns, isOpen), each.endless);
    EXPECT_EQ(Screen().snipeBtns[0]->isUnclock, each.sniper);
    EXPECT_TRUE(Shows(each.place));
  }
}

TEST_F(LevelChoice, TheSelectionNeverPassesTheProgress) {
  OpenLevelChoice(12);
  // Both this step and the tap on level13 push upwards from 12, the furthest level reached, and
  // neither may move the selection.
  session.Tap("leftBtn");
  session.Tap("level13");
  EXPECT_EQ(Screen().curLevelID, 12);
  // The right button steps down: 12, 11, 10, and the third press stays at 10, the first level of
  // page 2.
  for (int press = 0; press < 3; ++press) session.Tap("rightBtn");
  EXPECT_EQ(Screen().curLevelID, 10) << "the step buttons stay on the page";

  session.Tap("awardBtns[1]");
  EXPECT_TRUE(Shows("12Level Get Into!"));
  // Turning back to page 1 selects 9, the highest level there, since the whole page is unlocked.
  Swipe(200);
  EXPECT_EQ(Screen().curLevelID, 9);
  session.Tap("level1");
  EXPECT_EQ(State().awardgoldNum, battle::LevelManager::instance->levelInfors[1].reward.gold);

  // Two turns lead from page 1 to page 3, where nothing is unlocked yet, so the selection falls
  // back to the progress, 12.
  Swipe(-200);
  Swipe(-200);
  EXPECT_EQ(Screen().pageID, 3);
  EXPECT_EQ(Screen().curLevelID, 12);
}

TEST_F(LevelChoice, TicketsPageTurnsAndTheSniperPagesClick) {
  OpenLevelChoice(51);
  // With no diamonds the purchase must fail, which brings up the GoldLackPagePanel that the list
  // closes later.
  State().diamondNum = 0;
  // The order matters, as a control can be pressed only once the one before has revealed it. The
  // rifle's offer is declined, opened again and accepted without the means; closing the notice
  // uncovers the offer, which is declined once more.
  for (const char* control : {"PageBtns[4]", "awardBtns[4]", "endlessBtns[4]", "snipeBtns[4]", "snipeGunM12",
                              "noBuyBtn", "snipeGunM12", "yesBuyBtn", "GoldLackPagePanel/backBtn", "noBuyBtn",
                              "SnipePanel/closeBtn", "previousPageBtn"}) {
    EXPECT_TRUE(Clicks(session, control)) << control;
    session.Wait(0.6f);
  }
  EXPECT_EQ(Screen().pageID, 4);
}

TEST_F(LevelChoice, TheRatePageShowsOnce) {
  OpenLevelChoice(5);
  EXPECT_TRUE(Screen().praisepage->IsActive());
  session.Back();
  EXPECT_FALSE(Screen().praisepage->IsActive());
  EXPECT_TRUE(IsOpen(Panel::ChoiceLevelPanel));
  OpenLevelChoice(10);
  EXPECT_FALSE(Screen().praisepage->IsActive());
}

TEST_F(LevelChoice, OnlyFeedbackLeavesTheRatePageOpen) {
  const struct {
    const char *button, *notice;
    bool staysOpen;
  } cases[] = {{"praisepage/backBtn", nullptr, false},
               {"opinionBtn", "Feedback is not available offline.", true},
               {"praiseBtn", "The store page is not available offline.", false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.button);
    // Clears the mark that the page has been shown, or it would open for the first case alone.
    State().isShowPrase = false;
    OpenLevelChoice(5);
    session.Tap(each.button);
    EXPECT_EQ(Screen().praisepage->IsActive(), each.staysOpen);
    EXPECT_TRUE(!each.notice || Shows(each.notice));
  }
  // Loading the save shows that the mark was stored, so the page stays away after a restart too.
  State().SetLoadData();
  EXPECT_TRUE(State().isShowPrase);
}

TEST_F(LevelChoice, ACompletedSharePaysOnce) {
  OpenLevelChoice(1);
  const int diamonds = State().diamondNum;
  session.Tap("faceBookBtn");  // offline, every share is refused
  EXPECT_EQ(State().diamondNum, diamonds);
  EXPECT_TRUE(Screen().faceBookBtn->IsActive());

  session.Wait(1);
  // Starts a share directly, which leaves a receiver in the scene whose callback the test can
  // answer itself.
  Screen().SetFaceBookShare();
  // The callback is copied out, so the second answer does not depend on the receiver still being
  // there. Two answers must pay 30 diamonds, not 60.
  const auto answer = engine::Object::FindInScene<sdk::OnShareResult>()->callback;
  answer(true);
  answer(true);
  State().SetLoadData();
  OpenLevelChoice(1);
  EXPECT_EQ(State().diamondNum, diamonds + 30);
  EXPECT_FALSE(Screen().faceBookBtn->IsActive());
}

TEST_F(LevelChoice, TheWinThatUnlocksTheSniperAnnouncesIt) {
  OpenLevelChoice(5);
  // Level 5 is the last before the sniper entry opens at progress 6. The win is staged by opening
  // its panel inside the fight.
  playtest::EnterLevel(session, 5);
  framework::OpenUI(Panel::WinPanel);
  session.Wait(2);
  OpenLevelChoice(6);
  EXPECT_TRUE(Screen().snipeLevelModelTip->IsActiveInScene());
}

TEST_F(LevelChoice, ALostLevelAnnouncesNoEntry) {
  // The announcement is pending for both visits. At progress 8 the level just played, 8, is not
  // yet passed, so nothing is said; at 9 it is, and the endless entry has opened.
  State().isShowNewEndlessLevelImg = true;
  State().curSelectChapterI = 8;
  for (const int unlocked : {8, 9}) {
    OpenLevelChoice(unlocked);
    EXPECT_EQ(Screen().EndlessLevelModelTip->IsActiveInScene(), unlocked == 9);
  }
}

TEST_F(LevelChoice, TheAwardLevelsVideoPaysAndStartsTheCoolDown) {
  OpenLevelChoice(4);
  // Taken before both videos, so the sum of 600 also shows that the failed one paid nothing.
  const int gold = State().goldNum;
  session.Tap("awardBtns[0]");
  session.Tap("playgameBtn");
  session.AnswerVideosWith(sdk::AdPlayResultCode::无数据);
  session.Tap("videoPass");
  EXPECT_TRUE(Shows("Video failed to load!"));
  session.AnswerVideosWith(sdk::AdPlayResultCode::成功);
  session.Tap("videoPass");
  EXPECT_EQ(State().goldNum, gold + 600);
  session.Back();

  // The shifts add up: after 230 seconds the level is still closed, after 241 it opens again.
  for (const auto& [seconds, opens] : {std::pair{230, false}, {11, true}}) {
    Clock::Shift(seconds);
    session.Tap("playgameBtn");
    EXPECT_EQ(Screen().awardTip->IsActive(), opens);
  }
}

TEST_F(LevelChoice, TheSniperSeriesStartsOverAfterAnHour) {
  OpenLevelChoice(7);
  State().snipeLevelId = 3;
  State().lastPlaySnipelevel = data::NowStamp();
  // Minutes first, then the expected level id. The shifts add up to 59 and then 61 minutes, so the
  // second tap falls past the hour and the series goes back from 59 to its start at 57.
  for (const auto& [minutes, level] : {std::pair{59, 59}, {2, 57}}) {
    Clock::Shift(minutes * 60);
    session.Tap("snipeBtns[0]");
    EXPECT_EQ(Screen().curLevelID, level);
    session.Back();
  }
  session.Tap("PageBtns[0]");
  EXPECT_EQ(Screen().curLevelID, 0) << "the page's ticket leads back to the numbered levels";
}

TEST_F(LevelChoice, ASniperRifleIsPaidForOnce) {
  OpenLevelChoice(7);
  // A reference into the player's guns, so isHave below reads the state after the purchase.
  const data::SaveGunProperty& rifle = State()._savePlayers.haveGuns[ChoiceLevelPanel::kM12Id];
  State().diamondNum = rifle.payDiamond - 1;
  for (const char* button : {"snipeBtns[0]", "snipeGunM12", "yesBuyBtn"}) session.Tap(button);
  EXPECT_TRUE(IsOpen(Panel::GoldLackPagePanel));
  session.Back();

  // One diamond more makes exactly the price, which must be enough and leave 0.
  ++State().diamondNum;
  session.Tap("yesBuyBtn");
  EXPECT_TRUE(rifle.isHave);
  EXPECT_EQ(State().diamondNum, 0);
  session.Back();
  session.Tap("snipeGunM12");
  EXPECT_FALSE(Screen().snipeBuyPanel->IsActive());
}

TEST_F(LevelChoice, TheOnlineGiftSeriesGoesOnAcrossRestarts) {
  OpenLevelChoice(1);
  session.Tap("onLineReward");
  EXPECT_FALSE(IsOpen(Panel::AwardPagePanel)) << "not before its time";
  // Makes the gift due at once, takes it and notes its amount before the screen is reopened. The
  // experience is set back to 0 so that no level-up page covers the next tap, and
  // GetLastOnlineTime stands in for a restart.
  const auto claim = [this](bool isRestarted) {
    State().onLineTime = 0;
    session.Tap("onLineReward");
    const int amount = State().awardNum;
    State()._savePlayers.curEp = 0;
    if (isRestarted) State().GetLastOnlineTime();
    OpenLevelChoice(1);
    return amount;
  };
  EXPECT_EQ(claim(true), 300);
  EXPECT_EQ(claim(true), 400) << "after a restart, the next gift of the series";
  EXPECT_EQ(claim(true), 25);
  EXPECT_FALSE(Screen().onLineReward->IsActive()) << "the last gift's time was stored";
  // More than a day later the series is on offer again.
  Clock::Shift(25 * 3600);
  OpenLevelChoice(1);
  EXPECT_TRUE(Screen().onLineReward->IsActive());
}

TEST_F(LevelChoice, TheVideoGiftPageComesOnlyWhileNothingCoversTheScreen) {
  // Each online gift is a video, and the publisher plays only ten a day.
  const struct {
    const char* button;
    Panel over;
    int visits;
  } covers[] = {{"onLineReward", Panel::AwardPagePanel, 10},
                {"sevensDayBtn", Panel::SevenDaySignInPagePanel, 20}};
  for (const auto& [button, over, visits] : covers) {
    // The page comes by chance, so it must stay away on every covered visit but needs to appear on
    // just one open visit. Both wait equally long, so the open visits also prove that the wait is
    // long enough.
    bool hasShown = false;
    for (int visit = 0; visit < visits; ++visit) {
      State().onLineTime = 0;
      State().OnlineAwardCount = 1;  // the gold, which brings no level-up page
      OpenLevelChoice(1, true);
      session.Tap(button);
      ASSERT_TRUE(IsOpen(over)) << button;
      session.Wait(2.5f);
      EXPECT_FALSE(Screen().videoPage->IsActive()) << "under " << button;
      session.Back();
      EXPECT_FALSE(IsOpen(over)) << "one press closes the page in front";

      OpenLevelChoice(1, true);
      session.Wait(2.5f);
      hasShown |= Screen().videoPage->IsActive();
    }
    EXPECT_TRUE(hasShown) << "and it does come over the screen alone";
  }
}

TEST_F(LevelChoice, TheDiscountSettlesOnAGunThatIsNotOwned) {
  auto& guns = State()._savePlayers.haveGuns;
  const int wanted = State().reconmendGun.back().gunId;
  // Every offered gun but the last is marked as owned, which leaves the draw a single valid
  // result.
  for (const auto& offer : State().reconmendGun) guns[offer.gunId].isHave = offer.gunId != wanted;
  State().SetRecommendGun();
  for (int hour = 0; hour < 2; ++hour) {  // the second draw has no other gun to find
    OpenLevelChoice(1);
    EXPECT_EQ(Screen().recommendPage->gunID, wanted);
    EXPECT_TRUE(guns[wanted].isDiscount);
    Clock::Shift(3601);
  }
  // The gun is now obtained while its offer is on screen, and the offer must be covered without
  // reopening the screen.
  guns[wanted].isHave = true;
  session.Wait(0.2f);
  EXPECT_TRUE(Screen().shadowImg->IsActive());
}

}  // namespace
}  // namespace menus
