/*
 * Checks how a recorder turns a list of records into child objects, with plain boxes registered
 * under the names that the configuration gives to two identifiers. One test counts children,
 * leftovers and errors as the list loads over time. The other packs the loaded copies away, brings
 * them back as one merged mesh and checks its bounds and lightmap coordinates.
 */
#include "battle/scenery/combine_meshes.h"
#include "battle/scenery/do_record.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

namespace battle {
namespace {

using namespace engine;

class Scenery : public WorldTest {
 protected:
  static constexpr int kFirst = 100, kSecond = 101, kNameless = -7;

  // Small stand-ins for two of the real templates.
  Scenery() {
    for (const int id : {kFirst, kSecond}) {
      Template::Register(DoRecordConfig::getInstance().GetPrefabName(id), [id](Object& root) {
        root.Add<RecordInfo>().prefabId = id;
        Mesh mesh = *BoxMesh(kOne);
        mesh.lightmapUvs.assign(mesh.positions.size(), {0.5f, 0.5f});
        root.Add<MeshRenderer>().mesh = Share(std::move(mesh));
      });
    }
  }

  static DoRecord& Recorder(std::vector<RecordData> records) {
    // The list is set inside the template, so the recorder already has it when it comes to life;
    // the first test finds children straight after this call.
    const Template recorder("Recorder", [&](Object& root) { root.Add<DoRecord>().recordDataList = records; });
    return *recorder.Instantiate().Get<DoRecord>();
  }
};

TEST_F(Scenery, LoadsOneIdentifierAStepAndPassesOverANamelessOne) {
  int errors = 0;
  Log::SetHook([&errors](LogKind kind, std::string_view) { errors += kind == LogKind::kError; });
  // The three kFirst records load at once, which makes three children. kSecond follows as the
  // fourth, and kNameless costs one error and stays as the one record remaining.
  DoRecord& recorder = Recorder({{kFirst}, {kNameless}, {kSecond}, {kFirst}, {kFirst}});
  EXPECT_EQ(recorder.object().ChildCount(), 3);

  world.Run(1);
  // The hook holds a reference to the local `errors`, so it must be gone before the test returns.
  Log::SetHook({});
  EXPECT_EQ(recorder.object().ChildCount(), 4);
  EXPECT_EQ(recorder.GetRemainCount(), 1);
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(recorder.loading.IsRunning());
}

TEST_F(Scenery, MergedCopiesKeepTheirPlacesInTheWorldAndInTheLightmap) {
  const std::vector<RecordDataChild> light{{{{0.25f, 0.5f, 0.1f, 0.2f}, 2}}};
  DoRecord& recorder = Recorder({{.prefabId = kFirst, .position = {10, 0, 0}, .childData = light},
                                 {.prefabId = kFirst, .position = {-4, 0, 0}, .childData = light}});
  world.Run(0.1f);
  recorder.SerializeObjects();
  ASSERT_EQ(recorder.object().ChildCount(), 0);
  recorder.DeserializeObjectsAndUseCombineMeshes();
  world.Step();

  const auto renderers = recorder.object().GetAllInChildren<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 1u);
  const Mesh& merged = *renderers[0]->mesh;
  EXPECT_EQ(renderers[0]->lightmapIndex, 2);
  EXPECT_EQ(merged.indices.size(), 2 * BoxMesh(kOne)->indices.size());
  EXPECT_FLOAT_EQ(merged.bounds.min.x, -4.5f);
  EXPECT_FLOAT_EQ(merged.bounds.max.x, 10.5f);
  // The boxes' own coordinate is 0.5 both ways; scaled by (0.25, 0.5) and moved by (0.1, 0.2) it
  // becomes (0.225, 0.45).
  EXPECT_LT(glm::distance(merged.lightmapUvs.back(), Vec2(0.225f, 0.45f)), 1e-5f);
}

}  // namespace
}  // namespace battle
