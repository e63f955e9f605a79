// Small steps that many enemies take. Each passes over a part, an effect or a clip that is missing.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace enemies {

inline void Show(const engine::Ref<engine::Object>& part, bool isShown = true) {
  if (part) part->SetActive(isShown);
}
inline void Hide(const engine::Ref<engine::Object>& part) { Show(part, false); }

// From the resource pool.
engine::Object* SpawnEffect(const engine::Template& effect, engine::Vec3 position,
                            engine::Quat rotation = engine::kNoRotation);

void PlayAny(const std::vector<engine::AudioClip>& clips);  // one at random, as an effect
bool CoinToss();

}  // namespace enemies
