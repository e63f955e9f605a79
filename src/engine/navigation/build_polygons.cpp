#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/navigation/detour_internal.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.25f;     // metres
constexpr float kCellHeight = 0.125f;  // metres
constexpr float kMinUpright = 0.7f;    // cosine of the steepest slope that can be walked
constexpr float kMaxEdgeError = 1.3f;  // cells
// All of these are in cells.
constexpr int kHeadroom = 14;
constexpr int kStepHeight = 3;
constexpr int kWallClearance = 2;
constexpr int kMaxEdgeLength = 48;
constexpr int kMinIslandArea = 32;
// Recast puts a surface at the top of its cell. Raising the grid by a hair makes that the
// surface's own height wherever it is a whole number of cells, as flat ground is.
constexpr float kHair = 0.001f;

void Check(bool succeeded) {
  if (!succeeded) throw Error("the navigation mesh could not be built: too large, or no ground");
}

void Rasterize(rcContext& context, const std::vector<Vec3>& corners, rcHeightfield& field) {
  Check(!corners.empty());
  Vec3 low = corners.front();
  Vec3 high = low;
  for (const Vec3& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  low.y = std::floor(low.y) - 1 + kHair;
  high.y += 1;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);
  Check(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, kCellSize, kCellHeight));

  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    const bool level = std::abs(normal.y) > kMinUpright * glm::length(normal);
    Check(rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                              level ? RC_WALKABLE_AREA : RC_NULL_AREA, field, /*flagMergeThr=*/1));
  }
}

// Finds the cells where a figure has room to stand.
void FindFloor(rcContext& context, const NavGeometry& geometry, rcCompactHeightfield& floor) {
  rcHeightfield field;
  Rasterize(context, geometry.triangles, field);
  rcFilterLowHangingWalkableObstacles(&context, kStepHeight, field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);
  Check(rcBuildCompactHeightfield(&context, kHeadroom, kStepHeight, field, floor));
  for (const NavGeometry::Solid& solid : geometry.solids) {
    rcMarkConvexPolyArea(&context, &solid.base[0].x, 4, solid.base[0].y, solid.top - 2 * kCellHeight,
                         RC_NULL_AREA, floor);
  }
  Check(rcErodeWalkableArea(&context, kWallClearance, floor));
}

void TracePolygons(rcContext& context, rcCompactHeightfield& floor, rcPolyMesh& polygons) {
  Check(rcBuildLayerRegions(&context, floor, /*borderSize=*/0, kMinIslandArea));
  rcContourSet contours;
  Check(rcBuildContours(&context, floor, kMaxEdgeError, kMaxEdgeLength, contours));
  Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  std::fill_n(polygons.flags, polygons.npolys, 1);  // a query passes over polygons without a flag
}

void Pack(const rcPolyMesh& polygons, dtNavMesh& mesh) {
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.walkableHeight = kHeadroom * kCellHeight;
  params.walkableRadius = kWallClearance * kCellSize;
  params.walkableClimb = kStepHeight * kCellHeight;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.bmin[1] = std::round(params.bmin[1]);  // takes the hair off again
  params.cs = kCellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  Check(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace

void BuildPolygons(const NavGeometry& geometry, dtNavMesh& mesh) {
  rcContext context(/*logs=*/false);
  rcCompactHeightfield floor;
  FindFloor(context, geometry, floor);
  rcPolyMesh polygons;
  TracePolygons(context, floor, polygons);
  Pack(polygons, mesh);
}

}  // namespace engine
