#include "engine/assets/picture.h"

#include <gmock/gmock.h>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/ui/sprite.h"
#include "engine/world.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

struct CutShortPicture : testing::TestWithParam<const char*> {};

TEST_P(CutShortPicture, IsRefusedByName) {
  const std::string bytes = ReadAsset(GetParam());
  EXPECT_GT(DecodePicture(bytes, GetParam()).width, 0);
  EXPECT_THAT([&] { DecodePicture(std::string_view(bytes).substr(0, bytes.size() / 2), GetParam()); },
              testing::ThrowsMessage<Error>(testing::HasSubstr(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Kind, CutShortPicture,
                         testing::Values("districts/old_town/lightmap0.jpg", "districts/old_town/sky.png"));

TEST(CutShortVector, IsRefusedByName) {
  const std::string whole = ReadAsset("ui/kit/logo.svg");
  const ScratchFolder folder;
  folder.Write("ui/whole.svg", whole);
  folder.Write("ui/cut.svg", whole.substr(0, whole.size() / 2));
  const World world({.assets = folder.Path()});
  EXPECT_GT(Sprite("ui/whole.svg").NativeSize().x, 0);
  EXPECT_THAT([] { Sprite("ui/cut.svg"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("ui/cut.svg")));
}

}  // namespace
}  // namespace engine
