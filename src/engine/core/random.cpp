/*
 * Draws numbers and points from one 64-bit state that each `Next` advances, so results depend on
 * the seed and on the order of draws.
 */
#include "engine/core/random.h"

#include <cmath>

#include "engine/core/service.h"

namespace engine {

// SplitMix64.
std::uint32_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return (bits ^ bits >> 31) >> 32;
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales a 32-bit draw to the span: 2^31 in 0 to 10 gives 5.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so this never rounds up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

Vec3 RandomStream::OnSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InSphere() {
  const Vec3 direction = OnSphere();
  // The cube root spreads points evenly by volume: 0.125 gives radius 0.5.
  return direction * std::cbrt(Value());
}

RandomStream& Random::Stream() { return Service<RandomStream>(); }

}  // namespace engine
