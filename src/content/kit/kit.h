// The builders from which every screen's template is made, in the manner of a worn circus poster:
//
//   Object& card = ui::Dialog(root, {420, 380});
//   page.titleText = ui::Title(card, "titleText", "REWARD");
//   page.awardImg = ui::Picture(card, "awardImg").At(0, 20);
//   page.doneBtn = ui::Button(card, "doneBtn", "OK").At(0, -120);
//   page.backBtn = ui::IconButton(root, "backBtn", "back").At(ui::kTopLeft, 44, -44);
//
// Each adds a last child to `parent`, so what is built later lies on top. A template's root needs
// no Rect: it is as large as the screen. Sizes in the comments are the ones a widget starts with.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/palette.h"
#include "content/kit/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace ui {

using engine::Object;
using engine::Sprite;
using engine::Vec2;

// ---- Holders, which draw nothing

Widget Group(Object& parent, std::string name, Vec2 size = {0, 0});
Widget Page(Object& parent, std::string name);  // as large as its parent

// These keep their shown children in order round their own place, or within their Size.
Widget Row(Object& parent, std::string name, float spacing = 8);
Widget Column(Object& parent, std::string name, float spacing = 8);
Widget Grid(Object& parent, std::string name, int columns, Vec2 spacing = {8, 8});

// Makes `window` scroll and returns the holder of its rows (0 columns: one row that scrolls sideways).
Widget ScrollList(Object& window, std::string name, int columns = 1, Vec2 spacing = {8, 8});

// ---- Grounds. All of these stop fingers.

enum class Scenery {
  kTent,   // red and cream stripes under bunting
  kBurst,  // a calm teal sunburst
  kStage,  // spotlights between curtains
  kNight,  // the fairground under the moon
};
Widget Backdrop(Object& parent, Scenery scenery = Scenery::kTent);
Widget Shade(Object& parent, std::string name = "shade", float alpha = 0.72f);  // dims what is behind

// A marquee frame round a teal sunburst. The frame takes 28 units of each side.
Widget Frame(Object& parent, std::string name, Vec2 size);
Widget Dialog(Object& parent, Vec2 size);  // a Shade, and on it a Frame named "dialog"

// ---- Pictures

// At the sprite's own size, or 128 x 128 without one. Resized, it keeps its proportions, unless it
// is one of the pictures with a border, which stretch to any size.
Widget Picture(Object& parent, std::string name, Sprite sprite = {});
Widget Block(Object& parent, std::string name, engine::Color color);  // flat, 100 x 100
// `art` is "card" (paper), "card_dark", "card_red", "card_teal", "card_gold", "well", "ticket", ...
Widget Card(Object& parent, std::string name, Vec2 size, std::string_view art = "card_dark");
Widget Rays(Object& parent, std::string name, float size = 300);  // golden, turning slowly
Widget Awning(Object& parent);                                    // 56 high, along the top edge

// ---- Text, outlined in ink so that it reads on anything. It has no width limit until given a Size.

Widget Heading(Object& parent, std::string name, std::string text = "");  // gold poster capitals, 40
Widget Caption(Object& parent, std::string name, std::string text = "");  // cream poster capitals, 26
Widget Label(Object& parent, std::string name, std::string text = "");    // cream sentences, 18

// Pictures with a caption, to which a Ref<Text> refers.
Widget Ribbon(Object& parent, std::string name, std::string text, Paint paint = Paint::kRed);  // 320 x 72
Widget Title(Object& frame, std::string name, std::string text = "");  // a Ribbon across the top edge
Widget Badge(Object& parent, std::string name, std::string text, Paint paint = Paint::kRed);      // 64 x 64
Widget Counter(Object& parent, std::string name, std::string_view icon, std::string text = "0");  // 150 x 36

// ---- Controls. Their children are named "caption" and "icon".

Widget Button(Object& parent, std::string name, std::string text, Paint paint = Paint::kGreen);  // 180 x 60
// With an icon before the caption: a price, or a video to watch.
Widget Button(Object& parent, std::string name, std::string_view icon, std::string text, Paint paint);
Widget IconButton(Object& parent, std::string name, std::string_view icon, Paint paint = Paint::kRed,
                  float size = 64);
Widget CloseButton(Object& frame, std::string name);                            // on the top right corner
Widget Tab(Object& parent, std::string name, std::string text, bool isChosen);  // 140 x 56
Widget TouchArea(Object& parent, std::string name, Vec2 size);                  // an unseen button

// 240 x 24. Its Ref<Image> is the fill, whose `fillAmount` shows the value.
Widget Bar(Object& parent, std::string name, Paint paint = Paint::kGreen);
Widget Slider(Object& parent, std::string name);  // 260 x 24

}  // namespace ui
