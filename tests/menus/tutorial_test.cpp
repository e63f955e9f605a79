#include "menus/menus_test.h"
#include "playtest/campaign.h"

namespace menus {
namespace {

using framework::IsOpen;

class Tutorial : public MenusTest {
 protected:
  void ResumeAt(int step) {
    State().guireStep = step;
    State().isNeedGuide = State().isNext = State().isShowAwardlevelGuird = true;
    session.Wait(0.2f);
  }
};

TEST_F(Tutorial, ANewPlayerIsLedThroughEveryStep) {
  std::vector<int> levels;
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
  session.Back();
  session.Tap("PanelTutorial/UseBtn");
  EXPECT_EQ(State().guireStep, 6);
}

TEST_F(Tutorial, EndsInTheAwardLevelFromWhicheverPageShows) {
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
  const auto before = Screen().playgameBtn->Parent()->Children();
  data::DataManager::OpenGuide(Screen().step3);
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

}  // namespace
}  // namespace menus
