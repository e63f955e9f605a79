#include "fuzz/drawing.h"

#include <algorithm>
#include <memory>

#include "engine/assets/texture.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace fuzz {
namespace {

constexpr int kSide = 64;  // pixels: enough to cover some of what is drawn

// Never closed: closing it unloads the OpenGL driver, and LeakSanitizer could no longer tell the driver's
// own keepings at exit from ours.
void EnsureWindow() {
  static const auto* window = new engine::Window({.width = kSide, .height = kSide, .offscreen = true});
  (void)window;
  engine::Screen::SetSize(kSide, kSide);
}

}  // namespace

void DrawScene(engine::Object& stage) {
  EnsureWindow();
  const engine::Bounds bounds = engine::MeshBounds(stage);
  engine::Object& eye = stage.AddChild("eye");
  if (!bounds.IsEmpty()) {
    const engine::Vec3 size = bounds.Size();
    const float reach = std::clamp(std::max({size.x, size.y, size.z}), 1.f, 1e6f);
    eye.SetLocalPosition(glm::clamp(bounds.Center(), -1e6f, 1e6f) - engine::Vec3(0, 0, 2 * reach));
  }
  eye.Add<engine::Camera>();
  engine::Renderer::DrawFrame();
}

void DrawPicture(engine::Picture picture) {
  if (picture.pixels.empty()) return;
  engine::Object& stage = engine::Object::Create("stage");
  auto& box = stage.AddChild("box").Add<engine::MeshRenderer>();
  box.mesh = engine::BoxMesh(engine::Vec3(1));
  box.materials = {{.texture = std::make_shared<const engine::Texture>(std::move(picture)), .isUnlit = true}};
  DrawScene(stage);
}

}  // namespace fuzz
