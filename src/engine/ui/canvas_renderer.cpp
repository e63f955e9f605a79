#include "engine/ui/canvas_renderer.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {

void DrawCanvas(int lowestOrder, int highestOrder) {
  Painter& painter = Service<Painter>();
  gl::SetViewport({0, 0, Screen::Width(), Screen::Height()});
  for (const Element& element : ListElements()) {
    if (element.sortingOrder < lowestOrder || element.sortingOrder > highestOrder) continue;
    if (element.alpha <= 0 || element.clip.IsEmpty() || element.placement.IsCollapsed()) continue;
    const Graphic* graphic = element.object->Get<Graphic>();
    if (!graphic || !graphic->IsRunning() || graphic->color.a <= 0) continue;
    painter.Begin(element);
    graphic->Paint(painter, element.box);
  }
  painter.Flush();
  painter.Patches().DropUnused();
}

}  // namespace engine
