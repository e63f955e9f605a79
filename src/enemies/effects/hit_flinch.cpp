/*
 * `Hit` only records the blow, and each late update then fades it over unscaled time, so that a
 * flinch keeps its length in slow motion.
 */
#include "enemies/effects/hit_flinch.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace enemies {

using namespace engine;

namespace {

constexpr float kSeconds = 0.2f;
constexpr float kLean = 6, kTwist = 14;  // degrees

}  // namespace

void HitFlinch::Hit(Vec3 point) {
  strength = 1;
  // Full twist is reached 0.25 units off the centre, since 0.25 * 4 = 1.
  side = glm::clamp(object().ToLocal(point).x * 4, -1.f, 1.f);
}

void HitFlinch::OnLateUpdate() {
  if (strength <= 0) return;
  strength = std::max(strength - Time::UnscaledDelta() / kSeconds, 0.f);
  SetFlash(object(), {1, 0.9f, 0.8f, 0.7f * strength * strength});
  object().SetLocalEuler(Vec3{-kLean, kTwist * side, 0} * strength);
}

}  // namespace enemies
