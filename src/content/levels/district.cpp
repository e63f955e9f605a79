/*
 * Builds a district's share of a level's scene from the files in its folder: light, fog and sky,
 * then the colliders, then a recorder that lists where each piece of scenery stands. The pieces
 * themselves are templates, registered under the paths of the record config, and each takes its
 * own node from the district's scenery model. The environment and those templates draw on one
 * shared set of big assets, which holds a single district at a time and is refilled when another
 * is asked for.
 */
#include "content/levels/district.h"

#include <fmt/format.h>

#include "battle/scenery/do_record.h"
#include "data/const_data.h"
#include "engine/assets/files.h"
#include "engine/assets/model.h"
#include "engine/core/service.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/scene/template.h"

namespace content {

using namespace engine;

namespace {

std::string PathIn(const std::string& district, std::string_view file) {
  return fmt::format("districts/{}/{}", district, file);
}

Yaml Description(const std::string& district) { return Yaml::Load(PathIn(district, "district.yaml")); }

// The big assets of the district entered last: the next level is most often in the same one.
struct DistrictAssets {
  std::string district;
  ModelPtr scenery;
  TexturePtr sky;
  std::vector<TexturePtr> lightmaps;
};

// The reference is to the shared set itself, so after a call for another district it shows that
// one's assets. Copy out what must last longer, as AddEnvironment does with the sky and the
// lightmaps.
const DistrictAssets& AssetsOf(const std::string& district) {
  auto& assets = Service<DistrictAssets>();
  if (assets.district == district) return assets;
  // Read before the old set is cleared, so a failure here leaves that set whole.
  const Yaml file = Description(district);
  assets = {};
  assets.scenery = ReadModel(PathIn(district, "scenery.glb"));
  assets.sky = ReadTexture(PathIn(district, file["sky"].Text()));
  for (const Yaml& lightmap : file["lightmaps"].Items()) {
    assets.lightmaps.push_back(ReadTexture(PathIn(district, lightmap.Text())));
  }
  // The name goes in last. If one of the reads above throws, the set isn't marked as this
  // district's, and the next call loads it again instead of using half of it.
  assets.district = district;
  return assets;
}

void AddEnvironment(Object& scene, const std::string& district) {
  const Yaml light = Description(district)["light"];
  const Yaml fog = Description(district)["fog"];
  auto& environment = scene.AddChild("Environment").Add<Environment>();
  environment.lighting = {.sunDirection = light["direction"].As<Vec3>(),
                          .sun = light["color"].As<Color>(),
                          .sky = light["sky"].As<Color>(),
                          .ground = light["ground"].As<Color>()};
  environment.fog = Fog{fog["color"].As<Color>(), fog["start"].Float(), fog["end"].Float()};
  environment.sky = AssetsOf(district).sky;
  environment.lightmaps = AssetsOf(district).lightmaps;
}

// Each mesh of the collision model is named after the tag of its surface.
void AddSolids(Object& scene, const std::string& district) {
  Object& solids = scene.AddChild("Solids");
  solids.layer = data::ConstData::GroundLayer;
  solids.Add<NavMesh>().cacheKey = district;
  for (const ModelNode& node : LoadModel(PathIn(district, "collision.glb"))->nodes) {
    // A node without a mesh has nothing to collide with.
    if (!node.mesh) continue;
    Object& solid = solids.AddChild(node.name);
    solid.tag = node.name == "Wall" ? data::ConstData::GroundTag : node.name;  // both take bullet holes
    solid.SetLocalPose(node.position, node.rotation, node.scale);
    solid.Add<MeshCollider>().mesh = node.mesh;
  }
}

// A piece turns only about the vertical and has one scale for all three axes.
battle::RecordData ReadRecord(const Yaml& entry) {
  entry.AllowKeys({"id", "position", "yaw", "scale", "lightmaps"});
  battle::RecordData record{.prefabId = entry["id"].Int(),
                            .position = entry["position"].As<Vec3>(),
                            .localScale = Vec3(entry["scale"].Float()),
                            .rotation = Euler({0, entry["yaw"].Float(), 0})};
  // Without a list of lightmaps the record is complete as it is, with childData empty.
  if (!entry.Has("lightmaps") || !entry["lightmaps"].IsList()) return record;
  for (const Yaml& row : entry["lightmaps"].Items()) {
    // A row is the lightmap's index and then the four numbers of its area: [2, 0.5, 0.5, 0, 0.25]
    // gives index 2 and the area (0.5, 0.5, 0, 0.25).
    const Vec4 area{row[1].Float(), row[2].Float(), row[3].Float(), row[4].Float()};
    record.childData.push_back({{.lightmapTilingOffset = area, .lightmapIndex = row[0].Int()}});
  }
  return record;
}

}  // namespace

void RegisterScenery() {
  for (const auto& [id, path] : battle::DoRecordConfig::getInstance().getConfig()) {
    const std::vector<std::string> parts = Split(path, '/');  // "Scenery", the district, the node
    // The builder owns copies of the id and the parts, so it can run after the loop has ended. A
    // path such as "Scenery/docks/crate" takes the node "crate" from the model of "docks"; one
    // with fewer than three parts makes at() throw when the builder runs.
    Template::Register(path, [id = id, parts](Object& root) {
      root.Add<battle::RecordInfo>().prefabId = id;
      AddModelNode(root, *AssetsOf(parts.at(1)).scenery, parts.at(2));
    });
  }
}

// The scenery is only listed here, in the file's order; this builds none of its pieces.
void AddDistrict(Object& scene, const std::string& district) {
  AddEnvironment(scene, district);
  AddSolids(scene, district);
  auto& recorder = scene.AddChild("Scenery").Add<battle::DoRecord>();
  for (const Yaml& entry : Description(district)["records"].Items()) {
    recorder.recordDataList.push_back(ReadRecord(entry));
  }
}

Yaml DistrictPlaces(const std::string& district) { return Description(district)["places"]; }

}  // namespace content
