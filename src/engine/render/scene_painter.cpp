#include "engine/render/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/platform/device.h"

namespace engine {
namespace {

using Shader = SurfaceShader;

constexpr gl::Attribute kQuadLayout[] = {
    {Shader::kPosition, 3, gl::Attribute::Type::Float, offsetof(SpriteVertex, position)},
    {Shader::kUv, 2, gl::Attribute::Type::Float, offsetof(SpriteVertex, uv)},
    {Shader::kColor, 4, gl::Attribute::Type::UnitByte, offsetof(SpriteVertex, color)},
};
constexpr uint32_t kQuadCorners[] = {0, 1, 2, 0, 2, 3};

TexturePtr MakeSoftDot() {
  constexpr int kSize = 64;
  Picture dot = Picture::Filled(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float outward = glm::length(Vec2(x, y) * (2.f / (kSize - 1)) - 1.f);
      dot.At(x, y) = ToPixel({1, 1, 1, glm::smoothstep(0.f, 1.f, 1 - outward)});
    }
  }
  return std::make_shared<const Texture>(std::move(dot), kSurfaceSampling);
}

unsigned FeaturesOf(const MeshDraw& draw) {
  const Material& material = *draw.material;
  unsigned features = 0;
  if (!material.isUnlit) features |= draw.lightmap ? Shader::kLightmapped : Shader::kLit;
  if (features == Shader::kLightmapped && draw.catchesFlash && Device::QualityLevel() > 0) {
    features |= Shader::kFlashLit;
  }
  if (draw.boneRowCount > 0) features |= Shader::kSkinned;
  if (material.texture) features |= Shader::kTextured;
  if (material.emissionTexture) features |= Shader::kGlowTextured;
  if (material.blend == Blend::Cutout) features |= Shader::kCutout;
  if (draw.IsBlended()) features |= Shader::kBlended;
  return features;
}

// A solid thing that fades out still writes its depth, so that its far side stays hidden.
gl::State StateOf(const MeshDraw& draw) {
  const Material& material = *draw.material;
  return {.blends = draw.IsBlended(),
          .testsDepth = true,
          .writesDepth = !material.IsBlended(),
          .cullsBackFaces = !material.isDoubleSided,
          .isMirrored = glm::determinant(glm::mat3(draw.world)) < 0,
          .isDecal = material.IsBlended()};
}

void SetViewUniforms(const Shader& shader, const View& view, const Atmosphere& atmosphere) {
  const Lighting& lighting = atmosphere.lighting;
  const Vec4 lights[] = {Vec4(-Normalized(lighting.sunDirection), 0), lighting.sun, lighting.sky,
                         lighting.ground};
  const Fog fog = atmosphere.fog.value_or(Fog());
  const LightFlash flash = atmosphere.flash.value_or(LightFlash{.color = kBlack});
  gl::SetUniform(shader.worldToClip, view.worldToClip);
  gl::SetUniform(shader.eye, view.position);
  gl::SetUniform(shader.lights, lights);
  gl::SetUniform(shader.fogLine, Vec2(1, -fog.start) / std::max(fog.end - fog.start, 0.01f));
  gl::SetUniform(shader.flashPlace, Vec4(flash.position, 1 / (flash.range * flash.range)));
  gl::SetUniform(shader.flashColor, Vec3(flash.color));
}

void SetSurfaceUniforms(const Shader& shader, const MeshDraw& draw, const Atmosphere& atmosphere) {
  const Material& material = *draw.material;
  const Vec3 shown = Vec3(draw.tint) * (1 - draw.flash.a);  // what the hit flash leaves of the surface
  const Vec3 emission = Vec3(material.emission) * shown;
  const bool addsLight = material.blend == Blend::Additive;
  gl::SetUniform(shader.color, material.color * Vec4(shown, draw.tint.a));
  gl::SetUniform(shader.ignoresVertexColor, material.usesVertexColors ? 0.f : 1.f);
  gl::SetUniform(shader.glow,
                 Vec3(draw.flash) * draw.flash.a + (material.emissionTexture ? kZero : emission));
  gl::SetUniform(shader.textureGlow, emission);
  gl::SetUniform(shader.rim, Vec3(atmosphere.lighting.rim + material.rim) * shown);
  gl::SetUniform(shader.textureOffset, material.textureOffset);
  gl::SetUniform(shader.lightmapArea, draw.lightmapScaleOffset);
  gl::SetUniform(shader.cutoff, material.alphaCutoff * draw.tint.a);
  gl::SetUniform(shader.coverage, addsLight ? 0.f : 1.f);
  // Fog swallows added light instead of colouring it.
  const bool isFogged = atmosphere.fog && material.isFogged;
  gl::SetUniform(shader.fog, isFogged ? Vec4(addsLight ? kZero : Vec3(atmosphere.fog->color), 1) : Vec4(0));
}

// See-through things are drawn in the order of these keys. Marks come first and added light last.
// Neither needs sorting by distance, which lets those of one picture be drawn together.
using BlendKey = std::tuple<int, int, float, const Texture*>;

BlendKey KeyOf(const MeshDraw& draw) { return {draw.sortingOrder, 1, -draw.distance, nullptr}; }

BlendKey KeyOf(const QuadRun& run) {
  if (run.look->blend == Blend::Additive) return {run.sortingOrder, 2, 0, run.look->texture.get()};
  if (run.isMark) return {run.sortingOrder, 0, 0, run.look->texture.get()};
  return {run.sortingOrder, 1, -run.distance, nullptr};
}

// The quads of one picture that lie within one slice of distance are drawn together, each picture
// where it first comes from far to near, so that a crowd's blood and smoke take a draw a picture and
// slice rather than one a burst. Only quads of different pictures less than a slice apart can come
// to cover each other the wrong way round. Takes runs sorted by their keys.
void GroupWithinSlices(std::vector<QuadRun>& runs) {
  constexpr float kSlice = 2;  // metres
  const auto sliceOf = [](const QuadRun& run) {
    const auto [order, kind, distance, texture] = KeyOf(run);
    return std::tuple(order, kind, std::floor(distance / kSlice));
  };
  std::vector<std::pair<size_t, QuadRun>> grouped;  // by the place of the picture's first run
  for (auto begin = runs.begin(); begin != runs.end();) {
    const auto end =
        std::find_if(begin, runs.end(), [&](const QuadRun& run) { return sliceOf(run) != sliceOf(*begin); });
    grouped.clear();
    for (auto run = begin; run != end; ++run) {
      const auto first =
          std::find_if(begin, run, [&](const QuadRun& other) { return *other.look == *run->look; });
      grouped.emplace_back(first - begin, *run);
    }
    std::ranges::stable_sort(grouped, {}, &std::pair<size_t, QuadRun>::first);
    for (auto& [place, run] : grouped) *begin++ = run;
  }
}

}  // namespace

ScenePainter::ScenePainter() : quads_(kQuadLayout, sizeof(SpriteVertex)), softDot_(MakeSoftDot()) {}

void ScenePainter::BeginPass() {
  shader_ = nullptr;
  state_.reset();
}

ScenePainter::OpaqueParts ScenePainter::SortOpaque(DrawQueue& queue) {
  const auto isSkinned = [](const MeshDraw& draw) { return draw.boneRowCount > 0; };
  // The broadest thing that lies flat below the eye is the ground, under all the rest, so it comes
  // last: where anything stands on it, its pixels fail the depth test before they are worked out.
  float groundArea = 0;
  for (const MeshDraw& draw : queue.opaque) groundArea = std::max(groundArea, draw.groundArea);
  std::ranges::sort(queue.opaque, {}, [&](const MeshDraw& draw) {
    const bool isGround = draw.groundArea > 0 && draw.groundArea == groundArea;
    return std::tuple(isSkinned(draw), isGround, FeaturesOf(draw), draw.distance);
  });
  const auto firstSkinned = std::ranges::find_if(queue.opaque, isSkinned);
  return {{queue.opaque.begin(), firstSkinned}, {firstSkinned, queue.opaque.end()}};
}

void ScenePainter::PaintOpaque(DrawQueue& queue) {
  const auto [rigid, skinned] = SortOpaque(queue);
  PaintOpaque(queue, rigid);
  PaintOpaque(queue, skinned);
}

// Software OpenGL works out vertices on this thread, and fills pixels on others only after a flush.
// Flushing now and then lets scenery, which is mostly pixels, be filled while the figures, which are
// mostly vertices, are worked out. That saves a quarter of a frame; a real GPU would lose by it.
void ScenePainter::PaintOpaque(const DrawQueue& queue, std::span<const MeshDraw> draws) {
  constexpr size_t kIndicesPerInstalment = 3 * 9000;
  BeginPass();
  size_t unflushed = 0;
  for (const MeshDraw& draw : draws) {
    PaintMesh(queue, draw);
    unflushed += draw.part.indexCount;
    if (isSoftware_ && (unflushed > kIndicesPerInstalment || &draw == &draws.back())) {
      gl::Flush();
      unflushed = 0;
    }
  }
}

void ScenePainter::PaintBlended(DrawQueue& queue) {
  BeginPass();
  const auto key = [](const auto& item) { return KeyOf(item); };
  std::erase_if(queue.runs, [](const QuadRun& run) { return run.quadCount == 0; });
  std::ranges::stable_sort(queue.runs, {}, key);
  GroupWithinSlices(queue.runs);
  std::ranges::stable_sort(queue.blended, {}, key);
  UploadQuads(queue);

  auto run = queue.runs.begin();
  size_t paintedQuads = 0;
  const auto isDue = [&](auto mesh) {
    return run != queue.runs.end() && (mesh == queue.blended.end() || key(*run) < key(*mesh));
  };
  for (auto mesh = queue.blended.begin();; ++mesh) {
    while (isDue(mesh)) {
      const SpriteLook& look = *run->look;
      const size_t first = paintedQuads;
      for (; isDue(mesh) && *run->look == look; ++run) paintedQuads += run->quadCount;
      PaintQuads(queue, look, first, paintedQuads - first);
    }
    if (mesh == queue.blended.end()) break;
    PaintMesh(queue, *mesh);
  }
}

// The indices follow the sorted runs, so neighbouring runs can be drawn as one.
void ScenePainter::UploadQuads(const DrawQueue& queue) {
  if (queue.runs.empty()) return;
  std::vector<uint32_t> indices;
  indices.reserve(queue.quads.size() * std::size(kQuadCorners));
  for (const QuadRun& run : queue.runs) {
    for (size_t quad = run.firstQuad; quad < run.firstQuad + run.quadCount; ++quad) {
      for (uint32_t corner : kQuadCorners) indices.push_back(static_cast<uint32_t>(quad * 4 + corner));
    }
  }
  quads_.Upload(std::as_bytes(std::span(queue.quads)), indices);
}

void ScenePainter::PaintMesh(const DrawQueue& queue, const MeshDraw& draw) {
  Prepare(queue, draw);
  meshes_.Get(draw.mesh).Draw(draw.part.firstIndex, draw.part.indexCount);
}

void ScenePainter::PaintQuads(const DrawQueue& queue, const SpriteLook& look, size_t firstQuad,
                              size_t quadCount) {
  const Material material{.texture = look.texture ? look.texture : softDot_,
                          .blend = look.blend,
                          .isUnlit = true,
                          .isDoubleSided = true};
  Prepare(queue, {.material = &material, .tint = queue.atmosphere.tint});
  quads_.Draw(firstQuad * std::size(kQuadCorners), quadCount * std::size(kQuadCorners));
}

void ScenePainter::Prepare(const DrawQueue& queue, const MeshDraw& draw) {
  const Material& material = *draw.material;
  const Shader& shader = UseShader(queue, FeaturesOf(draw));
  if (const gl::State state = StateOf(draw); state_ != state) gl::Apply(state_.emplace(state));
  if (material.emissionTexture) material.emissionTexture->Bind(Shader::kGlowUnit);
  if (draw.lightmap) draw.lightmap->Bind(Shader::kLightmapUnit);
  if (material.texture) material.texture->Bind(Shader::kTextureUnit);
  gl::SetUniform(shader.world, draw.world);
  gl::SetUniform(shader.bones, std::span(queue.boneRows).subspan(draw.firstBoneRow, draw.boneRowCount));
  SetSurfaceUniforms(shader, draw, queue.atmosphere);
}

const SurfaceShader& ScenePainter::UseShader(const DrawQueue& queue, unsigned features) {
  const Shader& shader = shaders_.try_emplace(features, features).first->second;
  if (std::exchange(shader_, &shader) != &shader) {
    shader.program.Use();
    SetViewUniforms(shader, queue.view, queue.atmosphere);
  }
  return shader;
}

}  // namespace engine
