// The title, the level choice, the tutorial's overlay and the bars that menus carry.
#pragma once

#include <string>

#include "content/kit/widget.h"

namespace content {

inline constexpr float kTopBarHeight = 64;

void RegisterMenus();

// The board along the top edge, with gold and diamonds in its right 400 units. It leaves the top left corner
// to the screen's own back button, which sits well At(ui::kTopLeft, 40, -34); the title follows that.
ui::Widget AddTopBar(engine::Object& parent, std::string title = "");

// The board along the bottom edge that leads to the level choice and pays diamonds for a video.
ui::Widget AddBottomBar(engine::Object& parent);

}  // namespace content
