// Turns draw queues into OpenGL calls. The world's is `Service<ScenePainter>()`; it needs a context.
#pragma once

#include <functional>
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

  // These sort the queue: what is opaque from near to far, what is see-through from far to near.
  // `paintBackdrop` is called between the rigid meshes and the skinned ones.
  void PaintOpaque(
      DrawQueue& queue, const std::function<void()>& paintBackdrop = [] {});
  void PaintBlended(DrawQueue& queue);

  bool HasDrawn(const Mesh& mesh) const { return meshes_.Has(mesh); }
  void FreeUnusedMeshes() { meshes_.FreeUnused(); }

 private:
  void BeginPass();
  void PaintInInstalments(const DrawQueue& queue, std::span<const MeshDraw> draws);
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
