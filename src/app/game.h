// The booted game: a world with the content registered, the offline publisher attached and the first scene
// loaded. The program, the scripted player and the tests all start here.
#pragma once

#include <string>

#include "engine/platform/screen.h"
#include "engine/world.h"
#include "sdk/offline/offline_publisher.h"

namespace app {

struct GameSettings {
  engine::WorldSettings world;
  int width = engine::Screen::kDefaultWidth;
  int height = engine::Screen::kDefaultHeight;
  bool editor = false;
  bool usesDevice = false;   // sounds through the speaker and adapts to the machine's memory
  bool mixesInStep = false;  // mixes its sound only as the caller takes it, in step with the world's clock
  std::string scene;         // none: the boot scene
  std::string webApi;        // its base address; none: nothing is posted
  int videosADay = sdk::OfflinePublisher::kVideosADay;  // rewarded videos that the publisher plays a day
};

class Game {
 public:
  explicit Game(const GameSettings& settings);

  engine::World& World() { return world_; }
  sdk::OfflinePublisher& Publisher() const { return *publisher_; }

 private:
  engine::World world_;
  sdk::OfflinePublisher* publisher_;  // the world's
};

}  // namespace app
