// Draws a figure's skinned parts as one mesh. Call `Combine` again when a part has been destroyed.
#pragma once

#include "engine/assets/material.h"
#include "engine/scene/object.h"

namespace battle {

class SkinnedMeshCombine : public engine::Component {
 public:
  // Every skinned renderer below it, hidden or not, is switched off and merged into one on this object.
  engine::Ref<engine::Object> boneRoot;

  // Optional: gets a renderer of the same merged mesh with `iceMaterial`, the frozen look.
  engine::Ref<engine::Object> IceBodyRoot;
  engine::Material iceMaterial = engine::IceMaterial();

  void Combine();

 private:
  void OnCreate() override { Combine(); }
};

}  // namespace battle
