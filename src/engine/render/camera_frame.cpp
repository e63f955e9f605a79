#include "engine/render/camera_frame.h"

#include <cmath>
#include <optional>
#include <span>

#include "engine/platform/device.h"
#include "engine/render/debug_draw.h"
#include "engine/render/pass_timer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The first-person view has the front of the depth buffer to itself.
constexpr float kFirstPersonDepth = 0.05f;
constexpr float kFirstPersonNear = 0.02f, kFirstPersonFar = 20;  // metres

// A ball of radius 1 that wears the picture on its upper half, and its last row below. Its first
// sub-mesh is the upper half, its second the lower.
MeshPtr MakeSkyBall() {
  constexpr uint32_t kColumns = 32, kRows = 16;
  Mesh ball;
  for (uint32_t row = 0; row <= kRows; ++row) {
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(kColumns, kRows);
      ball.positions.push_back(Euler({uv.y * 180 - 90, uv.x * 360 - 180, 0}) * kForward);
      ball.uvs.emplace_back(uv.x, uv.y * 2);
      const uint32_t here = row * (kColumns + 1) + column, below = here + kColumns + 1;
      if (row == kRows || column == kColumns) continue;
      ball.indices.insert(ball.indices.end(), {here, here + 1, below, here + 1, below + 1, below});
    }
  }
  const auto half = static_cast<uint32_t>(ball.indices.size() / 2);
  ball.subMeshes = {{0, half}, {half, half}};
  return Share(std::move(ball));
}

struct SkyBall {
  MeshPtr mesh = MakeSkyBall();
};

// What a sky's lower half shows when that is one colour, which a clear can paint for less than the
// sky's own pixels cost, as they must each be tested against the scenery's depth.
std::optional<Color> FlatSkyBelow(const Environment* environment) {
  return environment && environment->sky ? environment->sky->BottomColor() : std::nullopt;
}

// Drawn after the scenery and at the very back, so only the pixels that show it are painted. The
// lower half is left out when the clear has painted it already.
void PaintSky(const Camera& camera, const TexturePtr& picture, bool isLowerHalfPainted) {
  TimedPass pass("sky");
  const View view(Mat4(glm::mat3(camera.ViewMatrix())), Perspective(camera.fieldOfView, 0.1f, 2));
  const Material material{.texture = picture, .isUnlit = true};
  const MeshPtr& ball = Service<SkyBall>().mesh;
  DrawQueue queue(view, {});
  for (const SubMesh& half : std::span(ball->subMeshes).first(isLowerHalfPainted ? 1 : 2)) {
    queue.opaque.push_back({.mesh = ball, .part = half, .material = &material});
  }
  gl::SetDepthRange(1, 1);
  Service<ScenePainter>().PaintOpaque(queue);
  gl::SetDepthRange(kFirstPersonDepth, 1);
}

// The active objects outside the canvas, sorted by who draws them.
struct Cast {
  const Environment* environment = nullptr;
  std::vector<Object*> world;
  std::vector<const FirstPersonView*> firstPerson;

  void AddChildrenOf(const Object& parent) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
      if (Object& child = parent.Child(index); child.IsActive()) Add(child);
    }
  }

  void Add(Object& object) {
    if (object.Get<Canvas>()) return;
    if (const auto* view = object.Get<FirstPersonView>(); view && view->IsRunning()) {
      return firstPerson.push_back(view);
    }
    if (const auto* found = object.Get<Environment>(); found && found->IsRunning()) environment = found;
    world.push_back(&object);
    AddChildrenOf(object);
  }
};

Atmosphere AtmosphereOf(const Environment* environment, const Camera& camera) {
  if (!environment) return {.flash = CurrentFlash()};
  Atmosphere atmosphere{environment->lighting, environment->fog, CurrentFlash(), environment->lightmaps};
  // A near far plane must not cut through scenery that can still be seen.
  if (atmosphere.fog) atmosphere.fog->end = std::min(atmosphere.fog->end, camera.farPlane);
  return atmosphere;
}

std::vector<DrawQueue> FirstPersonQueues(const Cast& cast, const Camera& camera,
                                         const Atmosphere& atmosphere) {
  std::vector<DrawQueue> queues;
  for (const FirstPersonView* view : cast.firstPerson) {
    if (view->camera && view->camera.Get() != &camera) continue;
    const Mat4 projection = Perspective(view->fieldOfView, kFirstPersonNear, kFirstPersonFar);
    queues.emplace_back(View(camera.ViewMatrix(), projection), atmosphere).AddFamily(view->object());
  }
  return queues;
}

// With `paint`, in the front of the depth buffer.
void PaintFirstPerson(std::vector<DrawQueue>& queues, void (ScenePainter::*paint)(DrawQueue&)) {
  TimedPass pass("first_person");
  gl::SetDepthRange(0, kFirstPersonDepth);
  for (DrawQueue& queue : queues) (Service<ScenePainter>().*paint)(queue);
  gl::SetDepthRange(kFirstPersonDepth, 1);
}

}  // namespace

void DrawCameraFrame(const Camera& camera) {
  Cast cast;
  cast.AddChildrenOf(SceneGraph::Get().Root());
  const Atmosphere atmosphere = AtmosphereOf(cast.environment, camera);
  const View view(camera.ViewMatrix(), Perspective(camera.fieldOfView, camera.nearPlane, camera.farPlane));
  DrawQueue world(view, atmosphere);
  for (Object* object : cast.world) world.AddObject(*object);
  std::vector<DrawQueue> firstPerson = FirstPersonQueues(cast, camera, atmosphere);
  WarmUpScenery(cast.world, atmosphere);
  const bool showsSky = cast.environment && cast.environment->sky;
  const std::optional<Color> skyBelow = FlatSkyBelow(cast.environment);
  {
    // The sky fills every pixel that nothing nearer does, so under it software OpenGL need only clear
    // the depth, which saves writing the whole screen once a frame; but when its lower half is one
    // colour, clearing to that colour paints the half for far less than drawing it would. A GPU clears
    // for nothing.
    TimedPass pass("clear");
    if (skyBelow) {
      gl::Clear(*skyBelow);
    } else if (showsSky && gl::IsSoftware()) {
      gl::ClearDepth();
    } else {
      gl::Clear(atmosphere.fog ? Color(Vec3(atmosphere.fog->color), 1) : kBlack);
    }
  }
  PaintFirstPerson(firstPerson, &ScenePainter::PaintOpaque);
  auto& painter = Service<ScenePainter>();
  const auto [rigid, skinned] = ScenePainter::SortOpaque(world);
  {
    TimedPass pass("scenery");
    painter.PaintOpaque(world, rigid);
  }
  if (showsSky) PaintSky(camera, cast.environment->sky, skyBelow.has_value());
  {
    TimedPass pass("figures");
    painter.PaintOpaque(world, skinned);
  }
  {
    TimedPass pass("effects");
    painter.PaintBlended(world);
  }
  PaintFirstPerson(firstPerson, &ScenePainter::PaintBlended);
  gl::SetDepthRange(0, 1);
  if (Device::IsEditor()) PaintDebugShapes(view);
}

}  // namespace engine
