// What one view shows in one frame: drawables put meshes and quads in, the ScenePainter draws them.
// It points into the drawables, so it lives only while the frame is drawn.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"

namespace engine {

// One sub-mesh with one material.
struct MeshDraw {
  MeshPtr mesh;
  SubMesh part;
  const Material* material = nullptr;
  Mat4 world{1};
  Color tint{1, 1, 1, 1};
  Color flash{0, 0, 0, 0};
  const Texture* lightmap = nullptr;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};
  size_t firstBoneRow = 0;  // in DrawQueue::boneRows
  size_t boneRowCount = 0;
  bool catchesFlash = false;
  int sortingOrder = 0;
  float distance = 0;
  float groundArea = 0;  // square metres, of what lies flat below the eye

  bool IsBlended() const { return material->IsBlended() || tint.a < 1; }
};

struct SpriteVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;
};

// Round the quad: bottom left, bottom right, top right, top left.
using Quad = std::array<SpriteVertex, 4>;

// A quad that reaches `across` and `upward` from its centre and shows the picture's area `uvs`: its
// left, top, right and bottom.
Quad MakeQuad(Vec3 center, Vec3 across, Vec3 upward, Color color, Vec4 uvs = {0, 0, 1, 1});

// The same quad showing the whole picture, cut down to the part of it that is not clear, so that no
// clear pixels are filled. Without a picture it is the whole quad.
Quad MakeTrimmedQuad(Vec3 center, Vec3 across, Vec3 upward, Color color, const Texture* picture);

// The directions across and up a picture that faces that way and is turned by `degrees`.
std::array<Vec3, 2> FacingAxes(Facing facing, Quat objectRotation, const View& view, float degrees);

// The quads of one drawable.
struct QuadRun {
  const SpriteLook* look = nullptr;
  bool isMark = false;  // it lies on a surface, so it is under all else that is see-through
  int sortingOrder = 0;
  float distance = 0;
  size_t firstQuad = 0;
  size_t quadCount = 0;
};

class DrawQueue {
 public:
  DrawQueue(const View& view, const Atmosphere& atmosphere) : view(view), atmosphere(atmosphere) {}

  // Takes in the object's running drawables, and those of its descendants too.
  void AddObject(Object& object);
  void AddFamily(Object& root);

  // Culls by `bounds`. A skinned mesh comes with a matrix for each bone, from the mesh to the world.
  void AddMesh(const MeshRenderer& renderer, const Bounds& bounds, std::span<const Mat4> skin = {});

  // The quads that are added next belong to that drawable, and are sorted as one by `center`.
  void BeginQuads(const Drawable& drawable, const SpriteLook& look, Vec3 center, bool isMark = false);
  void AddQuad(const Quad& quad);

  const View view;
  const Atmosphere atmosphere;
  std::vector<MeshDraw> opaque, blended;
  std::vector<Vec4> boneRows;  // the top three of each bone's matrix
  std::vector<QuadRun> runs;
  std::vector<Quad> quads;
};

}  // namespace engine
