/*
 * Turns sprites and blob shadows into one quad each, queued with its look for the painter to sort
 * and draw later.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_queue.h"

namespace engine {

void SpriteRenderer::Submit(DrawQueue& queue) const {
  const Vec3 center = object().Position();
  const Vec2 reach = size * Vec2(object().WorldScale()) / 2.f;
  const auto [across, upward] = FacingAxes(facing, object().Rotation(), queue.view, angle);
  queue.BeginQuads(*this, look, center, facing != Facing::Camera);
  queue.AddQuad(MakeTrimmedQuad(center, across * reach.x, upward * reach.y, tint, look.texture.get()));
}

void BlobShadow::Submit(DrawQueue& queue) const {
  // Static because queued runs hold a pointer to their look, which must outlive this call. Having
  // no texture, it gets the painter's soft dot.
  static const SpriteLook kSoftDot;
  constexpr float kDarkness = 0.7f;
  constexpr float kLift = 0.03f;     // metres, to clear uneven ground
  constexpr float kSoftEdge = 1.4f;  // the dot is all but invisible in its outer part
  const Vec3 center = object().Position() + kUp * kLift;
  // At scale 1 the default radius of 0.6 reaches 0.84 metres.
  const float reach = radius * object().WorldScale().x * kSoftEdge;
  queue.BeginQuads(*this, kSoftDot, center, true);
  queue.AddQuad(MakeQuad(center, kRight * reach, kForward * reach, {0, 0, 0, kDarkness * tint.a}));
}

}  // namespace engine
