/*
 * Spawns pooled effects and plays random clips; SpawnEffect returns null for an empty template, so
 * a caller that uses the result has to test it.
 */
#include "enemies/helpers.h"

#include "engine/core/random.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace engine;

Object* SpawnEffect(const Template& effect, Vec3 position, Quat rotation) {
  return effect ? &framework::ResourcePool::Instance().Spawn(effect, position, rotation) : nullptr;
}

void PlayAny(const std::vector<AudioClip>& clips) {
  auto& sounds = *framework::SoundManager::self;
  if (!clips.empty()) sounds.SetEffectAC(sounds.AnyOf(clips));
}

// Range leaves out its upper end, so 50 of the 100 values, 0 to 49, give true.
bool CoinToss() { return Random::Range(0, 100) < 50; }

}  // namespace enemies
