/*
 * Tests the tutorial's chain of hints: that it leads a new player on, survives being left or
 * restarted, and covers nothing the player needs. State().guireStep is the position in the chain,
 * and 9 is its end. A hint lifts its control into the overlay, so the path "PanelTutorial/..."
 * finds a control only while a hint points to it, and the bare name is used when no hint is
 * expected. The restart tests run two sessions, one after the other, on the same save file.
 */
#include "engine/ui/controls.h"
#include "hud/tutorial/panel_tutorial.h"
#include "menus/menus_test.h"
#include "menus/store/gun_store_page_panel.h"
#include "playtest/campaign.h"
#include "playtest/finding.h"
#include "support/scratch_folder.h"
#include "support/screen_boxes.h"

namespace menus {
namespace {

using framework::IsOpen;

class Tutorial : public MenusTest {
 protected:
  // Puts the chain at a step on the open screen and sets the flags a hint waits for. It must
  // follow OpenLevelChoice, which switches the tutorial off.
  void ResumeAt(int step) {
    State().guireStep = step;
    State().isNeedGuide = State().isNext = State().isShowAwardlevelGuird = true;
    session.Wait(0.2f);
  }
};

TEST_F(Tutorial, ANewPlayerIsLedThroughEveryStep) {
  std::vector<int> levels;
  // Notes each level that is fought, to show that the tutorial sent the player into the award
  // level.
  playtest::PlayCampaign(session, 4, [&levels](const auto& fight) { levels.push_back(fight.level); });
  EXPECT_THAT(levels, testing::Contains(State().awardLevelId));
  EXPECT_EQ(State().guireStep, 9);
  EXPECT_FALSE(State().isNeedGuide);
}

TEST_F(Tutorial, LeadsThroughTheGunStore) {
  State().goldNum = 500;
  OpenLevelChoice(2);
  ResumeAt(3);
  EXPECT_THROW(session.Tap("playgameBtn"), playtest::Failure) << "only the lifted control can be pressed";
  session.Tap("PanelTutorial/gunsBtn");
  session.Tap("PanelTutorial/BuyBtn");
  // Closes the award for the purchase, which lies over the store and its next hint.
  session.Back();
  session.Tap("PanelTutorial/UseBtn");
  EXPECT_EQ(State().guireStep, 6);
}

TEST_F(Tutorial, DoesNotAskToUseTheGunInHand) {
  OpenLevelChoice(2);
  // No gun has been bought, so the store opens on the one already in hand, and a hint to use it
  // would be pointless.
  ResumeAt(5);  // as after quitting before the purchase
  session.Tap("gunsBtn");
  ASSERT_TRUE(IsOpen(Panel::GunStorePagePanel));
  EXPECT_FALSE(IsOpen(Panel::PanelTutorial));
}

TEST_F(Tutorial, EndsInTheAwardLevelFromWhicheverPageShows) {
  // Progress 13 opens page 2, while the hint leads to the first award entry.
  OpenLevelChoice(13);
  ResumeAt(6);
  for (const char* control : {"awardBtns[0]", "playgameBtn", "IKnow"}) {
    session.Tap(std::string("PanelTutorial/") + control);
  }
  EXPECT_EQ(State().guireStep, 9);
  EXPECT_FALSE(State().isNeedGuide);
  EXPECT_EQ(State().curSelectChapterI, State().awardLevelId);
}

TEST_F(Tutorial, ControlsGoBackToTheirPlaces) {
  OpenLevelChoice(0);
  // A copy of the list, so it keeps the order from before the hints move anything.
  const auto before = Screen().playgameBtn->Parent()->Children();
  data::DataManager::OpenGuide(Screen().step3);
  // The second hint opens while the first still holds its control, and one close must put
  // everything back. Comparing the whole list also catches a control that returns to the wrong
  // place among its neighbours.
  data::DataManager::OpenGuide(Screen().step1);
  data::DataManager::ClossGuide();
  session.Step();
  EXPECT_TRUE(Screen().playgameBtn->Parent()->Children() == before);
}

TEST_F(Tutorial, TheOverlayGoesWithItsScreen) {
  OpenLevelChoice(0);
  ResumeAt(1);
  ASSERT_TRUE(IsOpen(Panel::PanelTutorial));
  framework::CloseUI(Panel::ChoiceLevelPanel);
  session.Wait(0.1f);
  EXPECT_FALSE(IsOpen(Panel::PanelTutorial));
}

// The back key leaves the screen of a hint, and the hint comes back with the screen, where its chain goes
// on as before.
class TutorialLeft : public Tutorial {
 protected:
  // Goes out to the title and in again through the start button, as a player would. The last wait
  // gives the hint time to appear.
  void LeaveAndReturn() {
    session.Back();
    ASSERT_TRUE(IsOpen(Panel::PanelMain));
    EXPECT_FALSE(IsOpen(Panel::PanelTutorial));
    session.Tap("startBtn");
    session.Until("ChoiceLevelPanel");
    session.Wait(0.2f);
  }
};

TEST_F(TutorialLeft, ANewPlayersFirstHintComesBack) {
  session.Tap("doneBtn");
  // Uses the real way in from the title, since OpenLevelChoice would switch the tutorial off.
  session.Tap("SevenDaySignInPagePanel/backBtn");
  session.Tap("startBtn");
  session.Until("PanelTutorial/playgameBtn");
  LeaveAndReturn();
  session.Tap("PanelTutorial/playgameBtn");
  EXPECT_EQ(State().guireStep, 2);
  session.Until("GamePanel");
}

TEST_F(TutorialLeft, TheGunStoresAndTheAwardLevelsHintsComeBack) {
  OpenLevelChoice(2);
  ResumeAt(3);
  LeaveAndReturn();
  session.Tap("PanelTutorial/gunsBtn");
  EXPECT_TRUE(IsOpen(Panel::GunStorePagePanel));

  // Left on the way to the award level, the chain starts again at its entry, which selects that level.
  const auto tap = [this](const char* control) { session.Tap(std::string("PanelTutorial/") + control); };
  OpenLevelChoice(13);
  ResumeAt(6);
  tap("awardBtns[0]");
  // The first award hint has been followed by now, so the next one due would point to the play
  // button. The return must begin with the entry again, because the award level has to be selected
  // first.
  LeaveAndReturn();
  tap("awardBtns[0]");
  tap("playgameBtn");
  session.Until("PanelTutorial/IKnow");
  session.Back();
  EXPECT_FALSE(IsOpen(Panel::PanelMain)) << "the prompt closes, and the screen stays";
  // After the prompt is closed the chain is walked once more from its entry to its end.
  for (const char* control : {"awardBtns[0]", "playgameBtn", "IKnow"}) tap(control);
  EXPECT_FALSE(State().isNeedGuide);
  EXPECT_EQ(State().curSelectChapterI, State().awardLevelId);
}

TEST_F(TutorialLeft, TheGunStoresOwnHintsComeBack) {
  State().goldNum = 500;
  OpenLevelChoice(2);
  ResumeAt(3);
  session.Tap("PanelTutorial/gunsBtn");
  session.Until("PanelTutorial/BuyBtn");
  session.Back();
  ASSERT_TRUE(IsOpen(Panel::ChoiceLevelPanel));
  EXPECT_FALSE(IsOpen(Panel::GunStorePagePanel));
  session.Wait(0.2f);
  session.Tap("PanelTutorial/gunsBtn");
  session.Tap("PanelTutorial/BuyBtn");
  // This press closes the award; the one after the Use hint leaves the store.
  session.Back();
  session.Until("PanelTutorial/UseBtn");
  session.Back();
  ASSERT_TRUE(IsOpen(Panel::ChoiceLevelPanel));
  session.Wait(0.2f);
  // The bare name, because the level choice has no hint at this point: the player opens the store
  // himself and finds the Use hint waiting there.
  session.Tap("gunsBtn");
  session.Tap("PanelTutorial/UseBtn");
  EXPECT_EQ(State().guireStep, 6);
  EXPECT_FALSE(IsOpen(Panel::PanelTutorial));
}

// A new player's save at a step of the tutorial, from the title, with no story on the way in.
void SaveAtStep(playtest::Session& session, int step, int unlocked) {
  session.Tap("doneBtn");
  session.Tap("SevenDaySignInPagePanel/backBtn");
  data::DataManager& state = data::PlayerState();
  state.guireStep = step;
  state.isNeedGuide = state.isNext = state.isShowAwardlevelGuird = true;
  state.saveUnclockChapterI = unlocked;
  data::DataManager::SetUnclockLevelNum(unlocked);
  // The story runs once a day, so stamping it as just shown lets the start button lead straight to
  // the level choice.
  state.lastShowStorytime = data::NowStamp();
  state.SetLastShowStorytime();
  // Comes last, so the save holds everything set above.
  state.SetSaveData();
}

// A hint left by the back key is due until it is done, also when the game starts again before it is.
TEST(TutorialDue, AHintTakenBackComesBackAfterARestart) {
  const struct {
    int step;
    int unlocked;
    const char* control;  // what the hint points to
  } hints[] = {{2, 1, "PanelTutorial/playgameBtn"},
               {3, 2, "PanelTutorial/gunsBtn"},
               {6, 13, "PanelTutorial/awardBtns[0]"}};
  for (const auto& hint : hints) {
    SCOPED_TRACE(hint.step);
    const ScratchFolder folder;
    // Both sessions use this save. The inner block ends the first session before the second one
    // loads the file.
    const app::GameSettings settings{.world = {.save = folder.Path() / "save.db"}};
    {
      playtest::Session session(settings);
      SaveAtStep(session, hint.step, hint.unlocked);
      session.Tap("startBtn");
      session.Until(hint.control);
      session.Back();
      ASSERT_FALSE(IsOpen(framework::EnumUIType::PanelTutorial));
    }
    playtest::Session session(settings);
    session.Tap("startBtn");
    session.Until("ChoiceLevelPanel");
    EXPECT_TRUE(session.WaitFor([&] { return playtest::FindVisible(hint.control) != nullptr; }, 2));
    // The step moves on as soon as the hint appears: the hint of step 3 leaves 4. The saved
    // position must therefore lead back to the hint that was not followed.
    EXPECT_EQ(data::PlayerState().guireStep, hint.step + 1);
  }
}

// The gun store's own hints are due in the same way: the Use hint, left by the back key, comes back with
// the store after a restart.
TEST(TutorialDue, TheStoresHintTakenBackComesBackAfterARestart) {
  const ScratchFolder folder;
  const app::GameSettings settings{.world = {.save = folder.Path() / "save.db"}};
  {
    playtest::Session session(settings);
    // Set before SaveAtStep, which writes the save, so there is gold to pay for the gun.
    data::PlayerState().goldNum = 500;
    SaveAtStep(session, 3, 2);
    session.Tap("startBtn");
    session.Until("PanelTutorial/gunsBtn");
    session.Tap("PanelTutorial/gunsBtn");
    session.Until("PanelTutorial/BuyBtn");
    session.Tap("PanelTutorial/BuyBtn");
    session.Back();
    session.Until("PanelTutorial/UseBtn");
    session.Back();
    ASSERT_FALSE(IsOpen(framework::EnumUIType::PanelTutorial));
  }
  playtest::Session session(settings);
  session.Tap("startBtn");
  session.Until("ChoiceLevelPanel");
  session.Wait(0.2f);
  session.Tap("gunsBtn");
  EXPECT_TRUE(session.WaitFor([] { return playtest::FindVisible("PanelTutorial/UseBtn") != nullptr; }, 2));
}

// On every shape of screen a hint leaves in view what the player must read or press: its card, its
// portrait and its hand cover none of it.
class HintLayout : public Tutorial, public testing::WithParamInterface<engine::Vec2> {
 protected:
  // The session is a member and already runs here, so the screen changes its size under a running
  // game, and the wait lets the layout follow.
  void SetUp() override {
    engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    session.Wait(0.2f);
  }

  // Fails if the hint's card, portrait or hand overlaps one of the given boxes. The hint must be
  // showing, because its parts are read from the current panel.
  static void ExpectInView(const std::vector<engine::Box2>& shown) {
    const hud::PanelTutorial& hint = *hud::PanelTutorial::self;
    const std::pair<const char*, engine::Box2> covers[] = {
        {"card", BoxOf(*hint.explainTF->FindDescendant("card"))},
        {"portrait", BoxOf(*hint.birdObj)},
        {"hand", BoxOf(*hint.handParentRTF->FindDescendant("hand"))}};
    for (const engine::Box2& box : shown) {
      // A control that was not found has an empty box, which overlaps nothing and would pass the
      // check below unnoticed.
      ASSERT_FALSE(box.IsEmpty());
      for (const auto& [part, cover] : covers) {
        EXPECT_TRUE(cover.Overlap(box).IsEmpty())
            << Describe(box) << " under the " << part << " " << Describe(cover);
      }
    }
  }

  // The letters of a label, or the whole of a control.
  static engine::Box2 Shown(const char* name) {
    const engine::Ref<engine::Object> found = playtest::FindVisible(name);
    if (!found) return {};
    const auto* words = found->GetInChildren<engine::Text>();
    // A plain label is measured by its letters, as its box may be larger than the words. A button
    // counts as a whole, because the player must be able to see and press it.
    return words && !found->Get<engine::Button>() ? LettersOf(*words) : BoxOf(*found);
  }
};

TEST_P(HintLayout, TheGoldRushsHintsLeaveTheExperienceAndThePromptInView) {
  OpenLevelChoice(13);
  ResumeAt(6);
  session.Until("PanelTutorial/awardBtns[0]");
  ExpectInView({Shown("EPText")});
  session.Tap("PanelTutorial/awardBtns[0]");
  session.Tap("PanelTutorial/playgameBtn");
  session.Until("PanelTutorial/IKnow");
  session.Wait(0.6f);  // the hand at its largest
  ExpectInView(
      {Shown("EPText"), Shown("awardTip/title"), Shown("awardTip/closeBtn"), Shown("awardTip/text")});
}

TEST_P(HintLayout, TheStoresHintsLeaveTheGunsDescriptionInView) {
  State().goldNum = 500;
  OpenLevelChoice(2);
  ResumeAt(3);
  session.Tap("PanelTutorial/gunsBtn");
  // Measures the lines anew on each call, so the second check uses where they stand after the
  // purchase.
  const auto description = [] {
    std::vector<engine::Box2> lines;
    for (const auto& line : GunStorePagePanel::instance->curGunMessages)
      lines.push_back(BoxOf(line->object()));
    return lines;
  };
  session.Until("PanelTutorial/BuyBtn");
  ExpectInView(description());
  session.Tap("PanelTutorial/BuyBtn");
  session.Back();
  session.Until("PanelTutorial/UseBtn");
  ExpectInView(description());
}

// The sizes cover the ratios 16:9, 4:3, 2:1 and 20:9. The last argument names each run after its
// size, such as 1024x768.
INSTANTIATE_TEST_SUITE_P(Aspects, HintLayout,
                         testing::Values(engine::Vec2(1280, 720), engine::Vec2(1024, 768),
                                         engine::Vec2(1440, 720), engine::Vec2(2400, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// The parameter is the tutorial step at which the game is left.
class QuittingAtStep : public testing::TestWithParam<int> {};

TEST_P(QuittingAtStep, LeavesTheGamePlayable) {
  // A type of its own, so that a failed step of the campaign cannot be mistaken for the planned
  // exit.
  struct Quit {};
  const ScratchFolder folder;
  const app::GameSettings settings{.world = {.save = folder.Path() / "save.db"}};
  const auto ignore = [](const playtest::FightResult&) {};
  {
    playtest::Session session(settings);
    // Checked before each step, so the campaign is cut off as soon as the chain reaches the wanted
    // position, wherever the player is then.
    session.BeforeEachStep([] {
      if (data::PlayerState().guireStep == GetParam()) throw Quit();
    });
    ASSERT_THROW(playtest::PlayCampaign(session, 4, ignore), Quit);
  }
  playtest::Session session(settings);
  // The step must have been saved when it was reached, since the first session ended without any
  // orderly way out.
  EXPECT_EQ(data::PlayerState().guireStep, GetParam());
  playtest::PlayCampaign(session, 4, ignore);
  // The campaign is played through level 4, which leaves 5 as the furthest level unlocked.
  EXPECT_EQ(data::PlayerState().saveUnclockChapterI, 5);
}

// Range leaves out its upper end, so the steps run from 1 to 9.
INSTANTIATE_TEST_SUITE_P(Tutorial, QuittingAtStep, testing::Range(1, 10));

}  // namespace
}  // namespace menus
