/*
 * Turns meshes into interleaved vertex buffers and keeps them by the mesh's address. A weak
 * pointer beside each buffer tells whether the mesh it was made from still lives, which both Get
 * and FreeUnused go by.
 */
#include "engine/render/mesh_buffers.h"

#include "engine/render/surface_shader.h"

namespace engine {
namespace {

struct Vertex {
  Vec3 position;
  glm::i8vec4 normal;
  Pixel color;
  Vec2 uv, lightmapUv;
  BoneWeights skin;
};

using Type = gl::Attribute::Type;
constexpr gl::Attribute kLayout[] = {
    {SurfaceShader::kPosition, 3, Type::Float, offsetof(Vertex, position)},
    {SurfaceShader::kNormal, 4, Type::SignedUnitByte, offsetof(Vertex, normal)},
    {SurfaceShader::kColor, 4, Type::UnitByte, offsetof(Vertex, color)},
    {SurfaceShader::kUv, 2, Type::Float, offsetof(Vertex, uv)},
    {SurfaceShader::kLightmapUv, 2, Type::Float, offsetof(Vertex, lightmapUv)},
    {SurfaceShader::kBones, 4, Type::Byte, offsetof(Vertex, skin.bones)},
    {SurfaceShader::kWeights, 4, Type::UnitByte, offsetof(Vertex, skin.weights)},
};

gl::Geometry Upload(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (size_t index = 0; index < vertices.size(); ++index) {
    // A mesh may lack any list but its positions; `blank` then fills in for every vertex.
    const auto own = [index](const auto& list, auto blank) { return list.empty() ? blank : list[index]; };
    const Vec2 uv = own(mesh.uvs, Vec2(0));
    // Normals are packed into signed bytes, where 127 stands for 1: 0.8 becomes 101.6 and is
    // rounded to 102. Without lightmap UVs, the ordinary ones are used.
    vertices[index] = {.position = mesh.positions[index],
                       .normal = Vec4(glm::round(Normalized(own(mesh.normals, kUp)) * 127.f), 0),
                       .color = own(mesh.colors, ToPixel(kWhite)),
                       .uv = uv,
                       .lightmapUv = own(mesh.lightmapUvs, uv),
                       .skin = own(mesh.boneWeights, BoneWeights())};
  }
  gl::Geometry geometry(kLayout, sizeof(Vertex));
  geometry.Upload(std::as_bytes(std::span(vertices)), mesh.indices);
  return geometry;
}

}  // namespace

const gl::Geometry& MeshBuffers::Get(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A new entry's empty weak pointer counts as expired too, so this covers both a first draw and
  // an address that a later mesh has taken over.
  if (entry.mesh.expired()) entry = {mesh, Upload(*mesh)};
  return entry.geometry;
}

void MeshBuffers::FreeUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

}  // namespace engine
