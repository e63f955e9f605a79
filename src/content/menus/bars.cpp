// The bars along the top and the bottom of a menu.
#include "content/menus/menu_parts.h"
#include "content/menus/menus.h"
#include "content/sdk/publisher.h"
#include "menus/bars/top_panel.h"
#include "menus/bars/underframe_panel.h"

namespace content {
namespace {

using engine::Object;

// The whole counter is the button; the plus only says so.
ui::Widget Purse(Object& bar, std::string name, std::string_view icon, float x) {
  // The pressable group is what goes back to the caller, who can hang more on it, as the diamonds
  // get their red point.
  const ui::Widget button = ui::Group(bar, std::move(name), {180, 56}).At(ui::kRight, x, 3).Pressable();
  ui::Counter(button, "counter", icon).At(-6, 0);
  Object& plus = ui::Picture(button, "plus", ui::Art("round", ui::Paint::kGreen)).Size(42).At(66, 0);
  ui::Picture(plus, "icon", ui::Icon("plus")).Size(24).At(0, 1);
  return button;
}

}  // namespace

// The TopPanel sits on the bar that is returned, so a caller may place more by it or ignore the
// result.
ui::Widget AddTopBar(Object& parent, std::string title) {
  const ui::Widget bar = ui::Card(parent, "topBar", {0, kTopBarHeight}, "board");
  // Half the height below the top anchor, so the bar's upper edge meets its parent's. The width of
  // 0 is made good by StretchX.
  bar.At(ui::kTop, 0, -kTopBarHeight / 2).StretchX();
  ui::Heading(bar, "barTitle", std::move(title)).FontSize(36).Left().At(ui::kLeft, 84, 3);

  auto& top = bar->Add<menus::TopPanel>();
  const ui::Widget gold = Purse(bar, "goldBtn", "gold", -292);
  const ui::Widget diamonds = Purse(bar, "DiamondBtn", "diamond", -102);
  // A purse fills two fields: goldBtn and gold lead to one widget, and so do DiamondBtn and
  // diamond.
  top.goldBtn = gold;
  top.gold = gold;
  top.DiamondBtn = diamonds;
  top.diamond = diamonds;
  top.redPoint = RedPoint(diamonds, "redPoint").At(ui::kTopRight, -8, -13);
  return bar;
}

// Returns the page that carries the UnderframePanel, not the strip with the buttons, so hiding the
// result hides both.
ui::Widget AddBottomBar(Object& parent) {
  constexpr float kHeight = 72;
  const ui::Widget page = ui::Page(parent, "bottomBar");  // so that a video's tip shows mid-screen
  Object& bar = ui::Group(page, "bar", {0, kHeight}).At(ui::kBottom, 0, kHeight / 2).StretchX();
  // Turned half round, so the edge that is lowest in the art comes out on top, towards the menu.
  ui::Picture(bar, "board", ui::Art("board")).Stretch().Turn(180);

  auto& bottom = page->Add<menus::UnderframePanel>();
  bottom.videoBtn = ui::Button(bar, "videoBtn", "video", "FREE DIAMONDS", ui::Paint::kPurple)
                        .Size(250, 60)
                        .At(ui::kLeft, 140, -4);
  bottom.gdBtn = PromotionButton(bar, "gdBtn", sdk::PromotionPos::封面).At(0, 10);
  bottom.playBtn = ui::Button(bar, "playBtn", "PLAY", ui::Paint::kRed).At(ui::kRight, -105, -4);
  return page;
}

}  // namespace content
