// Components that show a mesh: a rigid one, or one that bones bend.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  MeshPtr mesh;
  std::vector<Material> materials;  // one for each sub-mesh; the last serves any that are left
  Color flash{1, 1, 1, 0};          // painted over the surface, as strongly as its alpha: for hits

  // Which of the Environment's lightmaps lights it; with -1 the Environment's lighting does.
  int lightmapIndex = -1;
  Vec4 lightmapScaleOffset{1, 1, 0, 0};  // lightmap point = the mesh's lightmap UV * xy + zw

  const Material& MaterialOf(size_t subMesh) const {
    return materials.at(std::min(subMesh, materials.size() - 1));
  }

  // A box around it in world space, as it is posed now.
  virtual Bounds WorldBounds() const;
  void Submit(DrawQueue& queue) const override;
};

// Its bones alone place the mesh: its own object's transform does not matter.
class SkinnedRenderer : public MeshRenderer {
 public:
  std::vector<Ref<Object>> bones;  // one for each bind pose; what hangs on a lost one shrinks away

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) const override;

 private:
  std::vector<Mat4> SkinMatrices() const;
};

// Set at and below `root`, hidden objects included: the tint on every Drawable, the flash on every mesh.
void SetTint(Object& root, Color tint);
void SetFlash(Object& root, Color flash);

// A box around all the meshes at and below `root`, in world space: for sizing colliders and views.
Bounds MeshBounds(Object& root);

}  // namespace engine
