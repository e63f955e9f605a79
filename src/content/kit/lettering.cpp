// The kit's texts, and its pictures with a caption.
#include "content/kit/kit.h"

namespace ui {

using engine::Text;

// The base of all lettering: Caption builds on Label and Heading on Caption, each changing only
// what differs. A change here reaches all three, except where a later one sets the value again, as
// Caption does with the outline.
Widget Label(Object& parent, std::string name, std::string text) {
  const Widget widget = Group(parent, std::move(name));
  auto& label = widget->Add<Text>();
  label.text = std::move(text);
  label.typeface = engine::Typeface::kBodyBold;
  label.fontSize = 18;
  // Works within a box, so a text shrinks once it has been given a Size, a Wrap or a stretch.
  label.shrinksToFit = true;
  label.color = kCream;
  label.outline = 0.085f;
  label.outlineColor = kInk;
  return widget;
}

Widget Caption(Object& parent, std::string name, std::string text) {
  const Widget widget =
      Label(parent, std::move(name), std::move(text)).Font(engine::Typeface::kPoster).FontSize(26);
  Text& caption = widget.Get<Text>();
  caption.letterSpacing = 0.045f;
  caption.lineSpacing = 1;
  caption.outline = 0.07f;
  caption.shadow = {0, -0.055f};
  return widget;
}

Widget Heading(Object& parent, std::string name, std::string text) {
  const Widget heading =
      Caption(parent, std::move(name), std::move(text)).FontSize(40).Tint(engine::Rgb(0xfff2a8));
  // Must come after Tint, which resets the foot to white. A caller who tints a Heading loses the
  // golden foot for the same reason.
  heading.Get<Text>().footTint = engine::Rgb(0xffae30);
  return heading;
}

Widget Ribbon(Object& parent, std::string name, std::string text, Paint paint) {
  const Widget ribbon = Picture(parent, std::move(name), Art("ribbon", paint)).Size(320, 72);
  // The band of the ribbon is not in its middle: of 72 units the caption takes 20.9 to 64.1. The
  // margins of 64 leave 192 of 320 for the text.
  Caption(ribbon, "caption", std::move(text)).FontSize(36).Span({0, 0.29f}, {1, 0.89f}).StretchX(64);
  return ribbon;
}

Widget Title(Object& frame, std::string name, std::string text) {
  // A frame 420 wide gets a ribbon of 310, one of 300 gets the least, 240, and one of 600 the
  // most, 400. The frame must have its size by now, as later changes do not reach the ribbon.
  const float width = std::clamp(engine::Rect::BoxOf(&frame).Size().x - 110, 240.f, 400.f);
  // Its middle is 18 below the frame's edge and half its height is 36, so 18 units stand out
  // above.
  return Ribbon(frame, std::move(name), std::move(text)).Size(width, 72).At(kTop, 0, -18);
}

Widget Badge(Object& parent, std::string name, std::string text, Paint paint) {
  const Widget badge = Picture(parent, std::move(name), Art("badge", paint)).Size(64);
  Caption(badge, "caption", std::move(text)).FontSize(22).At(0, 1).StretchX(11);
  return badge;
}

Widget Counter(Object& parent, std::string name, std::string_view icon, std::string text) {
  const Widget counter = Card(parent, std::move(name), {150, 36}, "plate");
  // The icon is larger than the plate: it spans -8 to 36 from the left edge and stands out 4 above
  // and below.
  Picture(counter, "icon", Icon(icon)).Size(44).At(kLeft, 14, 0);
  // A margin of 26 moved right by 10 starts the text at 36, just where the icon ends, and leaves
  // 16 on the right.
  Caption(counter, "caption", std::move(text)).FontSize(24).StretchX(26).At(10, 0.5f);
  return counter;
}

}  // namespace ui
