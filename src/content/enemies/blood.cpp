/*
 * Makes the blood of wounds from the shared smoke and debris settings: a single splash scaled by
 * size, and a jet that its caller shows when needed.
 */
#include "content/enemies/blood.h"

#include "content/effects/particles.h"

namespace content {

using namespace effects;
using namespace engine;

void AddBloodSplash(Object& effect, float size, int drops) {
  ParticleSettings mist = Smoke(2, size * 0.7f, {0.7f, 0.04f, 0.05f, 0.55f});
  mist.life = {0.25f, 0.45f};
  mist.coneAngle = 180;
  AddParticles(effect, mist);

  AddParticles(effect, {.look = Painted("blood_splat"),
                        .burst = 1,
                        .life = 0.22f,
                        .speed = 1.5f,
                        .coneAngle = 0,
                        .size = size,
                        .sizeOverLife = {0.45f, 0.9f, 1, 1.05f},
                        .rotation = {0, 360},
                        .colorOverLife = {kWhite, kWhite, {1, 1, 1, 0}}});

  // A size of 0.6 gives drops of up to 0.122 m at up to 3.7 m/s.
  ParticleSettings spray = Debris("blood_drop", drops, 0.08f + size * 0.07f, 2.5f + size * 2);
  spray.direction = Normalized({0, 1, 0.6f});
  spray.coneAngle = 95;
  AddParticles(effect, spray);
}

Object& AddBleeding(Object& bone, Vec3 direction, float speed) {
  ParticleSettings jet = Debris("blood_drop", 3, 0.12f, speed);
  // On top of the burst of 3, 30 drops a second for 1.6 s add about 48.
  jet.rate = 30;
  jet.duration = 1.6f;
  jet.direction = direction;
  jet.coneAngle = 22;
  Object& wound = AddParticles(bone, jet).object();
  // AddParticles leaves its child shown, so it is hidden again here.
  wound.SetActive(false);
  return wound;
}

}  // namespace content
