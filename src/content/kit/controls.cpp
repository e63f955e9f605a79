// The kit's buttons, bars and sliders.
#include "content/kit/kit.h"

namespace ui {
namespace {

// A button's face, in fractions of its height: it is above the middle because of the shadow.
constexpr float kFaceBottom = 0.22f, kFaceTop = 0.86f;

}  // namespace

Widget Button(Object& parent, std::string name, std::string text, Paint paint) {
  const Widget button = Picture(parent, std::move(name), Art("button", paint)).Size(180, 60).Pressable();
  // On a button 60 high the face runs from 13.2 to 51.6, so the caption's middle is at 32.4
  // instead of 30. StretchX then keeps 20 free at either side.
  Caption(button, "caption", std::move(text)).FontSize(29).Span({0, kFaceBottom}, {1, kFaceTop}).StretchX(20);
  return button;
}

Widget Button(Object& parent, std::string name, std::string_view icon, std::string text, Paint paint) {
  const Widget button = Button(parent, std::move(name), std::move(text), paint);
  // Child 0 is the caption, which the other overload must therefore add first. A margin of 34
  // moved right by 16 leaves 50 free on the left and 18 on the right, and the icon takes 8 to 48.
  Widget(button->Child(0)).StretchX(34).At(16, 0);
  Picture(button, "icon", Icon(icon)).Span({0, kFaceBottom}, {0, kFaceTop}).Size(40, 38).At(28, 0);
  return button;
}

Widget IconButton(Object& parent, std::string name, std::string_view icon, Paint paint, float size) {
  const Widget button = Picture(parent, std::move(name), Art("round", paint)).Size(size).Pressable();
  // The icon takes 0.56 of the button, about 36 of 64, with its middle at 0.515 of the height, a
  // little above the centre.
  Picture(button, "icon", Icon(icon)).Span({0.22f, 0.235f}, {0.78f, 0.795f});
  return button;
}

Widget CloseButton(Object& frame, std::string name) {
  // With a radius of 29 and its middle 17 and 18 inside the corner, it sticks out by 12 to the
  // right and 11 above.
  return IconButton(frame, std::move(name), "close", Paint::kRed, 58).At(kTopRight, -17, -18);
}

Widget Tab(Object& parent, std::string name, std::string text, bool isChosen) {
  const Widget tab = Card(parent, std::move(name), {140, 56}, isChosen ? "tab_on" : "tab_off").Pressable();
  Caption(tab, "caption", std::move(text)).At(0, -3).StretchX(18);
  return tab;
}

Widget TouchArea(Object& parent, std::string name, Vec2 size) {
  const Widget area = Group(parent, std::move(name), size).Pressable();
  // The area draws nothing, so there is no picture on which a press could show.
  area.Get<engine::Button>().showsPress = false;
  return area;
}

Widget Bar(Object& parent, std::string name, Paint paint) {
  const Widget bar = Card(parent, std::move(name), {240, 24}, "bar_track");
  Object& fill = Picture(bar, "fill", Art("bar", paint)).Stretch(4);
  // The fill is the widget's face, while At and Size still move the whole bar. Returning the bar
  // alone would make the track the picture that shows the value.
  return Widget(bar, &fill);
}

Widget Slider(Object& parent, std::string name) {
  const Widget bar = Bar(parent, std::move(name), Paint::kGold).Size(260, 24);
  // The bar is no Button, so it gets the larger touch size here and not from Pressable.
  bar.Get<engine::Rect>().minTouchSize = kSmallestTouchTarget;
  auto& slider = bar->Add<engine::Slider>();
  // Here `bar` stands for its face, the fill, and not for the track.
  slider.fill = bar;
  slider.knob = Picture(bar, "knob", Art("knob"));
  return bar;
}

}  // namespace ui
