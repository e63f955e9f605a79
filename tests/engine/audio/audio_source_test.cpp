/*
 * Checks that broken sound files are refused at load, and that an AudioSource keeps its plays
 * going, replaces them and stops them as expected. The fixture's tests share one source and two
 * shipped clips, while the plain tests build their own World over a scratch folder, because they
 * load files they have just written. Tests that open the Speaker choose SDL's dummy driver first,
 * so they need no sound device, and judge the result by the number of voices sounding.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/assets/files.h"
#include "engine/audio/speaker.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Vorbis alone would play what is left of them.
TEST(AudioClip, AFileCutShortOrWithADamagedPageIsRefusedByName) {
  const std::string whole = ReadAsset("sounds/shot_0_0.ogg");
  std::string bent = whole;
  // One flipped bit leaves the length as it was, so only the content of a page can give the damage
  // away.
  bent[whole.size() / 2] ^= 0x20;
  const ScratchFolder folder;
  folder.Write("sounds/cut.ogg", whole.substr(0, whole.size() / 2));
  folder.Write("sounds/bent.ogg", bent);
  folder.Write("sounds/whole.ogg", whole);
  const World world({.assets = folder.Path()});
  // The untouched copy loads from the same folder, so the refusals below are due to the damage.
  EXPECT_GT(AudioClip::Load("sounds/whole.ogg").Length(), 0);
  for (const char* file : {"cut", "bent"}) {
    EXPECT_THAT([&] { AudioClip::Load(fmt::format("sounds/{}.ogg", file)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(file)));
  }
}

class AudioTest : public WorldTest {
 protected:
  const AudioClip sound = AudioClip::Load("sounds/shot_0_0.ogg");
  const AudioClip music = AudioClip::Load("music/menu.ogg");
  AudioSource& source = Object::Create("source").Add<AudioSource>();
};

TEST_F(AudioTest, PlaysForTheClipsLengthEvenWhilePaused) {
  Time::SetScale(0);
  source.clip = sound;
  source.Play();
  // Stops 0.05 s before the clip's end; the next run of 0.1 s goes 0.05 s past it.
  world.Run(sound.Length() - 0.05f);
  EXPECT_TRUE(source.IsPlaying());
  world.Run(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  world.Run(3 * sound.Length());
  EXPECT_TRUE(source.IsPlaying());
  source.object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndPlayReplacesOnlyItself) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Speaker::Open());
  Speaker::SetPaused(true);
  source.clip = music;
  source.Play();
  source.PlayOneShot(music);
  source.PlayOneShot(sound);
  source.PlayOneShot(music);  // the same sound started at the same moment is heard once
  source.PlayOneShot({});
  source.Play();
  // One voice from Play, whose second call replaced the first, and one each for the music and
  // sound one-shots; the empty clip adds none.
  EXPECT_EQ(Speaker::VoicesSounding(), 3);
  for (int shot = 0; shot < 100; ++shot) source.PlayOneShot(sound);  // more than there are channels
  source.Stop();
  EXPECT_EQ(Speaker::VoicesSounding(), 0);
}

// The files are checked when loaded; should one change on the disk before it is heard, what is heard is
// still what was checked, and never the click that would kill the decoder.
TEST(Speaker, PlaysOnlyTheBytesThatWereChecked) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const ScratchFolder folder;
  folder.Write("sounds/tick.ogg", ReadAsset("sounds/alarm_clock.ogg"));
  folder.Write("music/menu.ogg", ReadAsset("music/menu.ogg"));
  const World world({.assets = folder.Path()});
  ASSERT_TRUE(Speaker::Open());
  AudioSource& source = Object::Create("source").Add<AudioSource>();
  source.clip = AudioClip::Load("music/menu.ogg");
  const AudioClip tick = AudioClip::Load("sounds/tick.ogg");
  // Both clips must be loaded before this, or Load itself would meet the bad bytes.
  for (const char* file : {"sounds/tick.ogg", "music/menu.ogg"}) {
    folder.Write(file, ReadCorpus("sound", "vorbis_divides_by_zero.ogg"));
  }
  source.Play();
  source.PlayOneShot(tick);
  EXPECT_EQ(Speaker::VoicesSounding(), 2);
}

// Both must throw, since an empty clip would simply play as nothing.
TEST_F(AudioTest, AMissingOrForeignFileIsAnError) {
  EXPECT_THROW(AudioClip::Load("sounds/nothing.ogg"), Error);
  EXPECT_THROW(AudioClip::Load("ui/kit/card.svg"), Error);
}

}  // namespace
}  // namespace engine
