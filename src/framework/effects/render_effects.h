// Effects that work on materials and particle systems.
#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/object.h"

namespace framework {

// Slides its mesh's texture.
class ChangeMaterialOffest : public engine::Component {
 public:
  float x = 0, y = 0;  // texture widths a second
  bool isIgnoreTimeScale = false;

 private:
  void OnCreate() override { ShowOffset(); }
  void OnUpdate() override;
  void ShowOffset();

  engine::Vec2 V2{0};
};

// Drops the listed systems on a low-end machine.
class DistroyParticleSystem : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

 private:
  void OnCreate() override;
};

// Once its object's particle system has died out: hides the target, or gives it back to its pool.
class ParticleAutoDestroy : public engine::Component {
 public:
  engine::Ref<engine::Object> TargetObj;  // none: its own object
  bool isOnlyHide = false;

 private:
  void OnEnable() override { Start(Check()); }
  engine::Routine Check();
};

class ParticleScaler : public engine::Component {
 public:
  void ScaleTrailRenderers(float scaleFactor);

  // Particles follow their object's scale by themselves.
  void ScaleParticleSystems(float) {}
  void ScaleLegacySystems(float) {}
};

}  // namespace framework
