#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "engine/assets/files.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/service.h"
#include "engine/scene/template.h"
#include "playtest/session.h"

namespace content {
namespace {

using namespace engine;

// A file that nothing plays is dead weight in the download, or a moment the game forgot to sound.
TEST(SoundFiles, EveryFileIsPlayedBySomething) {
  playtest::Session session;
  Template::PreloadAll("");
  const auto& loaded = Service<std::map<std::string, AudioClip>>();
  std::vector<std::string> unplayed;
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& file : std::filesystem::directory_iterator(AssetPath(folder))) {
      const std::string path = std::string(folder) + "/" + file.path().filename().string();
      if (!loaded.contains(path)) unplayed.push_back(path);
    }
  }
  EXPECT_THAT(unplayed, testing::IsEmpty());
}

}  // namespace
}  // namespace content
