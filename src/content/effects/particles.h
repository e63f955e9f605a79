// The pieces of which the battle's effects are made. An effect's +z points away from what was struck.
//
//   RegisterEffect("ironHitEffect", 0.6f, [](Object& root) {
//     AddParticles(root, Sparks(12, 6));
//     AddSound(root, "hit_metal");
//   });
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/environment.h"
#include "engine/render/particles.h"
#include "engine/scene/template.h"

namespace content::effects {

// A picture of assets/sprites/, by name: as light that adds up, or as paint that covers.
engine::SpriteLook Glowing(std::string_view sprite);
engine::SpriteLook Painted(std::string_view sprite);

// Single bursts, to be used as they are or adjusted. Sizes are metres, speeds metres a second.
engine::ParticleSettings Glint(float size, engine::Color color);  // one brief ball of light
engine::ParticleSettings Sparks(int count, float speed);
engine::ParticleSettings Smoke(int count, float size, engine::Color color);
engine::ParticleSettings Debris(std::string_view sprite, int count, float size, float speed);  // falls
engine::ParticleSettings Flames(int count, float size);
engine::ParticleSettings ShockRing(float size, engine::Color color);  // spreads level with the ground

// These act each time the effect is shown.
engine::ParticleSystem& AddParticles(engine::Object& effect, const engine::ParticleSettings& settings);
void AddSound(engine::Object& effect, std::string_view sound);  // of assets/sounds/, by name

// assets/sounds/NAME.ogg, or else the takes NAME_0.ogg, NAME_1.ogg... played in turn.
engine::AudioClip LoadSound(std::string_view name);
void AddLight(engine::Object& effect, const engine::LightFlash& light);

// Fire, smoke, sparks, a shock ring and light, `size` metres across, for about two seconds. It is silent.
void AddExplosion(engine::Object& effect, float size);

// Registers "Prefab/Effect/`name`", whose copies hide after `seconds`. List it in PrefabName.txt to pool it.
engine::Template RegisterEffect(const std::string& name, float seconds, engine::Template::Builder build);

}  // namespace content::effects
