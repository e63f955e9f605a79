// Keeps track of which triggers and colliders overlap, and reports the pairs that are new.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider_index.h"

namespace engine {

class Triggers {
 public:
  void Step();

 private:
  using Pair = std::pair<std::uint64_t, std::uint64_t>;  // collider serials, the lower first

  struct Contact {
    Pair pair;
    Ref<Collider> seeker;
    Ref<Collider> other;
    float distance = 0;      // that the seeker's body flew in this step before they met
    Vec3 overshoot = kZero;  // and how it flew on from there
  };

  static void Seek(const ColliderIndex::Entry& seeker, std::vector<Contact>& contacts);
  static void Report(const Contact& contact);

  std::vector<Pair> overlapping_;  // sorted
};

}  // namespace engine
