// A built navigation mesh, in Detour's terms. Include it only from this folder's .cpp files.
#pragma once

#include <DetourNavMeshQuery.h>

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// What a navigation mesh is built from, in world space.
struct NavGeometry {
  // The inside of an upright box: it has a floor, but is nowhere to stand.
  struct Solid {
    std::array<Vec3, 4> base;
    float top = 0;
  };

  std::vector<Vec3> triangles;  // three corners each, wound as a Mesh is: only fronts are walked on
  std::vector<Solid> solids;
};

// Fills an empty mesh. Throws Error when there is nowhere to walk.
void BuildPolygons(const NavGeometry& geometry, dtNavMesh& mesh);

class WalkableArea {
 public:
  struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};
  };

  struct Path {
    std::vector<dtPolyRef> polygons;  // never empty
    Vec3 end{0};                      // the goal, or the nearest point to it that can be reached
    bool complete = false;
  };

  explicit WalkableArea(const NavGeometry& geometry);

  Place Nearest(Vec3 point) const;
  Path FindPath(const Place& from, const Place& to) const;

  dtNavMesh& Polygons() { return mesh_; }
  dtNavMeshQuery& Query() { return query_; }
  const dtQueryFilter& Filter() const { return filter_; }

 private:
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
};

}  // namespace engine
