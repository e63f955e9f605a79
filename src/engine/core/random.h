// Random numbers that repeat exactly for a seed, on every platform.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

// A generator of its own, for draws that must not disturb the game's: particles, the scripted player.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  int Range(int min, int max);  // `max` left out; `min` when the range is empty
  float Range(float min, float max);
  float Value();  // from 0 up to 1
  Vec3 OnSphere();
  Vec3 InSphere();

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

// The world's generator, from which all game logic draws.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

  static int Range(int min, int max) { return Stream().Range(min, max); }  // `max` left out
  static float Range(float min, float max) { return Stream().Range(min, max); }
  static float Value() { return Stream().Value(); }
  static Vec3 OnSphere() { return Stream().OnSphere(); }
  static Vec3 InSphere() { return Stream().InSphere(); }

  // One element of a list that is not empty.
  template <typename List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  static RandomStream& Stream();
};

}  // namespace engine
