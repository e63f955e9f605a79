// The kit's buttons, bars and sliders.
#include "content/kit/kit.h"

namespace ui {
namespace {

constexpr float kFaceLift = 3;  // a button's face is above its middle, because of its shadow

}  // namespace

Widget Button(Object& parent, std::string name, std::string text, Paint paint) {
  const Widget button = Picture(parent, std::move(name), Art("button", paint)).Size(180, 60).Pressable();
  Caption(button, "caption", std::move(text)).FontSize(29).At(0, kFaceLift).StretchX(24);
  return button;
}

Widget Button(Object& parent, std::string name, std::string_view icon, std::string text, Paint paint) {
  const Widget button = Button(parent, std::move(name), std::move(text), paint);
  Widget(button->Child(0)).StretchX(38).At(16, kFaceLift);
  Picture(button, "icon", Icon(icon)).Size(36).At(kLeft, 33, kFaceLift);
  return button;
}

Widget IconButton(Object& parent, std::string name, std::string_view icon, Paint paint, float size) {
  const Widget button = Picture(parent, std::move(name), Art("round", paint)).Size(size).Pressable();
  // Anchored a fifth in from each side, so that it grows with the button.
  Picture(button, "icon", Icon(icon)).Get<engine::Rect>().Span({{0.22f, 0.235f}, {0.78f, 0.795f}});
  return button;
}

Widget CloseButton(Object& frame, std::string name) {
  return IconButton(frame, std::move(name), "close", Paint::kRed, 58).At(kTopRight, -17, -18);
}

Widget Tab(Object& parent, std::string name, std::string text, bool isChosen) {
  const Widget tab = Card(parent, std::move(name), {140, 56}, isChosen ? "tab_on" : "tab_off").Pressable();
  Caption(tab, "caption", std::move(text)).At(0, -3).StretchX(18);
  return tab;
}

Widget TouchArea(Object& parent, std::string name, Vec2 size) {
  const Widget area = Group(parent, std::move(name), size).Pressable();
  area.Get<engine::Button>().showsPress = false;
  return area;
}

Widget Bar(Object& parent, std::string name, Paint paint) {
  const Widget bar = Card(parent, std::move(name), {240, 24}, "bar_track");
  Object& fill = Picture(bar, "fill", Art("bar", paint)).Stretch(4);
  return Widget(bar, &fill);
}

Widget Slider(Object& parent, std::string name) {
  const Widget bar = Bar(parent, std::move(name), Paint::kGold).Size(260, 24);
  bar.Get<engine::Rect>().minTouchSize = kSmallestTouchTarget;
  auto& slider = bar->Add<engine::Slider>();
  slider.fill = bar;
  slider.knob = Picture(bar, "knob", Art("knob"));
  return bar;
}

}  // namespace ui
