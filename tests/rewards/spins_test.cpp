/*
 * Spins the prize board and the wheel behind it, and checks prizes, limits and what a restart
 * keeps. The wheel is reached through the board's wheelBtn, so both work on one save and one
 * clock. Tests steer a result by writing prize ids, chances or randNum into the panel that is
 * open; Restart replaces the game, so references to panels end there, while purse, counts and
 * unpaid prizes have to come back from the save.
 */
#include "rewards/spin/turntable_panel.h"
#include "rewards/tasks/task_manager.h"
#include "rewards_test.h"

namespace rewards {
namespace {

class SpinBoard : public RewardsTest {
 protected:
  TurntablePanel& OpenBoard() { return Open<TurntablePanel>(EnumUIType::TurntablePanel); }
};

TEST_F(SpinBoard, TheFirstFiveSpinsAreFixedAndOnlyThreeADayAreFree) {
  // The fixed prizes in order. Each round ends in a restart, so the place in this order must come
  // from the save.
  for (const int id : {12, 10, 1, 13, 6}) {
    TurntablePanel& board = OpenBoard();
    game->Tap("freeGetBtn");
    game->Tap("backBtn");  // refused in mid-spin
    EXPECT_FALSE(PlayerState().isShopClick);
    Back();  // the key ends the spin at once, on its prize
    EXPECT_TRUE(IsOpen(EnumUIType::AwardPagePanel));
    EXPECT_TRUE(IsOpen(EnumUIType::TurntablePanel));
    TakeAward();
    // Prize ids start at 1 and the array at 0: id 12 is rewards[11]. The check comes before
    // Restart, which ends the board.
    EXPECT_EQ(board.truePoint->Parent(), board.rewards[id - 1].trueReward.Get());
    Restart();
  }
  EXPECT_EQ(PlayerState().diamondNum, 0);  // the third prize paid for the last two spins
  EXPECT_EQ(PlayerState().mGunsClips[0].curGunClip, 2);
  EXPECT_EQ(TaskManager::instence->curFinishLuckAwardNum, 5);
  Clock::Shift(kOverADay);
  OpenBoard();
  EXPECT_EQ(PlayerState().snipFreeDaliyCount, 3);
}

TEST_F(SpinBoard, ASpinThatComesToNothingLeavesTheBoardAndTheShopUsable) {
  TurntablePanel& board = OpenBoard();
  const std::function<void()> failures[] = {
      [&] {
        // A new save's first spin is fixed on id 12, held by rewards[11]. With 99 there no entry
        // has that id, and the wait lets the spin run out without a prize.
        board.rewards[11].id = 99;
        game->Tap("freeGetBtn");
        game->Wait(15);
      },
      [&] {
        game->AnswerVideosWith(sdk::AdPlayResultCode::上限);
        game->Tap("videoGetBtn");
      },
      [&] {
        // Neither a free spin nor diamonds are left. This case stands last because it leaves
        // GoldLackPagePanel open for the check after the loop.
        PlayerState().snipFreeDaliyCount = 0;
        game->Tap("freeGetBtn");
      },
  };
  for (const auto& fail : failures) {
    fail();
    EXPECT_TRUE(board.IsIdle());
    EXPECT_TRUE(PlayerState().isShopClick);
    // A failed spin is not counted, so the next case is again the first spin.
    EXPECT_EQ(PlayerState().snipCount, 0);
  }
  EXPECT_TRUE(IsOpen(EnumUIType::GoldLackPagePanel));
}

class Wheel : public SpinBoard {
 protected:
  TurntableEvent& OpenWheel() {
    TurntablePanel& board = OpenBoard();
    game->Tap("wheelBtn");
    return *board.wheel;
  }
};

TEST_F(Wheel, CountedSpinsKeepTheirLimitsAcrossRestarts) {
  // Each wait is added to the last. The third puts the clock back and is refused; the fourth
  // undoes that, and by the shifts alone 200 - 9999 + 10099 = 300 seconds have passed since the
  // first spin. The sixth is refused although 301 more have passed, because three spins are used
  // up, and a day later they are renewed.
  const struct {
    double wait;
    bool spins;
  } presses[] = {{0, true},   {200, false}, {-9999, false},   {9999 + 100, true},
                 {301, true}, {301, false}, {kOverADay, true}};
  for (const auto& [wait, spins] : presses) {
    Clock::Shift(wait);
    TurntableEvent& wheel = OpenWheel();
    game->Tap("playBtn");
    // Stops the test here, since TakeAward would otherwise wait for a prize that is not coming.
    ASSERT_EQ(wheel.IsTurning(), spins) << wait;
    if (spins) TakeAward();
    Restart();
  }
}

TEST_F(Wheel, RefusesEveryPressWhileItTurnsAndStoresAWonGun) {
  TurntableEvent& wheel = OpenWheel();
  // All the chance lies on index 4, whose sector is at 4 * 60 = 240 degrees.
  wheel.proNum[0].num = {0, 0, 0, 0, 100, 0};
  PlayerState().diamondNum = 6;
  game->Tap("payBtn");
  // If a press below drew again, it would get index 0, and the angle would no longer be 240.
  wheel.proNum[0].num = {100};
  for (const char* button : {"playBtn", "payBtn", "extraBtn", "boardBtn", "backBtn"}) game->Tap(button);
  game->Until("AwardPagePanel");
  EXPECT_NEAR(wheel.turntable->LocalEuler().z, 240, 0.01f);
  EXPECT_EQ(Store::GetInt("SaveGunI11IsHave"), 1);
  // One payment of 3 out of 6: a second payBtn press that counted would leave 0.
  EXPECT_EQ(PlayerState().diamondNum, 3);
  EXPECT_EQ(PlayerState().getAawardCount, 3);
  EXPECT_EQ(PlayerState().watchVideoTurnTableNum, 5);
  EXPECT_FALSE(Store::Has("lastAwardTime"));
}

// The game may end between the payment and the prize: the save holds both or neither.
TEST_F(Wheel, ASpinCutShortByTheGameEndingPaysOutAtTheNextOpening) {
  const std::function<void()> spins[] = {
      [&] { game->Tap("freeGetBtn"); },
      [&] {
        OpenWheel().proNum[0].num = {0, 0, 0, 0, 100, 0};
        PlayerState().diamondNum = 3;
        game->Tap("payBtn");
      },
  };
  for (const auto& spin : spins) {
    OpenBoard();
    spin();
    // Long enough to pay and start turning, too short to reach the prize.
    game->Wait(1);
    Restart();
    ASSERT_FALSE(IsOpen(EnumUIType::AwardPagePanel));
    OpenBoard();
    TakeAward();
    Restart();
  }
  EXPECT_EQ(PlayerState().snipFreeDaliyCount, 2);
  EXPECT_EQ(PlayerState().snipCount, 1);
  // From the board's first fixed prize; the other spin gave the gun.
  EXPECT_EQ(PlayerState().goldNum, 500);
  EXPECT_EQ(PlayerState().diamondNum, 0);
  EXPECT_EQ(Store::GetInt("SaveGunI11IsHave"), 1);
  // A further opening must not pay the same prize twice.
  OpenBoard();
  game->Wait(1);
  EXPECT_FALSE(IsOpen(EnumUIType::AwardPagePanel));
}

TEST_F(Wheel, TheLuckyHourGivesTheSkinnedGunOnceAndThenDiamonds) {
  TurntableEvent& wheel = OpenWheel();
  wheel.randNum = 29;
  for (const int diamonds : {0, 500}) {
    wheel.Start(wheel.WaitTime());
    TakeAward();
    // The first turn gives the gun and leaves the purse at 0; the second, with the gun owned,
    // gives 500.
    EXPECT_EQ(PlayerState().diamondNum, diamonds);
  }
  EXPECT_EQ(Store::GetInt("gunmaterials10guns2ishave"), 1);
}

}  // namespace
}  // namespace rewards
