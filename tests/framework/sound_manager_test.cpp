#include "framework/sound_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/world_test.h"

using namespace engine;
using framework::SoundManager;

namespace {

// The service with its five sources, as the boot builds it, and short clips in place of the game's tracks.
struct SoundManagerTest : WorldTest {
  static SoundManager& Build() {
    Object& root = Object::Create("SoundManager");
    root.SetActive(false);
    auto& sounds = root.Add<SoundManager>();
    for (auto* source :
         {&sounds.bgAS, &sounds.effectAS, &sounds.speakAS, &sounds.uiBtnAS, &sounds.playerSpeakAs})
      *source = root.Add<AudioSource>();
    for (const char* name : {"ui_win", "ui_lose", "ui_award", "boss_warning"})
      sounds.GameBGMInner.push_back(Load(name));
    root.SetActive(true);
    return sounds;
  }

  static AudioClip Load(const char* name) { return AudioClip::Load(fmt::format("sounds/{}.ogg", name)); }

  void Run(float seconds) { Step(static_cast<int>(seconds * Time::kStepsPerSecond)); }

  SoundManager& sounds = Build();
};

TEST_F(SoundManagerTest, LevelsTakeTheBattleTracksInTurn) {
  struct {
    int level, track;
  } cases[] = {{0, 0}, {4, 0}, {8, 0}, {1, 1}, {5, 1}, {2, 2}, {7, 3}, {51, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    sounds.PlayBgAudioClip(c.level);
    EXPECT_EQ(sounds.bgAS->clip, sounds.GameBGMInner[c.track]);
    EXPECT_TRUE(sounds.bgAS->IsPlaying());
  }
}

// The music that a clown's ball song replaced comes back from its start, or stays stopped if it was.
TEST_F(SoundManagerTest, TemporaryMusicGivesBackWhatItReplaced) {
  const AudioClip menu = Load("ui_lose"), ball = Load("coin");
  for (const bool wasPlaying : {true, false}) {
    SCOPED_TRACE(wasPlaying);
    sounds.SetPlayBgAC(menu);
    sounds.SetPlayBgAC(wasPlaying);
    Run(menu.Length() - 1);
    sounds.TemporaryBgAc(true, ball);
    EXPECT_EQ(sounds.bgAS->clip, ball);
    EXPECT_TRUE(sounds.bgAS->IsPlaying());
    sounds.TemporaryBgAc(false);
    EXPECT_EQ(sounds.bgAS->clip, menu);
    Run(menu.Length() - 0.5f);
    EXPECT_EQ(sounds.bgAS->IsPlaying(), wasPlaying);
  }
}

// A gun's shot cuts the line before it; the hero never talks over himself, and nothing silences him.
TEST_F(SoundManagerTest, SpeechCutsSpeechAndTheHeroFinishesHisLine) {
  const AudioClip longLine = Load("ui_lose"), shortLine = Load("coin");
  sounds.SetPlaySpeakAC(longLine);
  sounds.SetPlaySpeakAC({});
  EXPECT_EQ(sounds.speakAS->clip, longLine);
  sounds.SetPlaySpeakAC(shortLine);
  EXPECT_EQ(sounds.speakAS->clip, shortLine);
  Run(shortLine.Length() + 0.1f);
  EXPECT_FALSE(sounds.speakAS->IsPlaying()) << "the cut line still counts";

  sounds.SetPlayPlayerSpeak(shortLine);
  sounds.SetPlayPlayerSpeak(longLine);
  sounds.SetPlayPlayerSpeak({});
  EXPECT_EQ(sounds.playerSpeakAs->clip, shortLine);
  Run(shortLine.Length() + 0.1f);
  sounds.SetPlayPlayerSpeak(longLine);
  EXPECT_EQ(sounds.playerSpeakAs->clip, longLine);
}

}  // namespace

// An enemy's hit picks its take at random, but never the one of that sound heard last, even from another
// enemy's list; each take still comes up as often.
TEST_F(SoundManagerTest, APickedTakeIsNeverTheOneLastPickedOfItsSound) {
  const SoundManager::Clips one = {Load("hit_flesh_0"), Load("hit_flesh_1"), Load("hit_flesh_2")};
  const SoundManager::Clips other = {Load("hit_flesh_2"), Load("hit_flesh_0"), Load("hit_flesh_1")};
  std::map<std::string, int> times;
  std::string last;
  for (int pick = 0; pick < 600; ++pick) {
    const AudioClip& clip = sounds.AnyOf(pick % 2 ? one : other);
    ASSERT_NE(clip.File(), last) << pick;
    last = clip.File();
    ++times[last];
  }
  ASSERT_EQ(times.size(), 3u);
  for (const auto& [file, count] : times) EXPECT_NEAR(count, 200, 40) << file;
  EXPECT_EQ(sounds.AnyOf({Load("coin")}), Load("coin"));  // a list of one plays it every time
  EXPECT_EQ(sounds.AnyOf({Load("coin")}), Load("coin"));

  // Each pick draws once from the game's generator, as a plain pick would, so that a run plays on alike.
  const auto nextDraw = [](const std::function<void()>& picks) {
    Random::Seed(3);
    picks();
    return Random::Range(0, 1 << 30);
  };
  const int plain = nextDraw([] {
    for (int pick = 0; pick < 20; ++pick) Random::Range(0, 3);
  });
  EXPECT_EQ(nextDraw([&] {
              for (int pick = 0; pick < 20; ++pick) sounds.AnyOf(one);
            }),
            plain);
  EXPECT_EQ(nextDraw([&] {
              for (int pick = 0; pick < 20; ++pick) sounds.AnyOf({Load("coin")});
            }),
            plain);
}
