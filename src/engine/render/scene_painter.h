// Turns draw queues into OpenGL calls. The world's is `Service<ScenePainter>()`; it needs a context.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/surface_shader.h"

namespace engine {

class ScenePainter {
 public:
  ScenePainter();

  // What is opaque, sorted: the rigid meshes by shader and then from near to far, and after them the
  // skinned ones alike. Both parts point into the queue.
  struct OpaqueParts {
    std::span<const MeshDraw> rigid, skinned;
  };
  static OpaqueParts SortOpaque(DrawQueue& queue);

  // These sort the queue: what is opaque as above, what is see-through from far to near.
  void PaintOpaque(DrawQueue& queue);
  void PaintBlended(DrawQueue& queue);
  // Draws sorted opaque meshes of the queue.
  void PaintOpaque(const DrawQueue& queue, std::span<const MeshDraw> draws);

  bool HasDrawn(const Mesh& mesh) const { return meshes_.Has(mesh); }
  void FreeUnusedMeshes() { meshes_.FreeUnused(); }

 private:
  void BeginPass();
  void UploadQuads(const DrawQueue& queue);
  void PaintMesh(const DrawQueue& queue, const MeshDraw& draw);
  void PaintQuads(const DrawQueue& queue, const SpriteLook& look, size_t firstQuad, size_t quadCount);

  // Sets everything up for drawing any geometry as `draw` asks.
  void Prepare(const DrawQueue& queue, const MeshDraw& draw);
  const SurfaceShader& UseShader(const DrawQueue& queue, unsigned features);

  std::map<unsigned, SurfaceShader> shaders_;  // by features
  MeshBuffers meshes_;
  gl::Geometry quads_;
  TexturePtr softDot_;
  const bool isSoftware_ = gl::IsSoftware();

  // What is in force within a pass.
  const SurfaceShader* shader_ = nullptr;
  std::optional<gl::State> state_;
};

}  // namespace engine
