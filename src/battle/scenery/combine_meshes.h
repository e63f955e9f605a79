// Two ways to draw many rigid objects with few draws.
#pragma once

#include "engine/scene/object.h"

namespace battle {

// On its first step it replaces the meshes below it by one on its own object, in which each keeps its
// place in the lightmap.
class CombineMeshes : public engine::Component {
 public:
  // Destroys the merged objects, and removes this component.
  void Combine() { CombineWithLightMap(); }
  void CombineWithLightMap();

  // A variant that merges in world space, takes the first part's place in the lightmap, and only switches
  // the parts' renderers off.
  void CombineMesh();

  void GetChildMaterial();
  void disableThis() { SetEnabled(false); }
  void ableThis() { SetEnabled(true); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { Combine(); }
};

// Hands everything below it to the engine's static batching.
class StaticCombine : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace battle
