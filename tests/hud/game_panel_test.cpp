/*
 * Enters levels through the InBattle fixture, acts on the battle screen by touch, key or direct
 * call, and reads the result back from the game's singletons and from what the widgets show. Many
 * changes need steps of the session before they can be read, so waits stand between act and check.
 * The countdown tests start ShowcCuntDown themselves with a time of 0 or 1, so that a level runs
 * out at once.
 */
#include "battle/flow/game_manager.h"
#include "engine/core/store.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "hud/cut_time_show.h"
#include "hud/screen_fixture.h"
#include "hud/skill_slider.h"
#include "rewards/tasks/task_manager.h"
#include "support/clicks.h"

namespace hud {
namespace {

using namespace battle;
using namespace engine;
using data::PlayerState;
using framework::EnumUIType;

constexpr int kGoldPigLevel = 51, kSniperLevel = 57;

TEST_F(InBattle, HeldFireRepeatsUntilTheFingerLifts) {
  Enter(kPlainLevel);
  WaitForIdleGun();
  const int full = GunController().curBulletNum;
  const Vec2 button = ScreenBox(*Screen().FightBtn).Center();
  Input::FeedFingerDown(1, button);
  session.Wait(1);
  EXPECT_NEAR(Screen().comboAttackCnt, 30, 1);
  // At least two bullets must be gone, which tells a repeating gun from one that fired once when
  // the finger came down.
  EXPECT_LT(GunController().curBulletNum, full - 1);

  Input::FeedFingerUp(1, button);
  session.Wait(0.5f);
  EXPECT_EQ(Screen().comboAttackCnt, 0);
  session.Tap("ChangeBullit");
  EXPECT_TRUE(session.WaitFor([&] { return GunController().curBulletNum == full; }, 5));
}

TEST_F(InBattle, TheChangeButtonSwapsTheTwoGunsAndTheirSkillPictures) {
  constexpr int kLauncher = 17;
  // The second gun goes into the save before the level is entered, so that the battle starts with
  // two guns to swap. The first tap then brings gun 17 with picture 0, the second gun 0 with
  // picture 1.
  PlayerState()._savePlayers.selectGunIs2 = kLauncher;
  Enter(kPlainLevel);
  for (const auto& [gun, picture] : {std::pair(kLauncher, 0), std::pair(0, 1)}) {
    WaitForIdleGun();
    session.Tap("changeGunBtn");
    WaitForIdleGun();
    EXPECT_EQ(HeldGun()->gunData.id, gun);
    EXPECT_EQ(GunController().curBulletNum, HeldGun()->gunData.bulletMaxNum);
    EXPECT_EQ(Screen().skillImg->sprite, Screen().skillSprit[picture]);
  }
}

TEST_F(InBattle, KeysChooseGunsOnlyInTheEditor) {
  Enter(kPlainLevel);
  WaitForIdleGun();
  Press(Key::kF3);
  EXPECT_EQ(GunController().curGunI, 0);
  Device::SetEditor(true);
  Press(Key::kF3);
  EXPECT_EQ(GunController().curGunI, 12);
}

TEST_F(InBattle, QuickTurnsTurnTheViewAndBack) {
  Enter(kPlainLevel);
  const auto yaw = [] { return CameraManager::instance->object().EulerAngles().y; };
  const float ahead = yaw();
  session.Tap("turnRight");
  session.Wait(2);
  EXPECT_GT(DeltaAngle(ahead, yaw()), 30);
  session.Tap("turnLeft");
  session.Wait(2);
  EXPECT_NEAR(DeltaAngle(ahead, yaw()), 0, 2);
}

TEST_F(InBattle, ScoreBoardsShowTheirDigitsAndGo) {
  Enter(kPlainLevel);
  Screen().CreatHeadKill(1200);
  Screen().CreatHeadKill(350);
  const Ref<Object> board =
      Screen().CreatThing(Screen().nomoreKill, Screen().nomoreKillStartVet, kOne, true, 40);
  Screen().SetCreatGetDoldNum(kZero, Player::instance->object());
  session.Wait(0.5f);
  // The second score takes the place of the first: three images are the digits of 350 alone, where
  // 1200 would leave four and both together seven.
  EXPECT_EQ(Screen().headKillObj->GetAllInChildren<Image>().size(), 3u);
  EXPECT_EQ(board->GetAllInChildren<Image>().size(), 2u);
  session.Wait(2);
  EXPECT_FALSE(Screen().headKillObj->IsActive());
  EXPECT_FALSE(board->IsActive());
}

TEST_F(InBattle, AGoldPigLevelPaysForEachKillByItsPage) {
  Enter(kGoldPigLevel);
  PlayerState().curPageNum = 3;
  const int gold = PlayerState().goldNum;
  for (int kill = 0; kill < 7; ++kill) Screen().ShowScoreAndHead(kill < 3, true);
  Screen().CutTimeShow->Get<CutTimeShow>()->ShowcCuntDown(0);
  session.Until("WinPanel", 2);
  // All seven kills pay 20 on page 3, whichever way their first argument went, which makes 140.
  EXPECT_EQ(PlayerState().goldNum, gold + 7 * 20);
  session.Wait(2.1f);
  session.Tap("returnBtn");
  session.Until("TaskPanel");
}

TEST_F(InBattle, TheMagazineShowsItsDigitsInOrderOrTheEndlessSign) {
  Enter(kPlainLevel);
  // 899 is the highest count here drawn in digits; at 900 the endless sign takes over and no digit
  // may be left from the 120 before it.
  const std::pair<int, std::string> cases[] = {{7, "7"}, {120, "120"}, {900, ""}, {899, "899"}, {0, "0"}};
  for (const auto& [count, expected] : cases) {
    Screen().SetBulletNum(count);
    std::string shown;
    for (const auto& digit : Screen().bulletNumTran->GetAllInChildren<Image>()) {
      // A digit's sprite stands in bulletSprite at the index of its own value, so the index turns
      // the picture back into a number and 120 reads as 1, 2, 0.
      shown += std::to_string(std::ranges::find(Screen().bulletSprite, digit->sprite) -
                              Screen().bulletSprite.begin());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Screen().wujing->IsActive(), expected.empty());
  }
  // The cases draw eight digits between them (1, 3, none, 3 and 1), so children that piled up
  // would go past three.
  EXPECT_LE(Screen().bulletNumTran->ChildCount(), 3) << "digits are reused";
}

TEST_F(InBattle, TheGreyBarCatchesUpAndQuickHitsLeaveTheBarInPlace) {
  Enter(kPlainLevel);
  for (float health = 90; health >= 50; health -= 10) {
    Screen().ShowRoleBlood(100, health);
    session.Wait(0.07f);
  }
  // The red bar is at its new width at once: 150 for 50 health of 100. The grey one is still above
  // 200 after five hits 0.07 s apart, and needs the longer wait below to come down to the same
  // width.
  EXPECT_FLOAT_EQ(Screen().RoleBloodRed->GetRect().Size().x, 150);
  EXPECT_GT(Screen().RoleBloodGrey->GetRect().Size().x, 200);
  session.Wait(3);
  EXPECT_NEAR(Screen().RoleBloodGrey->GetRect().Size().x, 150, 2);
  EXPECT_NEAR(Screen().RoleBloodTran->LocalPosition().y, 0, 0.01f);
}

TEST_F(InBattle, TheBossBarAndTheArrowsShowShareAndDistance) {
  Enter(kPlainLevel);
  Screen().SetBossBlood(100, 25);
  EXPECT_EQ(Screen().bossBlood->GetRect().Size(), Vec2(147.5f, 12));

  const struct {
    float distance;
    float alpha;
  } cases[] = {{0, 1}, {10, 0.75f}, {20, 0.5f}, {40, 0}, {55, 0}};
  // The arrow fades in a straight line, alpha = 1 - distance / 40, and stays at 0 beyond that: 10
  // gives 0.75 and 55 gives 0. It remains active even when it is fully faded.
  for (const auto& [distance, alpha] : cases) {
    Screen().CheckEnemyleftOrRight(true, false, distance, 0);
    EXPECT_TRUE(Screen().leftEnemyTip->object().IsActive());
    EXPECT_FALSE(Screen().rightEnemyTip->object().IsActive());
    EXPECT_NEAR(Screen().leftEnemyTip->color.a, alpha, 1e-5f) << distance;
  }
}

// The daily task counts a skill used, not a press on the button.
TEST_F(InBattle, ThePistolSkillNeedsAFullGaugeAndEndsByItself) {
  Enter(kPlainLevel);
  // The ampersand belongs to the first name only: used follows the live count, while usedBefore is
  // a copy taken now.
  const int &used = rewards::TaskManager::instence->curUseSkillNum, usedBefore = used;
  WaitForIdleGun();
  session.Wait(1);
  session.Tap("skillBtn");
  EXPECT_EQ(GunController().curGunI, 0);
  EXPECT_EQ(used, usedBefore);

  // Adds exactly a full gauge, so the same button that did nothing above now starts the skill. The
  // tap after it falls while the skill is at work and must not be counted as a second use.
  Screen().AddKillEnemyFury(SkillSlider::instance->totalFuryPath);
  session.Tap("skillBtn");
  EXPECT_EQ(GunController().curGunI, PlayerGun::kFirstTwin);
  EXPECT_FALSE(PlayerState().isClick);
  session.Tap("skillBtn");
  EXPECT_EQ(used, usedBefore + 1);
  Screen().AddKillEnemyFury(100);
  session.Wait(15.2f);
  EXPECT_EQ(GunController().curGunI, 0);
  EXPECT_TRUE(PlayerState().isClick);
  EXPECT_LT(SkillSlider::instance->skillSliderImg->fillAmount, 0.1f) << "kills in the rest do not count";
}

TEST_F(InBattle, TheOtherKindsOfGunHaveTheirOwnSkills) {
  Enter(kPlainLevel);
  struct {
    int gun;
    bool (*isAtWork)();
  } cases[] = {{14, [] { return Screen().flashEffect->IsActive(); }},
               {7, [] { return Screen().iceEffect->IsActive(); }},
               {16, [] { return Screen().IsOpenElectricGunSkill; }},
               {4, [] { return Screen().fireEffect->IsActive(); }}};
  for (const auto& [gun, isAtWork] : cases) {
    GunController().StartSwitch(gun, true, true);
    session.Wait(13);  // the last skill's rest
    Screen().AddKillEnemyFury(100);
    // A full gauge by itself must start nothing; without this check an effect left over from the
    // gun before could pass for the new skill.
    EXPECT_FALSE(isAtWork()) << gun;
    session.Tap("skillBtn");
    EXPECT_TRUE(session.WaitFor(isAtWork, 15)) << gun;
  }
}

TEST_F(InBattle, AStreakCountsHeadKillsUntilAHurtOrALull) {
  Enter(kPlainLevel);
  Screen().ShowScoreAndHead(true, false);
  EXPECT_FALSE(Screen().HeadKillEffect->IsActive());
  // Two seconds between kills do not break the streak, and the three together count once in
  // nomoreKillNum. After the last kill below, 2 + 3 seconds without another take the badge down.
  for (int kill = 0; kill < 3; ++kill) {
    Screen().ShowScoreAndHead(true, true);
    session.Wait(2);
  }
  EXPECT_EQ(std::tuple(Screen().killnum, PlayerState().HeadKillNum, PlayerState().nomoreKillNum),
            std::tuple(3, 3, 1));
  Screen().ShowRoleHurt(true);
  session.Step();
  EXPECT_EQ(Screen().killnum, 0);

  Screen().ShowScoreAndHead(true, true);
  session.Wait(2);
  // The hurt sent the count back to 0, so this kill is the first of a new streak and not the
  // fourth of the old one.
  EXPECT_EQ(Screen().killnum, 1);
  session.Wait(3);
  EXPECT_FALSE(Screen().HeadKillEffect->IsActive());
}

TEST_F(InBattle, ALentGunNeverReachesTheSave) {
  Enter(PlayerState().demoGunRecomd1);
  EXPECT_EQ(Pauses(), 1);
  EXPECT_TRUE(Clicks(session, "knowBtn"));
  session.Wait(0.2f);
  EXPECT_EQ(Pauses(), 0);
  EXPECT_EQ(GunController().curGunI, 16);
  PlayerState().SetSaveData();
  // The save is written while gun 16 is in his hands and must still name gun 0. The default of -1
  // keeps a missing entry from passing for that gun.
  EXPECT_EQ(Store::GetInt("SaveSelectGunIs", -1), 0);

  session.Back();
  session.Tap("homePage");
  ASSERT_TRUE(session.WaitFor([] { return !GamePanel::instance; }));
  EXPECT_EQ(PlayerState()._savePlayers.selectGunIs, 0);
  EXPECT_FALSE(PlayerState().ownGunWhileLent);
}

TEST_F(InBattle, ASniperLevelLendsARifleAndIsLostWhenTimeRunsOut) {
  Enter(kSniperLevel);
  EXPECT_EQ(GunController().curGunI, 14);
  WaitForIdleGun();
  EXPECT_TRUE(Clicks(session, "miaozun")) << "the scope";
  Screen().CutTimeShow->Get<CutTimeShow>()->ShowcCuntDown(1);
  // A countdown from 1 ends the level between 1.9 and 2.1 seconds later, so the two checks hold it
  // to about two seconds and not one.
  session.Wait(1.9f);
  EXPECT_TRUE(IsGameState(GameState::GameRun));
  session.Wait(0.2f);
  EXPECT_TRUE(framework::IsOpen(EnumUIType::LostPanel));
}

TEST_F(InBattle, TimeThatRunsOutWhileHeIsDeadEndsTheLevelAfterTheRevive) {
  Enter(kGoldPigLevel);
  // The flag is set by hand, so he counts as dead without a relive panel coming up. The expired
  // countdown has to wait for the flag to clear and then win the level within 0.1 s.
  Player::instance->isDead = true;
  Screen().CutTimeShow->Get<CutTimeShow>()->ShowcCuntDown(0);
  session.Wait(2);
  EXPECT_FALSE(framework::IsOpen(EnumUIType::WinPanel));
  Player::instance->isDead = false;
  session.Wait(0.1f);
  EXPECT_TRUE(framework::IsOpen(EnumUIType::WinPanel));
}

TEST_F(InBattle, TheCountdownLeavesALostLevelAlone) {
  Enter(kGoldPigLevel);
  // The state is forced to Failed before time runs out. On this level an expired countdown
  // otherwise brings the win panel, which would turn a loss into a win.
  GameManager::instance->gamestate = GameState::Failed;
  Screen().CutTimeShow->Get<CutTimeShow>()->ShowcCuntDown(0);
  session.Wait(2);
  EXPECT_TRUE(IsGameState(GameState::Failed));
  EXPECT_FALSE(framework::IsOpen(EnumUIType::WinPanel));
}

}  // namespace
}  // namespace hud
