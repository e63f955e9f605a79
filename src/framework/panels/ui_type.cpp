/*
 * Converts identifiers to names and back through one table, and builds template paths from the
 * names. An identifier's place in the table is its value minus 1, so the names must stand in the
 * order of the enum; the assertion checks their number but not their order.
 */
#include "framework/panels/ui_type.h"

#include <algorithm>
#include <iterator>

#include "framework/debug_util.h"

namespace framework {
namespace {

// From `PanelMain` on.
// clang-format off
constexpr std::string_view kNames[] = {
    "PanelMain", "PanelLoading", "GamePanel", "Top", "Underframe", "SelectGunPanel", "RoleupgradePanel",
    "SevenDaySignInPagePanel", "ChoiceLevelPanel", "GoldLackPagePanel", "GunSkinPanel", "GunStorePagePanel",
    "GunUpgradePanel", "TaskPanel", "TrueGunColumnPagePanel", "TurntablePanel", "GoldAndDiamondShopPanel",
    "LevelModelPanel", "AwardPagePanel", "WinPanel", "LostPanel", "RelivePanel", "PanelTutorial", "TextPanel",
    "FirstPagePanel", "GuidePanel", "UpdratePanel", "BoxPanel", "UIGridePanel"};
// clang-format on
static_assert(std::ssize(kNames) == static_cast<int>(EnumUIType::UIGridePanel));

// Shuts out `None`, which is -1, and 0, which no member has; either would index before the table.
bool IsPanel(EnumUIType type) { return type >= EnumUIType::PanelMain && type <= EnumUIType::UIGridePanel; }

}  // namespace

std::string ToString(EnumUIType type) {
  // `PanelLoading` is 2 and reads `kNames[1]`.
  if (IsPanel(type)) return std::string(kNames[static_cast<int>(type) - 1]);
  return type == EnumUIType::None ? "None" : std::to_string(static_cast<int>(type));
}

EnumUIType ParseUIType(std::string_view name) {
  // The match is exact, case included. "Top" is found at index 3 and gives 4.
  const auto* found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? EnumUIType::None : static_cast<EnumUIType>(found - kNames + 1);
}

std::string UIPathDefines::GetPrefabPathByType(EnumUIType _uiType) {
  // `GamePanel` gives "UI/GamePanel". `LevelModelPanel` is logged and gives an empty path, like a
  // value outside the range.
  if (IsPanel(_uiType) && _uiType != EnumUIType::LevelModelPanel) return UI_PREFAB + ToString(_uiType);
  DebugUtil::Debug("Not Find EnumUIType! type: " + ToString(_uiType));
  return {};
}

}  // namespace framework
