#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/assets/bounds.h"
#include "engine/core/error.h"
#include "engine/navigation/detour_internal.h"

namespace engine {
namespace {

constexpr float kCellSize = 0.25f;     // metres
constexpr float kCellHeight = 0.125f;  // metres
constexpr float kMinUpright = 0.7f;    // cosine of the steepest slope that can be walked
constexpr float kMaxEdgeError = 1.3f;  // cells
constexpr int kMaxTilePolygons = 1024;
// All of these are in cells.
constexpr int kHeadroom = 14;
constexpr int kStepHeight = 3;
constexpr int kWallClearance = 2;
constexpr int kMaxEdgeLength = 0;  // no limit but the tile
constexpr int kMinIslandArea = 32;
constexpr int kTileCells = 64;
constexpr int kBorder = kWallClearance + 3;
// Recast puts a surface at the top of its cell. Raising the grid by a hair makes that the
// surface's own height wherever it is a whole number of cells, as flat ground is.
constexpr float kHair = 0.001f;

void Check(bool succeeded) {
  if (!succeeded) throw Error("the navigation mesh could not be built: too large, or no ground");
}

// A square of the mesh. Built whole, ground with hundreds of holes in it takes Recast minutes.
struct Tile {
  int x = 0;
  int z = 0;
  Bounds bounds;  // with the border that it shares with its neighbours
};

Tile TileAt(int x, int z, const Bounds& whole) {
  const Vec3 low = whole.min + Vec3(x * kTileCells - kBorder, 0, z * kTileCells - kBorder) * kCellSize;
  const float width = (kTileCells + 2 * kBorder) * kCellSize;
  return {x, z, {low, {low.x + width, whole.max.y, low.z + width}}};
}

void Rasterize(rcContext& context, const std::vector<Vec3>& corners, const Tile& tile, rcHeightfield& field) {
  const int cells = kTileCells + 2 * kBorder;
  Check(rcCreateHeightfield(&context, field, cells, cells, &tile.bounds.min.x, &tile.bounds.max.x, kCellSize,
                            kCellHeight));
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    const bool level = normal.y > kMinUpright * glm::length(normal);
    Check(rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                              level ? RC_WALKABLE_AREA : RC_NULL_AREA, field, /*flagMergeThr=*/1));
  }
}

// Finds the cells where a figure has room to stand.
void FindFloor(rcContext& context, const NavGeometry& geometry, const Tile& tile,
               rcCompactHeightfield& floor) {
  rcHeightfield field;
  Rasterize(context, geometry.triangles, tile, field);
  rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);
  Check(rcBuildCompactHeightfield(&context, kHeadroom, kStepHeight, field, floor));
  for (const NavGeometry::Solid& solid : geometry.solids) {
    rcMarkConvexPolyArea(&context, &solid.base[0].x, 4, solid.base[0].y, solid.top - 2 * kCellHeight,
                         RC_NULL_AREA, floor);
  }
  Check(rcErodeWalkableArea(&context, kWallClearance, floor));
}

void TracePolygons(rcContext& context, rcCompactHeightfield& floor, rcPolyMesh& polygons) {
  Check(rcBuildLayerRegions(&context, floor, kBorder, kMinIslandArea));
  rcContourSet contours;
  Check(rcBuildContours(&context, floor, kMaxEdgeError, kMaxEdgeLength, contours));
  if (contours.nconts == 0) return;
  Check(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
  std::fill_n(polygons.flags, polygons.npolys, 1);  // a query passes over polygons without a flag
}

void Pack(const rcPolyMesh& polygons, const Tile& tile, dtNavMesh& mesh) {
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
  params.tileX = tile.x;
  params.tileY = tile.z;
  params.cs = kCellSize;
  params.ch = kCellHeight;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  Check(dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)));
}

}  // namespace

void BuildPolygons(const NavGeometry& geometry, dtNavMesh& mesh) {
  Bounds whole;
  for (const Vec3& corner : geometry.triangles) whole.Include(corner);
  Check(!whole.IsEmpty());
  whole.min.y = std::floor(whole.min.y) - 1 + kHair;
  whole.max.y += 1;

  constexpr float kTileSize = kTileCells * kCellSize;
  const glm::ivec3 tiles = glm::ceil(whole.Size() / kTileSize);
  const dtNavMeshParams params{
      {whole.min.x, whole.min.y, whole.min.z}, kTileSize, kTileSize, tiles.x * tiles.z, kMaxTilePolygons};
  Check(dtStatusSucceed(mesh.init(&params)));

  rcContext context(/*logs=*/false);
  int polygonCount = 0;
  for (int i = 0; i < tiles.x * tiles.z; ++i) {
    const Tile tile = TileAt(i % tiles.x, i / tiles.x, whole);
    rcCompactHeightfield floor;
    FindFloor(context, geometry, tile, floor);
    rcPolyMesh polygons;
    TracePolygons(context, floor, polygons);
    if (polygons.npolys > 0) Pack(polygons, tile, mesh);
    polygonCount += polygons.npolys;
  }
  Check(polygonCount > 0);
}

}  // namespace engine
