/*
 * Runs small visual effects on their own objects. A texture offset grows step by step, and a
 * polling routine waits for a particle system to finish before it hides or recycles its target.
 */
#include "framework/effects/render_effects.h"

#include "engine/core/time.h"
#include "engine/render/line.h"
#include "engine/render/mesh_renderer.h"
#include "framework/init_data.h"
#include "framework/pools/pool.h"

namespace framework {

using namespace engine;

void ChangeMaterialOffest::OnUpdate() {
  V2 += Vec2(x, y) * (isIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
  for (int axis = 0; axis < 2; ++axis) {
    // Takes off one whole width and keeps the fraction and its sign: 1.02 becomes 0.02, and -1.02
    // becomes -0.02.
    if (std::abs(V2[axis]) > 1) V2[axis] -= glm::sign(V2[axis]);
  }
  ShowOffset();
}

void ChangeMaterialOffest::ShowOffset() {
  Ref(object().Get<MeshRenderer>())->materials.at(0).textureOffset = V2;
}

void DistroyParticleSystem::OnCreate() {
  // The flag is read only here, so `InitData` must have been created first; otherwise the systems
  // stay.
  if (!InitData::self || !InitData::self->isGarbagePhone) return;
  for (const auto& system : particles) system->object().Destroy();
}

Routine ParticleAutoDestroy::Check() {
  const Ref system = object().Get<ParticleSystem>();
  do {
    co_await Seconds(0.25f);
  } while (system->IsAlive());
  Object& target = TargetObj ? *TargetObj : object();
  if (isOnlyHide) {
    target.SetActive(false);
  } else {
    Pool::SetRecycleOrDestroy(target);
  }
}

void ParticleScaler::ScaleTrailRenderers(float scaleFactor) {
  for (const auto& trail : object().GetAllInChildren<TrailRenderer>()) {
    // Works on the current width, so calls multiply: 2 and then 3 gives 6 times the first width.
    trail->startWidth *= scaleFactor;
    trail->endWidth *= scaleFactor;
  }
}

}  // namespace framework
