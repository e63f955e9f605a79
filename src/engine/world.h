// One run of the engine: its objects, its services and its time. Only one world exists at a time, and
// the rest of the engine works on that one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/clock.h"

namespace engine {

struct WorldSettings {
  std::uint64_t seed = 1;
  std::filesystem::path save;             // none: nothing is stored
  std::filesystem::path assets;           // none: found from the program's place
  std::optional<Clock::Ticks> startDate;  // none: the machine's clock
};

class World {
 public:
  explicit World(const WorldSettings& settings = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Calls `OnQuit`, destroys every object, writes the store and ends the services.
  ~World();

  // Runs 1/60 s of the game. It needs no window, GPU or sound device.
  void Step();
  void Run(float seconds);
};

}  // namespace engine
