#include "playtest/recording.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "playtest/session.h"
#include "support/scratch_folder.h"

namespace playtest {
namespace {

constexpr long kFramesAStep = engine::Speaker::kRate / engine::Time::kStepsPerSecond;

struct Heard {
  std::string header;
  std::vector<std::int16_t> samples;  // stereo
};

Heard ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  Heard heard{bytes.substr(0, 44), std::vector<std::int16_t>((bytes.size() - 44) / 2)};
  std::memcpy(heard.samples.data(), bytes.data() + 44, heard.samples.size() * 2);
  return heard;
}

long FirstHeardFrame(const std::vector<std::int16_t>& samples) {
  for (size_t at = 0; at < samples.size(); ++at) {
    if (std::abs(samples[at]) > 2) return static_cast<long>(at / 2);
  }
  return -1;
}

// A sound started after some steps starts in the file at the first frame of the next step's output,
// the output's own lateness taken out; and the file lasts exactly as long as the run.
TEST(Recording, KeepsInStepWithTheVirtualClock) {
  const ScratchFolder folder;
  const auto file = folder.Path() / "heard.wav";
  long startStep = 0, steps = 0;
  {
    Session session({.scene = "SdkTest"}, file);  // a scene without music
    session.Wait(0.5f);
    auto& source = engine::Object::Create("speaker").Add<engine::AudioSource>();
    startStep = engine::Time::Steps();
    source.PlayOneShot(engine::AudioClip::Load("sounds/shot_0_0.ogg"));
    session.Wait(1);
    steps = engine::Time::Steps();
  }
  const Heard heard = ReadWav(file);
  EXPECT_EQ(heard.header.substr(0, 4), "RIFF");
  EXPECT_EQ(heard.header.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(static_cast<long>(heard.samples.size()), 2 * steps * kFramesAStep);
  const long onset = FirstHeardFrame(heard.samples);
  EXPECT_GE(onset, startStep * kFramesAStep);
  EXPECT_LT(onset, startStep * kFramesAStep + 32);  // the clip fades in over its first frames
}

TEST(Recording, AFileThatCannotBeWrittenIsAFailure) {
  EXPECT_THROW(Recording("/nonexistent/folder/heard.wav"), Failure);
}

}  // namespace
}  // namespace playtest
