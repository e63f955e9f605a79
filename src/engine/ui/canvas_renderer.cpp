#include "engine/ui/canvas_renderer.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int kSecondsKept = 120;
constexpr float kBackdropArea = 1.5f;  // screens; an overlay such as the sniper's scope is smaller

const Graphic* ShownGraphic(const Element& element) {
  if (element.alpha <= 0 || element.clip.IsEmpty() || element.placement.IsCollapsed()) return nullptr;
  const Graphic* graphic = element.object->Get<Graphic>();
  return graphic && graphic->IsRunning() && graphic->color.a > 0 ? graphic : nullptr;
}

bool HidesTheScreen(const Element& element) {
  const Box2 covered = element.placement.ToScreen(element.box).Overlap(element.clip).Grown(Vec2(0.1f));
  if (!covered.Contains(Vec2(0)) || !covered.Contains(Screen::Size())) return false;
  const bool isUpright = element.placement.axes[0].y == 0 && !element.isPressed;
  const Graphic* graphic = ShownGraphic(element);
  return graphic && graphic->IsOpaque() && isUpright && element.alpha >= 1;
}

}  // namespace

void DrawCanvas() {
  // Software OpenGL pays for every pixel, so screens that lie under a backdrop are left out.
  const std::vector<Element> elements = ListElements();
  const auto backdrop = std::find_if(elements.rbegin(), elements.rend(), HidesTheScreen);
  const auto first = backdrop == elements.rend() ? elements.begin() : std::prev(backdrop.base());

  Painter& painter = Service<Painter>();
  gl::SetViewport({0, 0, Screen::Width(), Screen::Height()});
  for (const Element& element : std::span(first, elements.end())) {
    if (const Graphic* graphic = ShownGraphic(element)) {
      painter.Begin(element);
      graphic->Paint(painter, element.box);
    }
  }
  painter.Flush();
  painter.Patches().DropUnused(kSecondsKept);
  // The world is on show, and needs the memory more than the menus' backdrops do.
  if (backdrop == elements.rend())
    painter.Patches().DropUnused(1, kBackdropArea * Screen::Width() * Screen::Height());
}

}  // namespace engine
