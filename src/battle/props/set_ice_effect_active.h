// Keeps an ice effect's tint for a while after it is shown, and then fades it out.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace battle {

class SetIceEffectActive : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderer_Materials;
  float life = 0;  // seconds before the fade

  void SetChangeColor();  // one step of the fade

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::vector<engine::Color> co;  // each renderer's own tint
  float curLife = 0;
  engine::Color rgba{0};  // shared: a channel that is spent on one renderer is spent on all
};

}  // namespace battle
