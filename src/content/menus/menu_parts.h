// What the menus' templates share among themselves.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/kit.h"

namespace menus {
class ChoiceLevelPanel;
}

namespace content {

void BuildTitle(engine::Object& root);
void BuildLevelChoice(engine::Object& root);
void BuildFirstPage(engine::Object& root);
void BuildGunChoice(engine::Object& root);
void BuildTextPanel(engine::Object& root);
void BuildTutorial(engine::Object& root);
void BuildGuideOverlay(engine::Object& root);

// Pieces of the level choice: the window on its five maps, and the hidden pages that open over it.
ui::Widget AddLevelMaps(menus::ChoiceLevelPanel& screen, engine::Object& parent);
void AddLevelChoicePages(menus::ChoiceLevelPanel& screen);

// A round button with its name underneath, in its child "caption".
ui::Widget ShortcutButton(engine::Object& parent, std::string name, std::string_view icon,
                          std::string caption, ui::Paint paint = ui::Paint::kTeal);

// The throbbing mark on a control's top right corner that says that something is waiting. It starts hidden.
ui::Widget RedPoint(engine::Object& control, std::string name);

// Makes a widget swell and shrink for as long as it shows.
ui::Widget Throbbing(ui::Widget widget, float scale, float seconds);

}  // namespace content
