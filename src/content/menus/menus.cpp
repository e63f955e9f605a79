/*
 * Ties the menu panel types to the functions that build their contents, by registering a template
 * under the path that the framework gives for each type.
 */
#include "content/menus/menus.h"

#include "content/menus/menu_parts.h"
#include "engine/scene/template.h"
#include "framework/panels/ui_type.h"

namespace content {

void RegisterMenus() {
  using enum framework::EnumUIType;
  // AddTopBar's default title is lost in a conversion to Builder, so a lambda calls it.
  const std::pair<framework::EnumUIType, engine::Template::Builder> panels[] = {
      {PanelMain, BuildTitle},           {ChoiceLevelPanel, BuildLevelChoice},
      {FirstPagePanel, BuildFirstPage},  {SelectGunPanel, BuildGunChoice},
      {TextPanel, BuildTextPanel},       {PanelTutorial, BuildTutorial},
      {UIGridePanel, BuildGuideOverlay}, {Top, [](engine::Object& root) { AddTopBar(root); }},
      {Underframe, AddBottomBar},
  };
  for (const auto& [panel, build] : panels) {
    engine::Template::Register(framework::UIPathDefines::GetPrefabPathByType(panel), build);
  }
}

}  // namespace content
