/*
 * Counts the pauses held while hints, a dialogue, a tower tip, a story page and a boss board are
 * on the screen. Each test enters a level through the shared fixture, brings one of them up, and
 * checks after taps, keys or waiting how the count has changed.
 */
#include "engine/platform/screen.h"
#include "hud/route_triggers.h"
#include "hud/screen_fixture.h"
#include "hud/story/story_page.h"
#include "hud/story/talk_message.h"

namespace hud {
namespace {

using namespace engine;
using data::TeachEnum;

TEST_F(InBattle, OnlyTheHintedControlEndsAHint) {
  Enter(kPlainLevel, true);
  Screen().ShowGuide(TeachEnum::滑动);
  EXPECT_EQ(Pauses(), 1);
  const Vec2 middle = engine::Screen::Size() / 2.f;
  session.Drag(middle, middle + Vec2(100, 0));
  EXPECT_EQ(Pauses(), 0);

  // The skill hint must stay last in the table: once it has ended, the fire hint shown below the
  // loop no longer pauses.
  struct {
    TeachEnum hint;
    const char *wrong, *right;
  } cases[] = {{TeachEnum::开火, "ChangeBullit", "FightBtn"},
               {TeachEnum::换子弹, "FightBtn", "ChangeBullit"},
               {TeachEnum::放技能, "FightBtn", "skillBtn"}};
  session.Wait(1);
  Screen().AddKillEnemyFury(100);
  for (const auto& [hint, wrong, right] : cases) {
    Screen().ShowGuide(hint);
    session.Tap(wrong);
    EXPECT_EQ(Pauses(), 1) << wrong;
    session.Tap(right);
    EXPECT_EQ(Pauses(), 0) << right;
  }
  EXPECT_TRUE(Screen().isCanClickFight && Screen().isCanClickReSetBullte);
  Screen().ShowGuide(TeachEnum::开火);
  EXPECT_EQ(Pauses(), 0) << "the skill hint is the last";
}

TEST_F(InBattle, TheSpaceBarEndsOnlyTheFireHint) {
  Enter(kPlainLevel, true);
  // Fire goes first because space releases its pause; the reload hint leaves its own behind, so
  // the count ends at 1.
  for (const TeachEnum hint : {TeachEnum::开火, TeachEnum::换子弹}) {
    Screen().ShowGuide(hint);
    Press(Key::kSpace);
    EXPECT_EQ(Pauses(), hint == TeachEnum::开火 ? 0 : 1);
  }
}

TEST_F(InBattle, FiringDoesNotReleaseADialoguesPause) {
  Enter(kPlainLevel, true);
  Screen().ShowGuide(TeachEnum::开火);
  session.Tap("FightBtn");

  auto& item = Object::Create("talk").Add<TalkItem>();
  item.tasks = {"One", "Two"};
  Screen().SetTalkPanelShow(item);
  // This tap falls while the dialogue holds the pause. Waiting TalkCD + 0.2 reaches the second
  // text, and another TalkCD passes the end of both.
  session.Tap("FightBtn");
  const TalkMessage& talk = *Screen().talkPanel->Get<TalkMessage>();
  session.Wait(talk.TalkCD + 0.2f);
  EXPECT_EQ(talk.talkMes->text, "Two");
  EXPECT_EQ(Pauses(), 1);
  session.Wait(talk.TalkCD);
  EXPECT_EQ(Pauses(), 0);
}

TEST_F(InBattle, TheTowerTipNeitherAddsNorReleasesAPause) {
  Enter(kPlainLevel);
  Object::Create("tip").Add<TipOfelectricTower>();
  session.Until("talkPanel", 1);
  EXPECT_EQ(Pauses(), 0);
  session.Back();
  // Back raises the count to 1, and the tip, gone by the end of this wait, must not take that
  // pause away.
  session.Wait(3);
  EXPECT_FALSE(Screen().talkPanel->IsActive());
  EXPECT_EQ(Pauses(), 1);
}

TEST_F(InBattle, AStoryPageHoldsItsLevelForSevenSeconds) {
  Enter(6);
  const auto& page = *Screen().StoryPage->Get<StoryPage>();
  EXPECT_TRUE(page.story2->object().IsActive());
  // At six seconds the second text is up and the pause still holds; the seventh frees it.
  session.Wait(6);
  EXPECT_EQ(page.storyText->text, page.storyStrs[1]);
  EXPECT_EQ(Pauses(), 1);
  session.Wait(1);
  EXPECT_EQ(Pauses(), 0);
}

TEST_F(InBattle, TheBossBoardNamesHimAndLetsTheBattleGoOn) {
  Enter(5);
  session.Wait(1);
  EXPECT_TRUE(Screen().bossnameJ->IsActiveInScene());
  EXPECT_EQ(Pauses(), 1);
  session.Wait(3);
  EXPECT_EQ(Pauses(), 0);
}

}  // namespace
}  // namespace hud
