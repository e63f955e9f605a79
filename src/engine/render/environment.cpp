/*
 * Holds one flash for the whole program and works out its fading on demand, so nothing has to
 * update it.
 */
#include "engine/render/environment.h"

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct LastFlash {
  std::optional<LightFlash> flash;
  double start = 0;
};

float Strength(const LightFlash& flash) { return glm::length(Vec3(flash.color)) * flash.range; }

}  // namespace

void Flash(const LightFlash& flash) {
  const std::optional<LightFlash> current = CurrentFlash();
  // The old flash competes at its dimmed strength, so an equal one always replaces it.
  if (!current || Strength(flash) >= Strength(*current)) Service<LastFlash>() = {flash, Time::Now()};
}

std::optional<LightFlash> CurrentFlash() {
  // A copy, so dimming it leaves the stored flash intact.
  auto [flash, start] = Service<LastFlash>();
  const auto age = static_cast<float>(Time::Now() - start);
  if (!flash || age >= flash->seconds) return std::nullopt;
  flash->color *= 1 - age / flash->seconds;
  return flash;
}

}  // namespace engine
