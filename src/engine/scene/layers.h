// Layers sort objects for casts and cameras. A mask has one bit for each layer in it.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr std::string_view kLayerNames[] = {"Default", "UI",   "Player",      "Ground",  "Enemy",
                                                   "Trigger", "Talk", "FirstPerson", "Showcase"};
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// -1 for a name that no layer has.
constexpr int LayerNumber(std::string_view name) {
  for (int layer = 0; layer < std::ssize(kLayerNames); ++layer) {
    if (kLayerNames[layer] == name) return layer;
  }
  return -1;
}

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << (layer & 31); }
constexpr LayerMask MaskOf(std::string_view name) { return MaskOf(LayerNumber(name)); }

}  // namespace engine
