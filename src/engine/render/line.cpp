/*
 * Draws a row of points as a strip of quads turned to the camera. Both renderers only gather their
 * points and hand them to SubmitThrough, which adds one quad for each gap between neighbours. The
 * trail gathers its points in OnLateUpdate, so Submit only reads them.
 */
#include "engine/render/line.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_queue.h"

namespace engine {

void Ribbon::SubmitThrough(std::span<const Vec3> points, DrawQueue& queue) const {
  if (points.size() < 2) return;
  const size_t last = points.size() - 1;
  // The two edges of the ribbon at one of its points.
  const auto edgesAt = [&](size_t index) {
    // Goes by index, not length: the second of five points has 0.25. The return above keeps `last`
    // from being 0.
    const float share = static_cast<float>(index) / static_cast<float>(last);
    const Vec3 point = points[index];
    // An inner point takes the way from its neighbour before to the one after, which softens
    // corners; an end has only one neighbour.
    const Vec3 way = points[std::min(index + 1, last)] - points[index == 0 ? 0 : index - 1];
    const Vec3 side =
        Normalized(glm::cross(point - queue.view.position, way)) * (Lerp(startWidth, endWidth, share) / 2);
    const Pixel color = ToPixel(Lerp(startColor, endColor, share) * tint);
    const float u = look.texture ? share : 0.5f;  // a cut through the soft dot is a soft band
    return std::pair{SpriteVertex{point - side, {u, 1}, color}, SpriteVertex{point + side, {u, 0}, color}};
  };
  queue.BeginQuads(*this, look, points[last / 2]);
  auto from = edgesAt(0);
  for (size_t index = 1; index <= last; ++index) {
    const auto to = edgesAt(index);
    queue.AddQuad({from.first, to.first, to.second, from.second});
    // The next quad starts on the very edge where this one ended, so no gap opens at a bend.
    from = to;
  }
}

void LineRenderer::Submit(DrawQueue& queue) const {
  std::vector<Vec3> worldPoints = points;
  if (isLocal) {
    for (Vec3& point : worldPoints) point = object().ToWorld(point);
  }
  SubmitThrough(worldPoints, queue);
}

void TrailRenderer::OnLateUpdate() {
  for (Footprint& footprint : footprints_) footprint.age += Time::Delta();
  while (!footprints_.empty() && footprints_.back().age > seconds) footprints_.pop_back();
  const Vec3 position = object().Position();
  // An object at rest adds nothing: its footprints age away until a single new one is left, too
  // few to draw.
  if (footprints_.empty() || footprints_.front().position != position) footprints_.push_front({position});
}

void TrailRenderer::Submit(DrawQueue& queue) const {
  std::vector<Vec3> points(footprints_.size());
  std::ranges::transform(footprints_, points.begin(), &Footprint::position);
  SubmitThrough(points, queue);
}

}  // namespace engine
