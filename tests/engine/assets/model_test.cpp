/*
 * Writes small glTF and glb files into a scratch asset folder and checks what the loader makes of
 * them, or the words with which it refuses them. Many tests start from Figure, a JSON description
 * whose accessors point into the bytes of Buffer, change a few of its members and pack the result
 * with Glb or dump it as plain JSON. ReadModel builds a model from the file at each call, while
 * LoadModel hands out the same model again for the same name, so models that are rewritten under
 * one name go through ReadModel.
 */
#include "engine/assets/model.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/merge.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Two copies of a triangle that faces +z. Its first corner hangs on "hip", the others on "hand".
struct Buffer {
  // The members are written to the file as they lie in memory and found again by offsetof, so
  // their sizes must stay multiples of 4 for the accessors to be aligned.
  float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  float colors[9] = {0.5f, 0, 1, 0.5f, 0, 1, 0.5f, 0, 1};
  // Each corner has its full weight on one joint, 0 for the first and 1 for the others, so moving
  // a bone moves whole corners.
  float weights[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  uint8_t joints[12] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  uint32_t indices[3] = {0, 1, 2};
  float times[2] = {0, 2};
  float moves[6] = {0, 0, 0, 3, 0, 0};
  Mat4 bindPoses[2] = {Mat4(1), Mat4(1)};
};

Json Accessor(size_t offset, int componentType, int count, const char* type) {
  return {{"bufferView", 0},
          {"byteOffset", offset},
          {"componentType", componentType},
          {"count", count},
          {"type", type}};
}

Json Figure() {
  constexpr int kByte = 5121, kInt = 5125, kFloat = 5126;
  Json json = Json::parse(R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "hip", "children": [1]}, {"name": "hand"},
              {"name": "body", "mesh": 0, "skin": 0}, {"name": "arm", "mesh": 0, "skin": 0},
              {"name": "muzzle", "translation": [1, 2, 3], "rotation": [0, 0.70711, 0, 0.70711]}],
    "skins": [{"joints": [0, 1], "inverseBindMatrices": 7}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 1, 0.5]}, "alphaMode": "BLEND"}],
    "meshes": [{"primitives": [{"indices": 4, "material": 0,
                "attributes": {"POSITION": 0, "COLOR_0": 1, "WEIGHTS_0": 2, "JOINTS_0": 3}}]}],
    "animations": [{"name": "Wave", "samplers": [{"input": 5, "output": 6}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]})");
  json["buffers"] = {{{"byteLength", sizeof(Buffer)}}};
  json["bufferViews"] = {{{"buffer", 0}, {"byteLength", sizeof(Buffer)}}};
  // Order matters: the JSON above names accessors by their place here, such as 4 for the indices
  // and 7 for the bind poses.
  json["accessors"] = {Accessor(offsetof(Buffer, positions), kFloat, 3, "VEC3"),
                       Accessor(offsetof(Buffer, colors), kFloat, 3, "VEC3"),
                       Accessor(offsetof(Buffer, weights), kFloat, 3, "VEC4"),
                       Accessor(offsetof(Buffer, joints), kByte, 3, "VEC4"),
                       Accessor(offsetof(Buffer, indices), kInt, 3, "SCALAR"),
                       Accessor(offsetof(Buffer, times), kFloat, 2, "SCALAR"),
                       Accessor(offsetof(Buffer, moves), kFloat, 2, "VEC3"),
                       Accessor(offsetof(Buffer, bindPoses), kFloat, 2, "MAT4")};
  return json;
}

// Copies the value as it lies in memory, so Value must be trivially copyable, and the numbers suit
// glb, which is little-endian, only on a little-endian machine.
template <typename Value>
std::string BytesOf(const Value& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Glb(const Json& json) {
  std::string text = json.dump();
  // Chunks must be multiples of 4 long, and JSON is padded with spaces: 1001 bytes become 1004.
  text.resize((text.size() + 3) / 4 * 4, ' ');
  // The length 4 is given for the BIN tag because a plain literal would end at its zero byte.
  const std::string chunks = BytesOf<uint32_t>(text.size()) + "JSON" + text +
                             BytesOf<uint32_t>(sizeof(Buffer)) + std::string("BIN\0", 4) + BytesOf(Buffer());
  // The total length includes this header of 12 bytes: the magic, the version and the length
  // itself.
  return "glTF" + BytesOf<uint32_t>(2) + BytesOf<uint32_t>(chunks.size() + 12) + chunks;
}

class ModelTest : public WorldTest {
 protected:
  ModelTest() {
    SetAssetFolder(folder.Path());
    folder.Write("figure.glb", Glb(Figure()));
  }

  // Returns the loader's message, or an empty string if the bytes were accepted. Anything thrown
  // that is not an Error escapes and fails the test.
  std::string FaultOf(const std::string& bytes) {
    folder.Write("bad.glb", bytes);
    try {
      ReadModel("bad.glb");
    } catch (const Error& error) {
      return error.what();
    }
    return "";
  }

  ScratchFolder folder;
  Object& stage = Object::Create("stage");
};

TEST_F(ModelTest, IsConvertedToGameSpaceAndDisplayColours) {
  const ModelPtr model = LoadModel("figure.glb");
  const Object& muzzle = *AddModel(stage, *model).Find("muzzle");
  // Conversion mirrors x, so (1, 2, 3) lands at (-1, 2, 3). The quarter turn about y would point
  // +z at +x, and mirrored that is -x.
  EXPECT_TRUE(Near(muzzle.Position(), {-1, 2, 3}));
  EXPECT_TRUE(Near(muzzle.Forward(), {-1, 0, 0}));

  const ModelNode& body = model->Node("body");
  Mesh mesh = *body.mesh;
  mesh.RecomputeNormals();
  EXPECT_TRUE(Near(mesh.positions[1], {-1, 0, 0}));
  EXPECT_TRUE(Near(mesh.normals[0], kForward)) << "mirroring turned the triangle over";
  // Linear 0.5 is about 0.7354 in sRGB, which times 255 is 187.5 and rounds to 188; 0 and 1 stay
  // as they are. Likewise the factor 0.214 becomes about 0.5, but alpha is not converted.
  EXPECT_EQ(mesh.colors[0], (Pixel{188, 0, 255, 255}));
  EXPECT_NEAR(body.materials[0].color.r, 0.5f, 0.005f);
  EXPECT_EQ(body.materials[0].color.a, 0.5f);

  const Track& track = model->clips.at(0)->Tracks().at(0);
  EXPECT_EQ(track.node, "hand");
  EXPECT_TRUE(Near(track.Sample(1), {-1.5f, 0, 0}));
  EXPECT_EQ(LoadModel("figure.glb"), model);
}

TEST_F(ModelTest, EachCopyFollowsItsOwnBonesAndALonePartIsRigid) {
  Object& first = AddModel(stage, "figure.glb");
  Object& second = AddModel(stage, "figure.glb");
  second.FindDescendant("hand")->SetLocalPosition({0, 5, 0});
  // The corner at y = 1 hangs on hand, which is now 5 higher in the second copy alone, so 6 there
  // and 1 in the first.
  EXPECT_FLOAT_EQ(MeshBounds(first).max.y, 1);
  EXPECT_FLOAT_EQ(MeshBounds(second).max.y, 6);

  Object& arm = AddModelNode(stage, "figure.glb", "arm");
  arm.SetLocalPosition({0, 2, 0});
  // On its own the part has no bones to follow, so its own position moves it: 1 + 2 = 3.
  EXPECT_FALSE(arm.Get<SkinnedRenderer>());
  EXPECT_FLOAT_EQ(MeshBounds(arm).max.y, 3);
  EXPECT_THROW(AddModelNode(stage, "figure.glb", "tail"), Error);
}

TEST_F(ModelTest, MergedPartsShareBonesMaterialsAndOneMeshAmongFigures) {
  const auto merge = [&](std::initializer_list<const char*> names) -> SkinnedRenderer& {
    Object& figure = AddModel(stage, "figure.glb");
    std::vector<SkinnedRenderer*> parts;
    for (const char* name : names) parts.push_back(figure.Find(name)->Get<SkinnedRenderer>());
    auto& merged = figure.Add<SkinnedRenderer>();
    MergeSkinned(parts, merged);
    return merged;
  };
  const SkinnedRenderer& whole = merge({"body", "arm"});
  // Mirroring turned 0, 1, 2 into 0, 2, 1; the second part's corners come after the first part's
  // three, hence 3, 5, 4.
  EXPECT_EQ(whole.mesh->indices, (std::vector<uint32_t>{0, 2, 1, 3, 5, 4}));
  EXPECT_EQ(whole.bones.size(), 2);
  EXPECT_EQ(whole.materials.size(), 1);
  // Corner 4 is the arm's second, bound to hand; the bones named by both parts were joined into
  // two.
  EXPECT_EQ(whole.bones[whole.mesh->boneWeights[4].bones[0]]->name, "hand");
  EXPECT_EQ(merge({"body", "arm"}).mesh, whole.mesh);
  EXPECT_EQ(merge({"body"}).mesh->indices.size(), 3);
}

TEST_F(ModelTest, AnInconsistentFileIsRefusedWithItsNameAndTheReason) {
  // Each row sets one value in a figure that would otherwise load. In one, the index accessor is
  // moved onto the weights, where the bits of 1.0f read as an integer give 1065353216, far beyond
  // 3 corners; in another, a skin of one joint meets corners that name joint 1.
  const struct {
    const char* place;
    Json value;
    const char* reason;
  } cases[] = {
      {"/meshes/0/primitives/0/attributes/POSITION", 40, "accessor 40 is out of range"},
      {"/meshes/0/primitives/0/material", 3, "material 3 is out of range"},
      {"/accessors/0/count", 500, "past the end of its buffer view"},
      {"/accessors/1/count", 2, "differ in length"},
      {"/accessors/4/byteOffset", offsetof(Buffer, weights), "an index is out of range"},
      {"/bufferViews/0/byteLength", 9000, "past the end of its buffer"},
      {"/skins/0/joints", {0}, "a joint is out of range"},
      {"/skins/0/joints/1", 17, "joint 17 is out of range"},
      {"/nodes/1/children", {0}, "its own ancestor"},
      {"/nodes/2/children", {1}, "two parents"},
      {"/skins/0/joints", std::vector<int>(65, 0),
       "skin 0 has 65 joints, more than the 64 that the skinning"},
      {"/accessors/0/sparse",
       {{"count", 1},
        {"indices", {{"bufferView", 0}, {"componentType", 5126}}},
        {"values", {{"bufferView", 0}}}},
       "by fractions"},
      {"/accessors/0/sparse",
       {{"count", 1},
        {"indices", {{"bufferView", 0}, {"componentType", 5121}}},
        {"values", {{"bufferView", 0}, {"byteOffset", sizeof(Buffer)}}}},
       "past the end"},
      {"/animations/0/channels/0/target/node", 9, "animated node 9 is out of range"},
  };
  for (const auto& [place, value, reason] : cases) {
    Json json = Figure();
    // A pointer to a member that is not there, such as sparse, creates it.
    json[Json::json_pointer(place)] = value;
    EXPECT_THAT(FaultOf(Glb(json)), AllOf(testing::StartsWith("bad.glb: "), testing::HasSubstr(reason)));
  }
}

// Editors and exporters write these, and the format allows them.
TEST_F(ModelTest, SparseAccessorsAndSkinsWithoutBindMatricesAreTaken) {
  folder.Write("sparse.glb", ReadCorpus("model", "sparse_accessor.glb"));
  const ModelPtr sparse = ReadModel("sparse.glb");
  const std::vector<Vec3>& positions = sparse->Node("Gun").mesh->positions;
  EXPECT_TRUE(Near(positions[0], {0, 0.02f, 0})) << "the one element that it replaces";

  Json json = Figure();
  json["skins"][0].erase("inverseBindMatrices");
  // Only the second corner is given, so the others stay zero.
  json["accessors"][0].erase("bufferView");
  // The byte at joints + 4 is 1, so corner 1 is replaced, and positions + 12 holds its (1, 0, 0),
  // whose x is mirrored to -1 on loading.
  json["accessors"][0]["sparse"] = {
      {"count", 1},
      {"indices", {{"bufferView", 0}, {"byteOffset", offsetof(Buffer, joints) + 4}, {"componentType", 5121}}},
      {"values", {{"bufferView", 0}, {"byteOffset", offsetof(Buffer, positions) + 12}}}};
  folder.Write("bare.glb", Glb(json));
  const ModelPtr bare = ReadModel("bare.glb");
  const Mesh& mesh = *bare->Node("body").mesh;
  EXPECT_THAT(mesh.bindPoses, testing::ElementsAre(Mat4(1), Mat4(1)));
  EXPECT_TRUE(Near(mesh.positions[0], {0, 0, 0}));
  EXPECT_TRUE(Near(mesh.positions[1], {-1, 0, 0}));
  EXPECT_TRUE(Near(mesh.positions[2], {0, 0, 0}));
}

// An accessor may be named by any number of primitives and meshes, but each use is copied into its mesh:
// what they come to is bounded before it is made, so that a small file cannot ask for gigabytes.
TEST_F(ModelTest, AnAccessorNamedOverAndOverIsRefusedByWhatItsMeshesWouldHold) {
  for (const char* file : {"2000_primitives_one_accessor.glb", "2000_meshes_one_accessor.glb"}) {
    folder.Write(file, ReadCorpus("model", file));
    EXPECT_THAT([&] { ReadModel(file); }, testing::ThrowsMessage<Error>(AllOf(
                                              testing::StartsWith(fmt::format("{}: ", file)),
                                              testing::HasSubstr("vertices number more than 1048576"))));
  }
  Json json = Figure();
  // Sharing is accepted while the sum is small: here two meshes name the same accessors and each
  // has its copy of the corners.
  json["nodes"][3]["mesh"] = 1;
  json["meshes"][1] = json["meshes"][0];
  folder.Write("twice.glb", Glb(json));
  const ModelPtr twice = ReadModel("twice.glb");
  EXPECT_EQ(twice->Node("arm").mesh->positions, twice->Node("body").mesh->positions);

  // So are a skin's bind poses, once for all the meshes that it dresses, here zeros with no buffer.
  json["accessors"][7] = {{"componentType", 5126}, {"count", 60000}, {"type", "MAT4"}};
  // 60000 is below the bound of 65536 only if counted once; once for each of the two meshes would
  // make 120000. Of these just 2 are kept, one for each joint.
  folder.Write("dressed.glb", Glb(json));
  EXPECT_EQ(ReadModel("dressed.glb")->Node("arm").mesh->bindPoses.size(), 2);
  json["accessors"][7]["count"] = 3000000;
  folder.Write("zeros.glb", Glb(json));
  EXPECT_THAT([&] { ReadModel("zeros.glb"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("bind poses number more than 65536")));
}

TEST_F(ModelTest, ANodeIsMeasuredWithAllThatIsBelowIt) {
  folder.Write("empty.glb", ReadCorpus("model", "gun_node_without_mesh.glb"));
  const ModelPtr gun = ReadModel("empty.glb");
  EXPECT_FALSE(gun->Node("Gun").mesh);
  const Bounds bounds = gun->BoundsBelow("Gun");
  EXPECT_TRUE(Near(bounds.Size(), {0.2f, 0.1f, 0.05f}));
  // muzzle has neither a mesh nor children, so its box is empty rather than a point at its
  // position.
  EXPECT_TRUE(LoadModel("figure.glb")->BoundsBelow("muzzle").IsEmpty());
}

TEST_F(ModelTest, ATruncatedFileIsRefused) {
  const std::string whole = Glb(Figure());
  // Cut to nothing, inside the 12-byte header, inside the JSON that begins at byte 20, and one
  // byte short of the buffer's end.
  for (size_t length : {size_t{0}, size_t{6}, size_t{30}, whole.size() - 1}) {
    EXPECT_THAT(FaultOf(whole.substr(0, length)), testing::StartsWith("bad.glb: ")) << length;
  }
}

TEST_F(ModelTest, ADamagedPictureIsRefused) {
  WritePng(Picture::Filled(16, 16, {1, 2, 3, 4}), AssetPath("good.png"));
  EXPECT_EQ(ReadPicture("good.png").At(15, 15), (Pixel{1, 2, 3, 4}));
  // 7 bytes do not complete the 8-byte PNG signature, 50 end beyond the header chunk, which closes
  // at byte 33, and 20 off the end remove more than the closing chunk of 12.
  for (const size_t length : {size_t{7}, size_t{50}, ReadAsset("good.png").size() - 20}) {
    folder.Write("cut.png", ReadAsset("good.png").substr(0, length));
    testing::internal::CaptureStderr();
    EXPECT_THAT([] { LoadTexture("cut.png"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("cut.png: not a readable picture")))
        << length;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "only the error tells of the damage";
  }
}

TEST_F(ModelTest, AChainOfNodesTooDeepToCopyIsRefused) {
  Json json = {{"asset", {{"version", "2.0"}}}, {"nodes", Json::array()}};
  // Node n names n + 1 as its only child, and the last, 99999, has none, which makes one chain of
  // 100000.
  for (int node = 1; node < 100'000; ++node) json["nodes"].push_back({{"children", {node}}});
  json["nodes"].push_back(Json::object());
  EXPECT_THAT(FaultOf(json.dump()),
              AllOf(testing::StartsWith("bad.glb: "), testing::HasSubstr("more than 128 deep")));
}

// The figure's buffer and a picture for its material, as files that the model names.
std::string WithFiles(const std::string& buffer, const std::string& image) {
  Json json = Figure();
  json["buffers"][0]["uri"] = buffer;
  json["images"] = {{{"uri", image}}};
  json["textures"] = {{{"source", 0}}};
  json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  return json.dump();
}

TEST_F(ModelTest, ItsFilesComeOnlyFromRegularFilesBesideItInTheAssetFolder) {
  const auto withFiles = WithFiles;
  folder.Write("models/figure.bin", BytesOf(Buffer()));
  WritePng(Picture::Filled(2, 2), folder.Path() / "models/skin.png");
  folder.Write("models/figure.gltf", withFiles("figure.bin", "skin.png"));
  EXPECT_TRUE(ReadModel("models/figure.gltf")->Node("body").materials[0].texture);

  // Opening a pipe that nobody writes to can block, so a loader that opened it before checking
  // could hang here rather than fail.
  ASSERT_EQ(mkfifo((folder.Path() / "models/pipe").c_str(), 0600), 0);
  const struct {
    std::string buffer, image, reason;
  } cases[] = {
      {"pipe", "skin.png", "pipe : it is not a regular file"},
      {"figure.bin", "pipe", "image \"\": pipe: it is not a regular file"},
      {"../../../../../../../etc/hostname", "skin.png", "it is outside the asset folder"},
      {"/etc/hostname", "skin.png", "it is not a name beside the model"},
      {"missing.bin", "skin.png", "it is missing"},
      {"figure.bin", "../../../../../../../etc/hostname", "it is outside the asset folder"},
      {"figure.bin", "/etc/hostname", "it is not a name beside the model"},
      {"figure.bin", "missing.png", "it is missing"},
      {"figure.bin", "../../../../../../../etc/host%6Eame", "it is outside the asset folder"},
  };
  for (const auto& [buffer, image, reason] : cases) {
    folder.Write("models/bad.gltf", withFiles(buffer, image));
    EXPECT_THAT([] { ReadModel("models/bad.gltf"); },
                testing::ThrowsMessage<Error>(
                    AllOf(testing::StartsWith("models/bad.gltf: "), testing::HasSubstr(reason))))
        << buffer << " " << image;
  }
}

// A link that is turned from a file inside the asset folder to one outside it, over and over, while the
// model is read: each read takes the file inside or refuses the one outside, never one checked and another
// opened.
TEST_F(ModelTest, ALinkTurnedWhileItIsReadNeverOpensAFileOutside) {
  namespace fs = std::filesystem;
  const ScratchFolder outside;
  outside.Write("elsewhere.bin", "not the figure's buffer");
  folder.Write("models/figure.bin", BytesOf(Buffer()));
  WritePng(Picture::Filled(2, 2), folder.Path() / "models/skin.png");
  folder.Write("models/figure.gltf", WithFiles("linked.bin", "skin.png"));
  const fs::path link = folder.Path() / "models/linked.bin", turning = folder.Path() / "models/turning";
  fs::create_symlink(folder.Path() / "models/figure.bin", link);
  std::atomic<bool> done = false;
  std::thread turner([&] {
    for (int turn = 0; !done; ++turn) {
      std::error_code ignored;
      fs::remove(turning, ignored);
      fs::create_symlink(turn % 2 ? outside.Path() / "elsewhere.bin" : folder.Path() / "models/figure.bin",
                         turning, ignored);
      // Renaming replaces the old link in one step, so linked.bin is there at any moment; removing
      // and making it anew would let a read find it missing, which counts as a fault here.
      fs::rename(turning, link, ignored);
    }
  });
  int insides = 0, outsides = 0;
  std::string fault;
  for (int read = 0; read < 3000 && fault.empty(); ++read) {
    try {
      ReadModel("models/figure.gltf");
      ++insides;
    } catch (const Error& error) {
      ++outsides;
      // Any other message ends the loop, among them one about the buffer's contents, which would
      // show that the outside file had been read.
      if (!std::string_view(error.what()).ends_with("it is outside the asset folder")) fault = error.what();
    }
  }
  done = true;
  turner.join();
  EXPECT_EQ(fault, "");
  // Both outcomes must have happened, or the reads never met the link in both its positions.
  EXPECT_GT(insides, 0);
  EXPECT_GT(outsides, 0);
}

TEST_F(ModelTest, WhatTheEngineDoesNotDrawIsNamedWhenTheModelLoads) {
  std::vector<std::string> warnings;
  Log::SetHook([&](LogKind kind, std::string_view message) {
    if (kind == LogKind::kWarning) warnings.emplace_back(message);
  });
  Json json = Figure();
  // Modes 5, 1 and 6 are triangle strips, lines and triangle fans. The warning names them in
  // alphabetical order, not in the order of the file.
  for (const int mode : {5, 1, 6})
    json["meshes"][0]["primitives"].push_back({{"mode", mode}, {"attributes", {{"POSITION", 0}}}});
  // Matrices are stored column by column, so 0.5 in the second column pushes x along by half of y,
  // a shear.
  json["nodes"][4]["matrix"] = {1, 0, 0, 0, 0.5, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  folder.Write("odd.glb", Glb(json));
  folder.Write("bare.gltf", R"({"asset": {"version": "2.0"}, "nodes": [{"name": "anchor"}]})");
  ReadModel("figure.glb");
  EXPECT_THAT(warnings, testing::IsEmpty());
  ReadModel("odd.glb");
  ReadModel("bare.gltf");
  EXPECT_THAT(warnings,
              testing::ElementsAre(
                  "odd.glb: the engine does not draw its lines, shear of node \"muzzle\", triangle fans, "
                  "triangle strips",
                  "bare.gltf: there is no mesh in it to draw"));
  // The hook refers to the local warnings, so it is taken off before they are gone.
  Log::SetHook({});
}

TEST_F(ModelTest, APictureIsDecodedOnceAndOnlyWhenAMaterialThatShowsItIsUsed) {
  folder.Write("models/figure.bin", BytesOf(Buffer()));
  WritePng(Picture::Filled(2, 2), folder.Path() / "models/skin.png");
  Json json = Json::parse(WithFiles("figure.bin", "skin.png"));
  // Two images name one file and the third names a file that does not exist, so ReadModel succeeds
  // only if it leaves the unused picture alone.
  json["images"] = {{{"uri", "skin.png"}}, {{"uri", "skin.png"}}, {{"uri", "missing.png"}}};
  json["textures"] = {{{"source", 0}}, {{"source", 1}}, {{"source", 2}}};
  json["materials"][1] = json["materials"][2] = json["materials"][0];
  json["materials"][1]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 1;
  json["materials"][2]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 2;  // shown by no mesh
  json["meshes"][0]["primitives"][1] = json["meshes"][0]["primitives"][0];
  json["meshes"][0]["primitives"][1]["material"] = 1;
  folder.Write("models/shared.gltf", json.dump());
  const ModelPtr shared = ReadModel("models/shared.gltf");
  const std::vector<Material>& materials = shared->Node("body").materials;
  ASSERT_EQ(materials.size(), 2);
  EXPECT_TRUE(materials[0].texture);
  // Compared by pointer: two images and two textures in the file still share one decoded picture.
  EXPECT_EQ(materials[0].texture, materials[1].texture);
}

}  // namespace
}  // namespace engine
