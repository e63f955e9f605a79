/*
 * Converts between screen pixels and canvas units, and remembers the size that the objects are
 * laid out for. `Size` returns that remembered size, so it can differ from the screen until
 * `FollowScreen` has run.
 */
#include "engine/ui/canvas.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/elements.h"

namespace engine {
namespace {

Vec2 SizeOnScreen() { return Screen::Size() / Canvas::PixelsPerUnit(); }

// The size that the objects are laid out for.
struct LaidOut {
  Vec2 size = SizeOnScreen();
};

}  // namespace

void Canvas::OnCreate() { Service<CanvasList>().Add(*this); }

int Canvas::SortingOrderOf(const Object& object) {
  const Canvas* layer = object.GetInParents<Canvas>();
  return layer ? layer->sortingOrder : 0;
}

Vec2 Canvas::Size() { return Service<LaidOut>().size; }

// The tighter side decides: 1920 x 1200 pixels give min(2, 2.22) = 2, so the canvas is 960 x 600
// units.
float Canvas::PixelsPerUnit() { return std::min(Screen::Width() / kWidth, Screen::Height() / kHeight); }

Vec2 Canvas::FromScreen(Vec2 pixels) { return (pixels - Screen::Size() / 2.f) / PixelsPerUnit(); }

Vec2 Canvas::ToScreen(Vec2 point) { return point * PixelsPerUnit() + Screen::Size() / 2.f; }

Vec2 Canvas::FromViewport(Vec2 fraction) { return FromScreen(fraction * Screen::Size()); }

Vec2 Canvas::FromScreen(Vec2 pixels, const Object& parent) { return Placement::Of(parent).ToLocal(pixels); }

void Canvas::FollowScreen() {
  if (Size() == SizeOnScreen()) return;
  // Taken before the new size is stored, as `Reflow` needs both boxes.
  const Box2 before = Rect::BoxOf(nullptr);
  Service<LaidOut>().size = SizeOnScreen();
  for (Canvas* root : Service<CanvasList>().Roots())
    Rect::Reflow(root->object(), before, Rect::BoxOf(nullptr));
}

}  // namespace engine
