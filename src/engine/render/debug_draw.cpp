/*
 * Collects the lines and cubes that components ask for and paints them over the finished picture.
 * PaintDebugShapes empties the shared DebugShapes, lets the scene graph's DrawDebug fill it
 * through the Debug functions, then hands everything to the ScenePainter as one blended queue.
 * Shapes added before that call are cleared unseen.
 */
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct DebugShapes {
  struct Line {
    Vec3 from, to;
    Color color;
  };
  std::vector<Line> lines;
  std::vector<MeshDraw> cubes;
  MeshPtr cube = BoxMesh(kOne);
  Material material{.blend = Blend::Alpha};
};

// A soft band that is as wide on the screen at any distance.
Quad BandAlong(const DebugShapes::Line& line, const View& view) {
  constexpr float kReachPerMetre = 0.003f;
  // Perpendicular to both the line and the sight of it, so the band turns its flat side to the
  // eye.
  const Vec3 side = Normalized(glm::cross(line.from - view.position, line.to - line.from));
  const auto corner = [&](Vec3 end, float v) {
    // At 10 metres the band reaches 0.03 to each side of the line, and at 20 metres 0.06.
    const float reach = Distance(end, view.position) * kReachPerMetre;
    return SpriteVertex{end + side * reach * (v * 2 - 1), {0.5f, v}, ToPixel(line.color)};
  };
  return {corner(line.from, 0), corner(line.to, 0), corner(line.to, 1), corner(line.from, 1)};
}

}  // namespace

void DebugLine(Vec3 from, Vec3 to, Color color) { Service<DebugShapes>().lines.push_back({from, to, color}); }

void DebugWireCube(Vec3 center, Vec3 size, Color color) {
  const auto corner = [&](int bits) {
    return center + (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size;
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (int axis : {1, 2, 4}) {
      // Drawing only from the corner that lacks the axis bit gives each of the 12 edges once.
      if (!(bits & axis)) DebugLine(corner(bits), corner(bits | axis), color);
    }
  }
}

void DebugCube(Vec3 center, Vec3 size, Color color) {
  auto& shapes = Service<DebugShapes>();
  shapes.cubes.push_back({.mesh = shapes.cube,
                          .part = shapes.cube->subMeshes[0],
                          .material = &shapes.material,
                          .world = ComposeMatrix(center, kNoRotation, size),
                          .tint = color});
}

void PaintDebugShapes(const View& view) {
  auto& shapes = Service<DebugShapes>();
  shapes.lines.clear();
  shapes.cubes.clear();
  SceneGraph::Get().DrawDebug();

  const SpriteLook softBand;
  DrawQueue queue(view, {});
  queue.blended = shapes.cubes;
  // AddQuad counts into the last run, so one must exist first.
  queue.runs.push_back({.look = &softBand});
  for (const DebugShapes::Line& line : shapes.lines) queue.AddQuad(BandAlong(line, view));
  gl::ClearDepth();
  Service<ScenePainter>().PaintBlended(queue);
}

}  // namespace engine
