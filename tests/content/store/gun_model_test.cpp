// The gun shown in the store, sized by what its "Gun" node holds.
#include <gmock/gmock.h>

#include "content/store/store_parts.h"
#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace content {
namespace {

using namespace engine;

using GunModel = WorldTest;

// An editor exports an empty "Gun" with the mesh on a child; one with no mesh at all cannot be shown.
TEST_F(GunModel, AGunIsSizedByWhatItsGunNodeHoldsBelowIt) {
  const ScratchFolder folder;
  SetAssetFolder(folder.Path());
  folder.Write("models/guns/empty_display.glb", ReadCorpus("model", "gun_node_without_mesh.glb"));
  Object& showcase = Object::Create("showcase");
  Object& gun = AddGunModel(showcase, "empty", {400, 100});
  // The box is 0.1 m high and 0.05 m deep, and is turned a little to show its side.
  EXPECT_NEAR(MeshBounds(gun).Size().y, 100, 5);

  folder.Write("models/guns/anchor_display.glb",
               R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Gun"}]})");
  EXPECT_THAT(
      [&] {
        AddGunModel(showcase, "anchor", {400, 100});
      },
      testing::ThrowsMessage<Error>(testing::StartsWith("models/guns/anchor_display.glb: there is no mesh")));
}

}  // namespace
}  // namespace content
