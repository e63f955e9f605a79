/*
 * Turns drawables into flat lists of meshes and quads, culled for one view. AddFamily and
 * AddObject walk the objects and let each visible drawable submit itself, which leads back to
 * AddMesh, or to BeginQuads followed by AddQuad. Bone rows and quads share long arrays, and the
 * draws and runs refer to them by index, so the arrays may grow while the queue fills.
 */
#include "engine/render/draw_queue.h"

#include <cmath>

namespace engine {
namespace {

// The ground and what lies flat on it, seen from above, hide only what is below them. Metres.
float GroundArea(const Bounds& bounds, const View& view) {
  constexpr float kFlat = 0.05f;
  const Vec3 size = bounds.Size();
  // A floor of 10 by 4 metres below the eye gives 40; a wall, or a ceiling overhead, gives 0.
  return size.y < kFlat && bounds.max.y < view.position.y ? size.x * size.z : 0;
}

}  // namespace

Quad MakeQuad(Vec3 center, Vec3 across, Vec3 upward, Color color, Vec4 uvs) {
  const Pixel pixel = ToPixel(color);
  return {{{center - across - upward, {uvs.x, uvs.w}, pixel},
           {center + across - upward, {uvs.z, uvs.w}, pixel},
           {center + across + upward, {uvs.z, uvs.y}, pixel},
           {center - across + upward, {uvs.x, uvs.y}, pixel}}};
}

Quad MakeTrimmedQuad(Vec3 center, Vec3 across, Vec3 upward, Color color, const Texture* picture) {
  if (!picture) return MakeQuad(center, across, upward, color);
  const Vec4 covered = picture->CoveredArea();
  // Across runs with the texture's u, and upward against its v.
  const Vec2 middle = Vec2(covered.x + covered.z, covered.y + covered.w) - 1.f;
  // With only the right half covered, u from 0.5 to 1, both middle.x and share.x are 0.5: the
  // centre moves half of `across` to the right and the reach halves.
  const Vec2 share = Vec2(covered.z - covered.x, covered.w - covered.y);
  return MakeQuad(center + across * middle.x - upward * middle.y, across * share.x, upward * share.y, color,
                  covered);
}

std::array<Vec3, 2> FacingAxes(Facing facing, Quat objectRotation, const View& view, float degrees) {
  Vec3 across = view.right, upward = view.up;
  if (facing != Facing::Camera) {
    across = objectRotation * kRight;
    upward = objectRotation * (facing == Facing::Up ? kForward : kUp);
  }
  const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
  // Both axes turn together and stay at right angles: at 90 degrees across becomes upward, and
  // upward becomes minus across.
  return {across * cosine + upward * sine, upward * cosine - across * sine};
}

void DrawQueue::AddObject(Object& object) {
  object.ForEach<Drawable>([this](const Drawable& drawable) {
    if (drawable.IsRunning() && drawable.tint.a > 0) drawable.Submit(*this);
  });
}

void DrawQueue::AddFamily(Object& root) {
  root.Visit(Among::kActive, [this](Object& object) { AddObject(object); });
}

void DrawQueue::AddMesh(const MeshRenderer& renderer, const Bounds& bounds, std::span<const Mat4> skin) {
  if (renderer.materials.empty() || !view.Sees(bounds)) return;
  const auto& flash = atmosphere.flash;
  // The fields shared by all sub-meshes are filled once. firstBoneRow must be read before the loop
  // below appends this mesh's rows; 20 bones take 60 of them.
  MeshDraw draw{.mesh = renderer.mesh,
                .world = skin.empty() ? renderer.object().WorldMatrix() : skin[0],
                .tint = renderer.tint * atmosphere.tint,
                .flash = renderer.flash,
                .lightmap = atmosphere.Lightmap(renderer.lightmapIndex),
                .lightmapScaleOffset = renderer.lightmapScaleOffset,
                .firstBoneRow = boneRows.size(),
                .boneRowCount = skin.size() * 3,
                .catchesFlash = flash && bounds.DistanceTo(flash->position) < flash->range,
                .sortingOrder = renderer.sortingOrder,
                .distance = Distance(bounds.Center(), view.position),
                .groundArea = skin.empty() ? GroundArea(bounds, view) : 0};
  for (const Mat4& bone : skin) {
    // glm stores columns, so the transpose makes the rows addressable. The fourth is dropped,
    // being 0, 0, 0, 1 for any affine matrix.
    const Mat4 rows = glm::transpose(bone);
    boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  for (size_t index = 0; index < draw.mesh->subMeshes.size(); ++index) {
    draw.part = draw.mesh->subMeshes[index];
    draw.material = &renderer.MaterialOf(index);
    // Sorted per sub-mesh, as one renderer may mix solid and see-through materials.
    if (draw.part.indexCount > 0) (draw.IsBlended() ? blended : opaque).push_back(draw);
  }
}

void DrawQueue::BeginQuads(const Drawable& drawable, const SpriteLook& look, Vec3 center, bool isMark) {
  runs.push_back({&look, isMark, drawable.sortingOrder, Distance(center, view.position), quads.size(), 0});
}

void DrawQueue::AddQuad(const Quad& quad) {
  Bounds bounds;
  for (const SpriteVertex& corner : quad) bounds.Include(corner.position);
  if (!view.Sees(bounds)) return;
  quads.push_back(quad);
  // Culled quads are neither stored nor counted, so a run stays one unbroken stretch. Needs an
  // earlier BeginQuads, or a run pushed by hand.
  ++runs.back().quadCount;
}

}  // namespace engine
