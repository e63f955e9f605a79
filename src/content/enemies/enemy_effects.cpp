/*
 * Builds the effects that enemies leave when they are hit, frozen or killed, and registers them
 * under the paths by which they are loaded. Many builders take shared settings and pass them
 * through Scattered, because these effects surround a body and do not point away from a surface.
 * RegisterBrief and RegisterEffect add a timer that hides each copy; the ice gas, the gold drop
 * and the question mark are registered without it. Gold comes in two stages: the drop template
 * holds the coin template.
 */
#include "content/enemies/enemy_effects.h"

#include "content/effects/particles.h"
#include "content/enemies/blood.h"
#include "enemies/effects/gold_drop.h"
#include "engine/assets/model.h"
#include "framework/effects/life_timers.h"
#include "framework/effects/motions.h"

namespace content {

using namespace effects;
using namespace engine;

namespace {

// Not in the header, because here only the gold drop's builder needs it.
constexpr const char* kCoin = "Prefab/Enemy/Coin";
const Color kClear{1, 1, 1, 0};
const Color kArcBlue{0.45f, 0.75f, 1, 1};
const Color kFrost{0.75f, 0.92f, 1, 0.5f};

// Like RegisterEffect, but takes the whole path and puts no prefix before it.
void RegisterBrief(const char* path, float seconds, Template::Builder build) {
  Template::Register(path, [seconds, build = std::move(build)](Object& root) {
    root.Add<framework::AutoHide>().life = seconds;
    build(root);
  });
}

// Spreads on all sides instead of along the effect's +z.
ParticleSettings Scattered(ParticleSettings settings, float radius, float coneAngle = 180) {
  // Works on its own copy and replaces just the direction, cone and radius; count, speed, life and
  // colours stay as the caller set them.
  settings.direction = kUp;
  settings.coneAngle = coneAngle;
  settings.radius = radius;
  return settings;
}

void BuildSparks(Object& root) {
  // About 16 * 0.6, or 10, more arcs follow the first 3. The last is gone at 0.72 s, before the
  // template's timer hides it at 1 s.
  AddParticles(root, {.look = Glowing("lightning"),
                      .burst = 3,
                      .rate = 16,
                      .duration = 0.6f,
                      .life = 0.12f,
                      .box = {0.5f, 1.1f, 0.5f},
                      .size = {0.7f, 1.2f},
                      .rotation = {0, 360}});
  ParticleSettings sparks = Scattered(Sparks(12, 5), 0.2f);
  // Replaces the yellow to red fade of ordinary sparks with a blue one.
  sparks.colorOverLife = {kWhite, kArcBlue, {0.2f, 0.4f, 1, 0}};
  AddParticles(root, sparks);
  AddParticles(root, Glint(1.8f, kArcBlue));
}

void BuildIceGas(Object& root) {
  ParticleSettings vapour = Scattered(Smoke(3, 0.9f, kFrost), 0.4f, 80);
  vapour.rate = 4;
  // Keeps giving off vapour until it is hidden from outside, as this template has no timer of its
  // own.
  vapour.loops = true;
  vapour.speed = {0.5f, 1.5f};
  AddParticles(root, vapour);
}

void BuildIceDeath(Object& root) {
  AddParticles(root, Scattered(Smoke(5, 1.1f, kFrost), 0.4f));
  AddParticles(root, Scattered(Debris("shard", 36, 0.42f, 5), 0.55f, 130));
  AddParticles(root, Glint(2.5f, kArcBlue));
  AddSound(root, "ice_shatter");
}

// A corpse goes up in foul smoke.
void BuildVanishing(Object& root) {
  // The radius is 0 because the flat box on the next line spreads the smoke over the ground.
  ParticleSettings smoke = Scattered(Smoke(8, 1, {0.32f, 0.4f, 0.24f, 0.85f}), 0, 70);
  smoke.box = {1.1f, 0.2f, 1.1f};
  AddParticles(root, smoke);
  AddParticles(root, Scattered(Debris("blood_drop", 10, 0.14f, 4), 0.4f, 50));
  AddSound(root, "body_fall");
}

void BuildGroundDeath(Object& root) {
  BuildVanishing(root);
  // The stain lives 3.8 s, just within the 4 s for which this effect is registered. It is raised 3
  // cm so that it lies on top of the ground and not in it.
  AddParticles(root, {.look = Painted("blood_splat"),
                      .burst = 1,
                      .life = 3.8f,
                      .size = {1.5f, 2.f},
                      .rotation = {0, 360},
                      .facing = Facing::Up,
                      .color = {0.65f, 0.6f, 0.6f, 0.9f},
                      .colorOverLife = {kWhite, kWhite, kWhite, kClear}})
      .object()
      .SetLocalPosition(kUp * 0.03f);
}

void BuildPigPuff(Object& root) {
  AddParticles(root, Scattered(Smoke(6, 0.6f, {1, 0.7f, 0.8f, 0.9f}), 0.15f));
  AddParticles(root, Scattered(Debris("star", 7, 0.25f, 4), 0, 80));
}

void BuildQuestionMark(Object& root) {
  Object& mark = root.AddChild("mark");
  mark.SetLocalPosition(kUp * 0.85f);
  auto& sprite = mark.Add<SpriteRenderer>();
  sprite.look = Painted("question_mark");
  sprite.size = Vec2(0.6f);
  auto& pulse = mark.Add<framework::DoScale>();
  pulse.Time = 0.25f;
  pulse.IsLoop = true;
  // Uses autoDestroy where the registering helpers would add AutoHide.
  root.Add<framework::autoDestroy>().life = 2;
}

void BuildCoin(Object& root) {
  Object& coin = AddModel(root, "models/props/coin.glb");
  coin.SetLocalPosition(kUp * 0.14f);
  // The spin is on the model, so the root that carries MonsterGold does not turn with it.
  auto& spin = coin.Add<framework::DoRotate>();
  spin.RotateV3 = {0, 179, 0};
  spin.time = 0.25f;
  spin.IsLoop = true;
  root.Add<enemies::MonsterGold>().MoveDistanceY = 1.3f;
  // Coins shown in the same step make one sound between them, since SoundOnShow starts a clip once
  // a step.
  AddSound(root, "coin");
}

void BuildGoldDrop(Object& root) {
  auto& burst = root.Add<enemies::GoldDrop>();
  burst.goldObj = Template::Load(kCoin);
  burst.dropIntervalTm = 0.06f;
}

}  // namespace

void RegisterEnemyEffects() {
  // The three wounds differ only in size and number of drops. Drops live 0.8 s at most, so one
  // second is enough for each.
  RegisterBrief(kBlood, 1, [](Object& root) { AddBloodSplash(root, 0.6f, 8); });
  RegisterBrief(kLimbBreak, 1, [](Object& root) { AddBloodSplash(root, 0.9f, 14); });
  RegisterBrief(kBloodBurst, 1, [](Object& root) { AddBloodSplash(root, 1.6f, 24); });
  RegisterBrief(kSparks, 1, BuildSparks);
  RegisterBrief(kCoin, 1.8f, BuildCoin);
  Template::Register(kIceGas, BuildIceGas);
  Template::Register(kGoldDrop, BuildGoldDrop);

  RegisterEffect("headbloodEffect", 1.5f, [](Object& root) { AddBloodSplash(root, 1, 16); });
  RegisterEffect("iceEnemyDeadEffect", 2, BuildIceDeath);
  RegisterEffect("enemyDeadGroundEffect", 4, BuildGroundDeath);
  // The same smoke as in the ground death but without the stain, hence the shorter time.
  RegisterEffect("crawlEnemyDeadEffectObj", 1.2f, BuildVanishing);
  RegisterEffect("pigHeadShowObj", 1.2f, BuildPigPuff);
  Template::Register("Prefab/Effect/enemyWenHaoObj", BuildQuestionMark);
}

}  // namespace content
