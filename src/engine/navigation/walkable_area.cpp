#include <algorithm>

#include "engine/core/error.h"
#include "engine/navigation/detour_internal.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolygons = 255;  // what a crowd agent's corridor holds
constexpr float kMaxSearchRange = 1e5f;

}  // namespace

WalkableArea::WalkableArea(const NavGeometry& geometry) {
  BuildPolygons(geometry, mesh_);
  if (dtStatusFailed(query_.init(&mesh_, kMaxSearchNodes))) throw Error("out of memory for paths");
}

WalkableArea::Place WalkableArea::Nearest(Vec3 point) const {
  // Only polygons within a box are looked at, so the box grows until it holds the answer.
  for (float range = 1; range < kMaxSearchRange; range *= 4) {
    Place place;
    const Vec3 half(range);
    query_.findNearestPoly(&point.x, &half.x, &filter_, &place.polygon, &place.point.x);
    if (place.polygon && glm::distance(place.point, point) <= range) return place;
  }
  throw Error("no walkable ground near ({}, {}, {})", point.x, point.y, point.z);
}

WalkableArea::Path WalkableArea::FindPath(const Place& from, const Place& to) const {
  Path path{.polygons = std::vector<dtPolyRef>(kMaxPathPolygons, from.polygon), .end = to.point};
  int count = 0;
  query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_, path.polygons.data(),
                  &count, kMaxPathPolygons);
  path.polygons.resize(std::max(count, 1));
  path.complete = path.polygons.back() == to.polygon;
  if (path.complete) return path;

  // The search stops in a polygon near the goal: slide on from there as far as the walls allow.
  Vec3 stop;
  query_.closestPointOnPoly(path.polygons.back(), &to.point.x, &stop.x, nullptr);
  std::array<dtPolyRef, 16> crossed{};
  query_.moveAlongSurface(path.polygons.back(), &stop.x, &to.point.x, &filter_, &path.end.x, crossed.data(),
                          &count, std::ssize(crossed));
  for (int i = 1; i < count && std::ssize(path.polygons) < kMaxPathPolygons; ++i) {
    path.polygons.erase(std::ranges::find(path.polygons, crossed[i]), path.polygons.end());
    path.polygons.push_back(crossed[i]);
  }
  return path;
}

}  // namespace engine
