/*
 * Turns the colliders on and under an object into walkable ground and answers questions about it.
 * The questions go through Area(), which on first use gathers box and mesh triangles in world
 * space, builds a WalkableArea from them and keeps it, sharing it by cacheKey through a service.
 * Enabling and disabling build nothing: they only tell the crowd.
 */
#include "engine/navigation/nav_mesh.h"

#include <map>

#include "engine/core/service.h"
#include "engine/navigation/crowd_internal.h"
#include "engine/navigation/detour_internal.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct BuiltAreas {
  std::map<std::string, std::shared_ptr<WalkableArea>> byKey;
};

void AddBox(const Shape& box, NavGeometry& geometry) {
  constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1},
                                {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  const std::array<Vec3, 8> corners = box.Corners();
  for (const auto& face : kFaces) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) geometry.triangles.push_back(corners[face[corner]]);
  }
  // Only a box within about 2.5 degrees of upright is noted as a solid, because its top is read
  // from a single corner. A tilted box still gives its twelve triangles.
  const bool upright = (box.rotation * kUp).y > 0.999f;
  if (upright) geometry.solids.push_back({{corners[0], corners[1], corners[5], corners[4]}, corners[2].y});
}

void AddMesh(const MeshCollider& collider, NavGeometry& geometry) {
  for (const uint32_t index : collider.mesh->indices) {
    geometry.triangles.push_back(
        collider.object().ToWorld(collider.center + collider.mesh->positions[index]));
  }
}

NavGeometry GeometryUnder(Object& root) {
  NavGeometry geometry;
  for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
    if (!collider->IsEnabled() || collider->isTrigger || collider->Body()) continue;
    const Shape shape = collider->WorldShape();
    if (shape.kind == Shape::Kind::kBox) AddBox(shape, geometry);
    if (shape.kind == Shape::Kind::kMesh) AddMesh(*collider.As<MeshCollider>(), geometry);
  }
  return geometry;
}

}  // namespace

WalkableArea& NavMesh::Area() {
  if (area_) return *area_;
  auto& built = Service<BuiltAreas>().byKey;
  const auto found = built.find(cacheKey);
  // If building throws, area_ stays empty and the next question tries again. When the key is
  // found, the geometry now under the object is not looked at.
  area_ = found != built.end() ? found->second : std::make_shared<WalkableArea>(GeometryUnder(object()));
  if (!cacheKey.empty()) built[cacheKey] = area_;
  return *area_;
}

Vec3 NavMesh::NearestPoint(Vec3 point) { return Area().Nearest(point).point; }

bool NavMesh::Contains(Vec3 point, float tolerance) {
  return Distance(NearestPoint(point), point) <= tolerance;
}

std::optional<float> NavMesh::PathLength(Vec3 from, Vec3 to) {
  WalkableArea& area = Area();
  const WalkableArea::Place start = area.Nearest(from);
  const WalkableArea::Path path = area.FindPath(start, area.Nearest(to));
  if (!path.complete) return std::nullopt;

  // A straight path has the start, the end and at most one corner for each border crossed: three
  // polygons give at most 4 points, and the 5 here suffice.
  std::vector<Vec3> corners(path.polygons.size() + 2);
  int count = 0;
  area.Query().findStraightPath(&start.point.x, &path.end.x, path.polygons.data(), std::ssize(path.polygons),
                                &corners[0].x, nullptr, nullptr, &count, std::ssize(corners));
  float length = 0;
  for (int i = 1; i < count; ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

void NavMesh::OnEnable() { Service<Crowd>().Enter(*this); }

void NavMesh::OnDisable() { Service<Crowd>().Leave(*this); }

}  // namespace engine
