/*
 * Draws a frame in a fixed order: upkeep and rehearsal draws, cleared counters, the camera's view,
 * the canvas over it, then memory tidying.
 */
#include "engine/render/renderer.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_frame.h"
#include "engine/render/pass_timer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/warm_up.h"
#include "engine/ui/canvas_renderer.h"

namespace engine {

FrameStatistics Renderer::DrawFrame() {
  Service<ScenePainter>().FreeUnusedMeshes();
  WarmUpFreshAssets();
  ReadyCanvas();
  // After warming up, so that nothing counted there lands in this frame's figures.
  Service<FrameStatistics>() = {};
  gl::SetViewport({0, 0, Screen::Width(), Screen::Height()});
  gl::ClearScissor();
  if (const Ref<Camera> camera = Camera::Current()) {
    DrawCameraFrame(*camera);
  } else {
    gl::Clear(kBlack);
  }
  {
    TimedPass pass("canvas");
    DrawCanvas();
  }
  // Set after the clearing above, which would wipe it.
  Service<FrameStatistics>().hasReadied = TidyMemory();
  return Service<FrameStatistics>();
}

Picture Renderer::Screenshot() {
  DrawFrame();
  return gl::ReadPixels(Screen::Width(), Screen::Height());
}

}  // namespace engine
