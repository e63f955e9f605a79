#include "engine/render/canvas_stage.h"

#include "engine/core/service.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// Looks straight at `center` wherever that is on the screen, by shifting the lens instead of turning it.
View ViewOf(Vec3 center, float eyeDistance) {
  const Vec2 halfCanvas = Canvas::Size() / 2.f;
  const float degrees = 2 * glm::degrees(std::atan(halfCanvas.y / eyeDistance));
  Mat4 projection = Perspective(degrees, eyeDistance / 10, eyeDistance * 10);
  projection[2].x = center.x / halfCanvas.x;
  projection[2].y = center.y / halfCanvas.y;
  return {ComposeMatrix(-Vec3(center.x, center.y, -eyeDistance), kNoRotation, kOne), projection};
}

}  // namespace

void CanvasStage::Paint(Painter& painter, const Box2&) const {
  if (painter.Rehearses()) return;  // its models are readied with the rest of the scene's
  DrawQueue queue(ViewOf(object().Position(), eyeDistance),
                  {.lighting = lighting, .tint = color * painter.Tint()});
  queue.AddFamily(object());

  painter.Flush();
  const glm::ivec2 corner = glm::round(painter.Clip().min), size = glm::round(painter.Clip().Size());
  gl::ClearDepth();
  gl::SetScissor({corner.x, corner.y, size.x, size.y});
  Service<ScenePainter>().PaintOpaque(queue);
  Service<ScenePainter>().PaintBlended(queue);
  gl::ClearScissor();
}

}  // namespace engine
