/*
 * Tests the title screen: the back key, the way through the story into the level choice, and the
 * top bar's way to the shop. A fresh session starts with the first day's gift over the sign-in
 * page, so the tests close these two before they reach the title's own buttons.
 */
#include "engine/platform/device.h"
#include "menus/menus_test.h"
#include "support/clicks.h"

namespace menus {
namespace {

using engine::Device;
using framework::IsOpen;
using Title = MenusTest;

TEST_F(Title, TheBackKeyAsksToLeaveOnlyWhenTheTitleIsInFront) {
  // The question is recognised by its button being in the scene.
  const auto asksToLeave = [] { return engine::Object::FindInScene("quitBtn") != nullptr; };
  ASSERT_TRUE(IsOpen(Panel::AwardPagePanel)) << "the first day's gift";
  session.Back();
  EXPECT_FALSE(IsOpen(Panel::AwardPagePanel));
  EXPECT_TRUE(IsOpen(Panel::SevenDaySignInPagePanel)) << "one press closes the gift and nothing else";
  EXPECT_FALSE(asksToLeave());
  session.Back();
  EXPECT_FALSE(IsOpen(Panel::SevenDaySignInPagePanel));
  EXPECT_FALSE(asksToLeave());

  // A panel with no back action of its own, such as a hint, still stands in front of the title.
  framework::OpenUI(Panel::PanelTutorial);
  session.Wait(0.2f);
  session.Back();
  EXPECT_FALSE(asksToLeave()) << "under a hint";
  framework::CloseUI(Panel::PanelTutorial);
  session.Wait(0.2f);

  session.Back();
  ASSERT_TRUE(asksToLeave()) << "the title alone";
  session.Tap("quitBtn");
  EXPECT_TRUE(Device::QuitRequested());

  // Withdraws the request to quit, so that the rest runs in a game that goes on.
  Device::CancelQuit();
  OpenLevelChoice(1);
  session.Back();
  EXPECT_TRUE(IsOpen(Panel::PanelMain));
  EXPECT_FALSE(asksToLeave()) << "the press that leads back to the title";
}

TEST_F(Title, TheStoryRunsByItselfOnceADay) {
  session.Tap("doneBtn");
  session.Tap("SevenDaySignInPagePanel/backBtn");
  session.Tap("startBtn");
  session.Until("story1");
  // Pressing next brings the second picture within a second; the third and the level choice follow
  // without a press.
  EXPECT_TRUE(Clicks(session, "nextBtn"));
  session.Until("story2", 1);
  session.Until("story3");
  session.Until("ChoiceLevelPanel");

  session.Back();
  // The second start on the same day skips the story and opens the level choice at once.
  session.Tap("startBtn");
  EXPECT_TRUE(IsOpen(Panel::ChoiceLevelPanel));
}

TEST_F(Title, TheTopBarLeadsToTheShopAndBack) {
  OpenLevelChoice(1);
  session.Tap("goldBtn");
  // The shop replaces the level choice, which is closed meanwhile and opened again by the back
  // key.
  EXPECT_THAT(framework::UIManager::mInstance().OpenPanels(),
              testing::ElementsAre(Panel::GoldAndDiamondShopPanel));
  session.Back();
  EXPECT_TRUE(IsOpen(Panel::ChoiceLevelPanel));
}

}  // namespace
}  // namespace menus
