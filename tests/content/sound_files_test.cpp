#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "engine/assets/yaml.h"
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

// The mix places every file on purpose: one left out would play at the file's own level, over or under
// everything that was set against it.
TEST(SoundFiles, EveryFileHasItsPlaceInTheMix) {
  playtest::Session session;
  std::set<std::string> named;
  for (const auto& [name, gain] : Yaml::Load("tuning/sound_mix.yaml")["gains"].Entries()) named.insert(name);
  std::vector<std::string> unplaced;
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& file : std::filesystem::directory_iterator(AssetPath(folder))) {
      std::string stem = file.path().stem().string();  // or its sound's, or its family's
      while (!named.contains(stem) && stem.rfind('_') != std::string::npos) stem.resize(stem.rfind('_'));
      if (!named.contains(stem)) unplaced.push_back(file.path().filename().string());
    }
  }
  EXPECT_THAT(unplaced, testing::IsEmpty());
}

}  // namespace
}  // namespace content
