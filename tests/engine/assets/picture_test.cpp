#include "engine/assets/picture.h"

#include <gmock/gmock.h>

#include "engine/assets/files.h"
#include "engine/core/error.h"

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

}  // namespace
}  // namespace engine
