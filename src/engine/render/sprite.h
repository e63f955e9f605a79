// Flat pictures in the world: halos, muzzle flashes, bullet holes and the shadows under figures.
#pragma once

#include "engine/assets/material.h"
#include "engine/render/drawable.h"

namespace engine {

// What sprites, lines, trails and particles are painted with. They ignore light, and neighbours of
// one look are drawn together.
struct SpriteLook {
  TexturePtr texture;  // none: a soft white dot, or a soft-edged band on lines and trails
  Blend blend = Blend::Alpha;
  bool operator==(const SpriteLook&) const = default;
};

enum class Facing {
  Camera,
  Forward,  // lies in its object's x-y plane: a mark on a wall that the object looks away from
  Up,       // lies in its object's x-z plane: a mark on the ground
};

class SpriteRenderer : public Drawable {
 public:
  SpriteLook look;
  Vec2 size{1, 1};  // metres, times the object's scale
  float angle = 0;  // degrees within its own plane
  Facing facing = Facing::Camera;

  void Submit(DrawQueue& queue) const override;
};

// A soft dark patch on level ground at its object's position. The tint's alpha fades it.
class BlobShadow : public Drawable {
 public:
  float radius = 0.6f;  // metres, times the object's scale

  void Submit(DrawQueue& queue) const override;
};

}  // namespace engine
