// What a player hears over a run: the game's output, taken step by step as the virtual clock runs, and
// written as a WAV file of 16-bit stereo. Sound started in a step starts in the file at that step's first
// frame, since the output's own lateness is taken out. With no file the output is mixed all the same, and
// dropped, as a device would play it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace playtest {

class Recording {
 public:
  explicit Recording(const std::filesystem::path& file = {});  // throws Failure when it cannot be written
  Recording(const Recording&) = delete;
  ~Recording();  // finishes the file

  void Hear();  // takes a step's output from the speaker

 private:
  void Write(const std::vector<std::int16_t>& frames, size_t from);

  std::ofstream out;
  std::vector<std::int16_t> step;
  long framesToSkip;  // the output's lateness, not yet skipped
  std::uint32_t dataBytes = 0;
};

}  // namespace playtest
