// The kit's holders, grounds and pictures.
#include "content/kit/kit.h"
#include "engine/core/time.h"

namespace ui {
namespace {

using engine::Image;

// In the order of Scenery, whose value is the index: kNight is 3 and gives backdrop_night.jpg.
constexpr std::string_view kSceneryNames[] = {"tent", "burst", "stage", "night"};

// Turns its object, also while the game is paused.
class Spinner : public engine::Component {
  // A full turn takes 360 / 14, about 26 seconds.
  static constexpr float kDegreesPerSecond = -14;

  void OnUpdate() override { object().Rotate({0, 0, kDegreesPerSecond * engine::Time::UnscaledDelta()}); }
};

Widget Covering(Object& parent, std::string name, Scenery scenery) {
  // Made without a sprite, so it starts at 128 x 128 whatever the picture's size; both callers
  // stretch it. The kCover fit outlasts that, because StretchX replaces only kKeepAspect.
  const Widget picture = Picture(parent, std::move(name)).Fit(Image::Fit::kCover);
  picture.Get<Image>().sprite =
      fmt::format("ui/kit/backdrop_{}.jpg", kSceneryNames[static_cast<int>(scenery)]);
  return picture;
}

}  // namespace

// Holders, pictures and texts all start here, centred on their anchor point until they are placed.
// With the default size of 0 a holder is just a point round which its children lie.
Widget Group(Object& parent, std::string name, Vec2 size) {
  return Widget(parent.AddChild(std::move(name))).Size(size.x, size.y).At(0, 0);
}

Widget Page(Object& parent, std::string name) { return Group(parent, std::move(name)).Stretch(); }

Widget Row(Object& parent, std::string name, float spacing) {
  // 0 columns means a single row without breaks.
  return Grid(parent, std::move(name), 0, Vec2(spacing));
}

Widget Column(Object& parent, std::string name, float spacing) {
  return Grid(parent, std::move(name), 1, Vec2(spacing));
}

Widget Grid(Object& parent, std::string name, int columns, Vec2 spacing) {
  const Widget grid = Group(parent, std::move(name));
  auto& layout = grid->Add<engine::Layout>();
  layout.columns = columns;
  layout.spacing = spacing;
  return grid;
}

Widget ScrollList(Object& window, std::string name, int columns, Vec2 spacing) {
  // Pivot and anchor are both the top left corner, so the list stays at the window's corner and
  // grows right and down as rows are added. `fitsChildren` gives it the size of its rows.
  const Widget list = Grid(window, std::move(name), columns, spacing).Pivot(kTopLeft).At(kTopLeft, 0, 0);
  list.Get<engine::Layout>().fitsChildren = true;
  // The ScrollView belongs to the window, which stays in place, and moves the list as its content.
  window.Add<engine::ScrollView>().content = list;
  return list;
}

Widget Backdrop(Object& parent, Scenery scenery) {
  return Covering(parent, "backdrop", scenery).Stretch().BlocksTouches();
}

Widget Shade(Object& parent, std::string name, float alpha) {
  return Block(parent, std::move(name), engine::Rgb(0x0d060f, alpha)).Stretch().BlocksTouches();
}

Widget Frame(Object& parent, std::string name, Vec2 size) {
  const Widget frame = Group(parent, std::move(name), size).BlocksTouches();
  // The ground goes in first and the marquee over it. A margin of 20 lets it run 8 units under the
  // 28 of the frame, so no gap shows between them.
  Covering(frame, "ground", Scenery::kBurst).Stretch(20);
  Picture(frame, "marquee", Art("dialog")).Stretch();
  return frame;
}

Widget Dialog(Object& parent, Vec2 size) {
  // The shade must come first to lie behind the frame. It is a sibling of the frame that is
  // returned, so hiding that frame alone leaves the screen dimmed.
  Shade(parent);
  return Frame(parent, "dialog", size);
}

Widget Picture(Object& parent, std::string name, Sprite sprite) {
  const Widget picture = Group(parent, std::move(name), sprite ? sprite.NativeSize() : Vec2(128));
  auto& image = picture->Add<Image>();
  // The size and the slices must be read before the next statement moves the sprite away.
  image.fit = sprite.Slices().IsUsed() ? Image::Fit::kStretch : Image::Fit::kKeepAspect;
  image.sprite = std::move(sprite);
  return picture;
}

Widget Block(Object& parent, std::string name, engine::Color color) {
  // The fit is set because a plain picture would keep its proportions: a Block of 200 x 50 has to
  // fill all of it.
  return Picture(parent, std::move(name), Sprite::Solid()).Size(100).Fit(Image::Fit::kStretch).Tint(color);
}

Widget Card(Object& parent, std::string name, Vec2 size, std::string_view art) {
  return Picture(parent, std::move(name), Art(art)).Size(size.x, size.y);
}

Widget Rays(Object& parent, std::string name, float size) {
  // Alpha has to follow Tint, which replaces the whole colour, its alpha included.
  const Widget rays =
      Picture(parent, std::move(name), Art("rays")).Size(size).Tint(kGold).Alpha(0.7f).Additive();
  rays->Add<Spinner>();
  return rays;
}

Widget Awning(Object& parent) {
  // Pinned by its top edge, so it hangs down from the parent's. StretchX also lifts the fixed
  // proportions, which would keep the picture from filling a wide screen.
  return Picture(parent, "awning", Art("awning")).Pivot(kTop).At(kTop, 0, 0).StretchX();
}

}  // namespace ui
