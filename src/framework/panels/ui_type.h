// The panels' identifiers and the paths of their templates.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace framework {

enum class EnumUIType {
  None = -1,
  PanelMain = 1,
  PanelLoading,
  GamePanel,
  Top,
  Underframe,
  SelectGunPanel,
  RoleupgradePanel,
  SevenDaySignInPagePanel,
  ChoiceLevelPanel,
  GoldLackPagePanel,
  GunSkinPanel,
  GunStorePagePanel,
  GunUpgradePanel,
  TaskPanel,
  TrueGunColumnPagePanel,
  TurntablePanel,
  GoldAndDiamondShopPanel,
  LevelModelPanel,  // has no template
  AwardPagePanel,
  WinPanel,
  LostPanel,
  RelivePanel,
  PanelTutorial,
  TextPanel,
  FirstPagePanel,
  GuidePanel,
  UpdratePanel,
  BoxPanel,
  UIGridePanel,
};

// The member's name, or the number when there is no such member.
std::string ToString(EnumUIType type);

// `None` when no member has that name.
EnumUIType ParseUIType(std::string_view name);

struct UIPathDefines {
  static constexpr const char* UI_PREFAB = "UI/";

  // Adds a panel's component to a root that lacks it.
  using Script = std::function<void(engine::Object&)>;

  static std::string GetPrefabPathByType(EnumUIType _uiType);  // empty when it has none
  static Script GetUIScriptByType(EnumUIType) { return {}; }   // every template brings its own
};

}  // namespace framework
