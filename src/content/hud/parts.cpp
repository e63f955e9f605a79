/*
 * Small builders that the layers of the in-battle screen share: picture paths, the tuning file,
 * rows of digit places, bars and fading widgets. The last two come back as ui::Widget, so the
 * caller can go on placing them.
 */
#include "content/hud/parts.h"

#include "hud/widgets/markers.h"

namespace content::hud_parts {

using namespace engine;

Yaml Tuning() { return Yaml::Load("tuning/hud.yaml"); }

Sprite HudArt(std::string_view name) { return fmt::format("ui/hud/{}.svg", name); }

Sprite Portrait(std::string_view name) { return fmt::format("ui/portraits/{}.png", name); }

framework::DigitSprites Digits(const std::vector<Sprite>& pictures) {
  framework::DigitSprites digits;
  // The copy fills places that exist already and adds none, so `pictures` must not be longer than
  // DigitSprites.
  std::ranges::copy(pictures, digits.begin());
  return digits;
}

framework::DigitRow AddDigitPlaces(Object& row, const std::vector<Sprite>& pictures) {
  framework::DigitRow digits{.digits = Digits(pictures)};
  // Each place starts with the first picture, so `pictures` must not be empty.
  for (int i = 0; i < 3; ++i) digits.places.push_back(ui::Picture(row, "digit", pictures[0]).Hidden());
  return digits;
}

ui::Widget BarFill(Object& parent, std::string name, Vec2 size, Color color) {
  // The pivot is the left end: a fill 200 wide starts at x = -100, and that end stays put when the
  // width changes.
  return ui::Picture(parent, std::move(name), HudArt("bar"))
      .Fit(Image::Fit::kStretch)
      .Tint(color)
      .Size(size.x, size.y)
      .Pivot(ui::kLeft)
      .At(-size.x / 2, 0);
}

ui::Widget Fleeting(ui::Widget widget, float holdSeconds, float fadeSeconds) {
  auto& fleeting = widget.Hidden()->Add<hud::Fleeting>();
  fleeting.holdSeconds = holdSeconds;
  fleeting.fadeSeconds = fadeSeconds;
  return widget;
}

}  // namespace content::hud_parts
