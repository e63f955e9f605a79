#include "content/boot/screens_ahead.h"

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

// What was kept for the screens before is let go, so that only one set at a time holds memory.
void Ready(std::span<const EnumUIType> screens) {
  engine::ForgetWarmCanvas();
  for (const EnumUIType type : screens) {
    const engine::Template screen =
        engine::Template::Find(framework::UIPathDefines::GetPrefabPathByType(type));
    if (screen) engine::WarmUpCanvas(screen, kNotAhead);
  }
}

}  // namespace

void ReadyMenuScreens() { Ready(kMenuScreens); }

void ReadyBattleScreens() { Ready(kBattleScreens); }

}  // namespace content
