// How a surface looks. A material is a plain value: each renderer holds its own copies, so changing
// one changes nothing else. Colours are display (sRGB-encoded) values, as in a paint program.
#pragma once

#include <string>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace engine {

enum class Blend {
  Opaque,
  Cutout,    // opaque, with holes where the alpha is below the cutoff
  Alpha,     // see-through
  Additive,  // adds light: fire, sparks, beams
};

struct Material {
  std::string name;
  Color color{1, 1, 1, 1};
  TexturePtr texture;
  Vec2 textureOffset{0, 0};  // raising x slides the picture left, raising y slides it up
  Color emission{0, 0, 0, 1};
  TexturePtr emissionTexture;
  Color rim{0, 0, 0, 1};  // light along the outline of a lit surface, besides the scene's own
  Blend blend = Blend::Opaque;
  float alphaCutoff = 0.5f;
  bool isUnlit = false;  // ignores lights and lightmaps
  bool isDoubleSided = false;
  bool usesVertexColors = true;
  bool isFogged = true;

  bool IsBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
  bool operator==(const Material&) const = default;
};

// Pale see-through ice with a bright outline. A second renderer that shows a figure's mesh with it
// coats the figure.
inline Material IceMaterial() {
  return {.name = "ice",
          .color = {0.4f, 0.68f, 0.9f, 0.68f},
          .emission = {0.12f, 0.26f, 0.38f, 1},
          .rim = {0.8f, 0.9f, 1, 1},
          .blend = Blend::Alpha,
          .usesVertexColors = false};
}

}  // namespace engine
