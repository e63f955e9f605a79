/*
 * Opens every panel in the enum's range but one and closes it with the controls a player would
 * use. The list of names makes one test per panel; each looks up its way out in the table, goes to
 * the menus or into a battle, opens the panel if it is not already up, then works the controls in
 * order and expects it gone.
 */
#include <map>

#include "menus/menus_test.h"
#include "playtest/battle.h"

namespace menus {
namespace {

using framework::EnumUIType;
using enum EnumUIType;

constexpr std::string_view kSwipe = "a swipe";

struct WayOut {
  // Worked in order, and the way may lead through another panel: the box needs woodBut, then
  // doneBtn on the award panel, then its own backBtn.
  std::vector<std::string_view> controls;  // none: whoever opened the panel closes it
  bool isInBattle = false;
};

const std::map<EnumUIType, WayOut> kWaysOut = {
    {PanelMain, {{"startBtn", "breakBtn"}}},
    {PanelLoading, {}},
    {GamePanel, {{"PauseBtn", "homePage"}, true}},
    {Top, {{"goldBtn"}}},
    {Underframe, {}},
    {SelectGunPanel, {{"playBtn"}}},
    {RoleupgradePanel, {{"backBtn"}}},
    {SevenDaySignInPagePanel, {{"backBtn"}}},
    {ChoiceLevelPanel, {{"backBtn"}}},
    {GoldLackPagePanel, {{"backBtn"}}},
    {GunSkinPanel, {{"backBtn"}}},
    {GunStorePagePanel, {{"backBtn"}}},
    {GunUpgradePanel, {{"backBtn"}}},
    {TaskPanel, {{"backBtn"}}},
    {TrueGunColumnPagePanel, {{"backBtn"}}},
    {TurntablePanel, {{"backBtn"}}},
    {GoldAndDiamondShopPanel, {{"backBtn"}}},
    {AwardPagePanel, {{"doneBtn"}}},
    {WinPanel, {{"returnBtn"}, true}},
    {LostPanel, {{"returnBtn"}, true}},
    {RelivePanel, {{"back"}, true}},
    {PanelTutorial, {}},
    {TextPanel, {{"backBtn"}}},
    {FirstPagePanel, {{"backBtn"}}},
    {GuidePanel, {{kSwipe}}},
    {UpdratePanel, {{"backBtn"}}},
    {BoxPanel, {{"woodBut", "AwardPagePanel/doneBtn", "backBtn"}}},
    {UIGridePanel, {}},
};

std::vector<std::string> PanelsWithTemplates() {
  std::vector<std::string> names;
  // Relies on the enum's values having no gaps from PanelMain to UIGridePanel. A panel added in
  // between also needs an entry in the table, or at() throws.
  for (int id = static_cast<int>(PanelMain); id <= static_cast<int>(UIGridePanel); ++id) {
    if (EnumUIType{id} != LevelModelPanel) names.push_back(ToString(EnumUIType{id}));
  }
  return names;
}

class EveryPanel : public MenusTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryPanel, OpensAndClosesByItsOwnControls) {
  const EnumUIType panel = framework::ParseUIType(GetParam());
  const WayOut& way = kWaysOut.at(panel);
  OpenLevelChoice(1);
  if (way.isInBattle) {
    playtest::EnterLevel(session, 2);
  } else if (panel != ChoiceLevelPanel) {
    framework::CloseUI(ChoiceLevelPanel);
  }
  // Some panels are up by now, such as the level choice opened above.
  if (!IsOpen(panel)) playtest::OpenPanel(GetParam());
  session.Step();
  ASSERT_TRUE(IsOpen(panel));

  for (const std::string_view control : way.controls) {
    session.Wait(2.5f);  // the longest entrance
    if (control == kSwipe) {
      session.Drag({300, 200}, {500, 200});
    } else {
      session.Tap(std::string(control));
    }
  }
  // With no controls the first half is already true, so only the opening is tested.
  EXPECT_TRUE(way.controls.empty() || session.WaitFor([panel] { return !IsOpen(panel); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Panel, EveryPanel, testing::ValuesIn(PanelsWithTemplates()),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace menus
