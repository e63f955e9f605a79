#include "content/boot/screens_ahead.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "engine/core/service.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas_renderer.h"
#include "framework/panels/ui_type.h"

namespace content {
namespace {

using framework::EnumUIType;

constexpr EnumUIType kMenuScreens[] = {EnumUIType::PanelMain,
                                       EnumUIType::Top,
                                       EnumUIType::ChoiceLevelPanel,
                                       EnumUIType::GunStorePagePanel,
                                       EnumUIType::TaskPanel,
                                       EnumUIType::BoxPanel,
                                       EnumUIType::TurntablePanel,
                                       EnumUIType::RoleupgradePanel,
                                       EnumUIType::GoldAndDiamondShopPanel,
                                       EnumUIType::SevenDaySignInPagePanel,
                                       EnumUIType::GunUpgradePanel,
                                       EnumUIType::GunSkinPanel,
                                       EnumUIType::TrueGunColumnPagePanel,
                                       EnumUIType::SelectGunPanel,
                                       EnumUIType::AwardPagePanel,
                                       EnumUIType::GoldLackPagePanel,
                                       EnumUIType::FirstPagePanel,
                                       EnumUIType::UpdratePanel,
                                       EnumUIType::UIGridePanel,
                                       EnumUIType::TextPanel,
                                       EnumUIType::PanelTutorial};

constexpr EnumUIType kBattleScreens[] = {EnumUIType::GamePanel, EnumUIType::GuidePanel, EnumUIType::WinPanel,
                                         EnumUIType::LostPanel, EnumUIType::RelivePanel};

// The story's pictures fill the screen, each in one level only, and fade in, so decoding one there
// costs less than holding all of them in every battle.
const std::vector<std::string> kNotAhead = {"StoryPage"};

// The set of screens that is ready or on its way.
struct Readied {
  std::span<const EnumUIType> screens;
};

// What was kept for the screens before is let go, so that only one set at a time holds memory.
void Ready(std::span<const EnumUIType> screens) {
  std::span<const EnumUIType>& readied = engine::Service<Readied>().screens;
  if (readied.data() == screens.data()) return;
  readied = screens;
  engine::ForgetWarmCanvas();
  for (const EnumUIType type : screens) {
    const engine::Template screen =
        engine::Template::Find(framework::UIPathDefines::GetPrefabPathByType(type));
    if (screen) engine::WarmUpCanvas(screen, kNotAhead);
  }
}

// The guns that the battle may put in the player's hands, as the player takes them: the plane's in a plane
// level, else those in the two slots. Their models are read now, and readied behind the loading panel.
void ReadyGunsInHand() {
  const std::vector<engine::Template>& guns = battle::GameManager::instance->playerGunPre;
  const data::SavePlayer& player = data::PlayerState()._savePlayers;
  const bool isFlying = battle::IsLevelKind(battle::ChapterType::飞机关卡);
  for (const int id : isFlying ? std::vector{static_cast<int>(guns.size()) - 1}
                               : std::vector{player.selectGunIs, player.selectGunIs2}) {
    if (id >= 0 && id < static_cast<int>(guns.size())) guns[id].Preload();
  }
}

class MenusAhead : public engine::Component {
  void OnStart() override { Start(AfterTheFirstFrame()); }

  // The panel's first frame, which shows it, is drawn after the first step.
  static engine::Routine AfterTheFirstFrame() {
    co_await engine::NextStep();
    ReadyMenuScreens();
  }
};

}  // namespace

void ReadyMenuScreens() { Ready(kMenuScreens); }

void ReadyBattleScreens() {
  Ready(kBattleScreens);
  ReadyGunsInHand();
}

void AddMenusAhead(engine::Object& scene) { scene.AddChild("MenusAhead").Add<MenusAhead>(); }

}  // namespace content
