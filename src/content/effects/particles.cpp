/*
 * Builds effects from parts hung on an Object. The settings functions return plain
 * ParticleSettings values, which a caller may adjust before AddParticles gives them a system on a
 * child of its own. Sound and light go through small components that act in OnEnable, so they fire
 * when the object is shown and again on every later showing. RegisterEffect wraps a builder in a
 * template and adds the timer that hides its copies.
 */
#include "content/effects/particles.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/assets/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "framework/effects/life_timers.h"
#include "framework/sound_manager.h"

namespace content::effects {

using namespace engine;

namespace {

// White at zero alpha, so a fade from kWhite to it changes only the opacity and leaves the tint
// alone.
const Color kClear{1, 1, 1, 0};

// The step in which each sound was last started: a blast of pellets lands with one sound.
struct StartedSounds {
  // Keyed by clip name, so separate effects that carry the same sound share one entry.
  std::map<std::string, std::int64_t> steps;
};

class SoundOnShow : public Component {
 public:
  AudioClip clip;

 private:
  void OnEnable() override {
    // Without a clip or a sound manager nothing plays, and the step is not recorded either.
    if (!clip || !framework::SoundManager::self) return;
    // The exchange stores the current step and yields the previous one. If eight pellets land in
    // step 500 and the sound last started in step 480, the first reads 480 and plays; the other
    // seven read 500 and stay silent.
    if (std::exchange(Service<StartedSounds>().steps[clip.Name()], Time::Steps()) == Time::Steps()) return;
    framework::SoundManager::self->SetEffectAC(clip);
  }
};

class LightOnShow : public Component {
 public:
  LightFlash light;

 private:
  void OnEnable() override {
    // Read on each showing, because a reused effect may stand somewhere else than it did last
    // time.
    light.position = object().Position();
    Flash(light);
  }
};

TexturePtr SpriteTexture(std::string_view sprite) {
  return LoadTexture(fmt::format("sprites/{}.png", sprite));
}

}  // namespace

SpriteLook Glowing(std::string_view sprite) { return {SpriteTexture(sprite), Blend::Additive}; }
SpriteLook Painted(std::string_view sprite) { return {SpriteTexture(sprite), Blend::Alpha}; }

ParticleSettings Glint(float size, Color color) {
  return {.look = Glowing("glow"),
          .burst = 1,
          .life = 0.12f,
          .size = size,
          .color = color,
          .colorOverLife = {kWhite, kClear}};
}

ParticleSettings Sparks(int count, float speed) {
  return {.look = Glowing("glow"),
          .burst = count,
          .life = {0.15f, 0.45f},
          .speed = {speed * 0.4f, speed},
          .coneAngle = 70,
          .gravity = 9.8f,
          .size = 0.07f,
          .stretch = 0.035f,
          .colorOverLife = {{1, 1, 0.8f, 1}, {1, 0.7f, 0.25f, 1}, {1, 0.3f, 0, 0}}};
}

// Speed grows with size, so large puffs also spread further: a size of 0.8 gives puffs of 0.56 to
// 0.8 m leaving at 0.8 to 2.4 m/s. The negative gravity makes them rise.
ParticleSettings Smoke(int count, float size, Color color) {
  return {.look = Painted("smoke"),
          .burst = count,
          .life = {0.5f, 0.9f},
          .speed = {size, size * 3},
          .coneAngle = 35,
          .gravity = -0.5f,
          .drag = 4,
          .size = {size * 0.7f, size},
          .sizeOverLife = {0.4f, 1, 1.3f},
          .rotation = {0, 360},
          .spin = {-50, 50},
          .color = color,
          .colorOverLife = {kWhite, {1, 1, 1, 0.6f}, kClear}};
}

ParticleSettings Debris(std::string_view sprite, int count, float size, float speed) {
  return {.look = Painted(sprite),
          .burst = count,
          .life = {0.4f, 0.8f},
          .speed = {speed * 0.4f, speed},
          .coneAngle = 55,
          .gravity = 9.8f,
          .size = {size * 0.5f, size},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .colorOverLife = {kWhite, kWhite, kWhite, kClear}};
}

ParticleSettings Flames(int count, float size) {
  return {.look = Painted("fireball"),
          .burst = count,
          .life = {0.35f, 0.7f},
          .radius = size * 0.25f,
          .speed = {size, size * 3},
          .gravity = -4,
          .drag = 5,
          .size = {size * 0.7f, size},
          .sizeOverLife = {0.4f, 1, 1.15f, 1.2f},
          .rotation = {0, 360},
          .spin = {-70, 70},
          .colorOverLife = {kWhite, {1, 0.85f, 0.6f, 1}, {0.9f, 0.4f, 0.2f, 0.7f}, {0.2f, 0.1f, 0.1f, 0}}};
}

ParticleSettings ShockRing(float size, Color color) {
  return {.look = Glowing("ring"),
          .burst = 1,
          .life = 0.35f,
          .size = size,
          .sizeOverLife = {0.1f, 0.7f, 1},
          .facing = Facing::Up,
          .color = color,
          .colorOverLife = {kWhite, kClear}};
}

// Each call makes its own child, so one effect can hold several systems. The returned reference
// lets the caller reach that child, as AddBleeding does to hide it.
ParticleSystem& AddParticles(Object& effect, const ParticleSettings& settings) {
  Object& holder = effect.AddChild("particles");
  // Hidden until the settings are in place, so that the system is not enabled with default ones.
  holder.SetActive(false);
  auto& system = holder.Add<ParticleSystem>();
  system.settings = settings;
  // The comparison gives 1 for additive looks and 0 for alpha ones.
  system.sortingOrder = settings.look.blend == Blend::Additive;  // light shows through smoke
  holder.SetActive(true);
  return system;
}

void AddSound(Object& effect, std::string_view sound) { effect.Add<SoundOnShow>().clip = LoadSound(sound); }

AudioClip LoadSound(std::string_view name) {
  const std::string whole = fmt::format("sounds/{}.ogg", name);
  // A whole file wins over numbered takes when both exist.
  if (AssetExists(whole)) return AudioClip::Load(whole);
  std::vector<AudioClip> takes;
  // Takes must be numbered from 0 without a gap: with NAME_0 and NAME_2 present, the search stops
  // at 1 and only NAME_0 is loaded.
  for (int take = 0; AssetExists(fmt::format("sounds/{}_{}.ogg", name, take)); ++take) {
    takes.push_back(AudioClip::Load(fmt::format("sounds/{}_{}.ogg", name, take)));
  }
  if (takes.empty()) return AudioClip::Load(whole);  // which names the missing file
  return AudioClip::InTurn(std::string(name), std::move(takes));
}

void AddLight(Object& effect, const LightFlash& light) { effect.Add<LightOnShow>().light = light; }

void AddExplosion(Object& effect, float size) {
  ParticleSettings smoke = Smoke(7, size * 0.5f, {0.22f, 0.2f, 0.2f, 0.8f});
  // The smoke waits for the fire to show first. Its longest puff ends at 0.15 + 1.7 = 1.85 s, so
  // an effect registered for less time than that cuts the smoke short.
  smoke.delay = 0.15f;
  smoke.life = {1.f, 1.7f};
  smoke.direction = kUp;
  smoke.coneAngle = 80;
  smoke.gravity = -2.5f;
  AddParticles(effect, smoke);
  AddParticles(effect, Flames(10, size * 0.5f));

  ParticleSettings sparks = Sparks(30, size * 3.5f);
  sparks.life = {0.4f, 0.9f};
  sparks.direction = kUp;
  sparks.size = 0.14f;
  AddParticles(effect, sparks);
  AddParticles(effect, Glint(size * 1.5f, {1, 0.8f, 0.5f, 1}));
  AddParticles(effect, ShockRing(size * 2, {1, 0.75f, 0.45f, 0.8f}));
  AddLight(effect, {.color = {1.6f, 0.9f, 0.4f, 1}, .range = size * 4, .seconds = 0.4f});
}

Template RegisterEffect(const std::string& name, float seconds, Template::Builder build) {
  // The lambda owns both the time and the builder, since it runs for a root after the arguments of
  // RegisterEffect are gone.
  return Template::Register("Prefab/Effect/" + name, [seconds, build = std::move(build)](Object& root) {
    root.Add<framework::AutoHide>().life = seconds;
    build(root);
  });
}

}  // namespace content::effects
