/*
 * Remembers the renderers' tints when shown, waits for `life` seconds, fades them step by step and
 * puts the tints back when hidden, so the effect can be shown again. The wait runs on unscaled
 * time, but the fade uses `Time::Delta()`.
 */
#include "battle/props/set_ice_effect_active.h"

#include "engine/core/time.h"

namespace battle {

using namespace engine;

void SetIceEffectActive::OnEnable() {
  co.clear();
  for (const auto& renderer : meshRenderer_Materials) co.push_back(renderer->tint);
  curLife = life;
  // Needed on a repeat showing: a channel left at zero by the last fade would otherwise stay at
  // zero.
  if (!co.empty()) rgba = co.back();
}

void SetIceEffectActive::OnUpdate() {
  curLife -= Time::UnscaledDelta();
  if (curLife >= 0) return;
  // One pass per renderer, and a pass covers them all, so three renderers fade three times as fast
  // as one.
  for (size_t step = 0; step < meshRenderer_Materials.size(); ++step) SetChangeColor();
}

void SetIceEffectActive::SetChangeColor() {
  const Color loss = Color(0.5f, 0.5f, 0.5f, 1) * Time::Delta();
  for (const auto& renderer : meshRenderer_Materials) {
    for (int channel = 0; channel < Color::length(); ++channel) {
      rgba[channel] = rgba[channel] <= 0 ? 0 : renderer->tint[channel] - loss[channel];
    }
    renderer->tint = rgba;
  }
}

void SetIceEffectActive::OnDisable() {
  for (size_t i = 0; i < co.size(); ++i) {
    if (meshRenderer_Materials[i]) meshRenderer_Materials[i]->tint = co[i];
  }
}

}  // namespace battle
