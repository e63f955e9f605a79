// The GPU's copies of meshes: made at a mesh's first draw, and freed once the mesh is gone.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/mesh.h"
#include "engine/render/gl.h"

namespace engine {

class MeshBuffers {
 public:
  const gl::Geometry& Get(const MeshPtr& mesh);
  bool Has(const Mesh& mesh) const { return entries_.contains(&mesh); }
  void FreeUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    gl::Geometry geometry;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
