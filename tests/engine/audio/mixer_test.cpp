#include "engine/audio/mixer.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_mix.h"
#include "engine/audio/speaker.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr int kRate = Speaker::kRate;

// Stereo frames of a sine and noise `decibels` from full scale, plus clicks over it, which are the hardest.
std::vector<float> LoudSum(float decibels, int frames) {
  std::vector<float> samples(2 * static_cast<size_t>(frames));
  RandomStream noise(7);
  const float size = std::pow(10.f, decibels / 20);
  for (int frame = 0; frame < frames; ++frame) {
    const float wave = size * std::sin(2 * std::numbers::pi_v<float> * 3000.f * frame / kRate);
    const float click = frame % 4000 == 0 ? std::max(8 * size, 1.5f) : 0;
    samples[2 * frame] = wave + click + noise.Range(-size, size);
    samples[2 * frame + 1] = -wave + click;
  }
  return samples;
}

// The greatest size of the curve through the samples of one channel (every other sample from `first`), as
// a meter finds it: four times oversampled, by a filter much longer than the limiter's.
float TruePeak(const std::vector<float>& samples, size_t first) {
  constexpr int kHalf = 48;
  const auto besselI0 = [](double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) sum += (term *= (x / (2 * k)) * (x / (2 * k)));
    return sum;
  };
  std::array<std::array<double, 2 * kHalf>, 4> weights;  // for the point a quarter further each
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int tap = 0; tap < 2 * kHalf; ++tap) {
      using std::numbers::pi;
      const double distance = kHalf - 1 + quarter / 4.0 - tap;
      const double sinc = distance == 0 ? 1 : std::sin(pi * distance) / (pi * distance);
      const double x = distance / (kHalf + 1);
      weights[quarter][tap] = sinc * besselI0(5 * std::sqrt(std::max(0.0, 1 - x * x))) / besselI0(5);
    }
  }
  const size_t count = samples.size() / 2;
  double peak = 0;
  for (size_t at = 0; at + 2 * kHalf < count; ++at) {
    for (const auto& weight : weights) {
      double point = 0;
      for (int tap = 0; tap < 2 * kHalf; ++tap) point += samples[2 * (at + tap) + first] * weight[tap];
      peak = std::max(peak, std::abs(point));
    }
  }
  return static_cast<float>(peak);
}

// Noise at full scale and a tone near half the rate, whose samples hide peaks far above them, are
// what lifts a converter's curve most over its samples.
TEST(Limiter, TheTruePeakStaysUnderTheCeilingAndNothingIsClipped) {
  constexpr float kCeiling = 0.84f;
  const auto noise = [](float size) {
    return [=, random = RandomStream(11)](int) mutable { return size * random.Range(-1.f, 1.f); };
  };
  const auto nearNyquist = [](float size) {
    return [=](int frame) {
      const float burst = frame % 8000 < 3000 ? 1 : 0;
      return burst * size * std::sin(2 * std::numbers::pi_v<float> * 20000.f * frame / kRate + 0.8f);
    };
  };
  struct {
    const char* name;
    std::function<float(int)> wave;
  } cases[] = {
      {"noise at full scale", noise(1)},
      {"noise 12 dB over", noise(4)},
      {"a burst near Nyquist at full scale", nearNyquist(1)},
      {"a burst near Nyquist 6 dB over", nearNyquist(2)},
      {"a sine, noise and clicks", [loud = LoudSum(6, kRate / 2)](int frame) { return loud[2 * frame]; }},
      // Quiet samples whose curve rises most over them: a few at half the rate that turn over, each of the
      // sign that lifts the point between the middle two.
      {"a turn at half the rate", [](int frame) {
         const int from = frame % 4000 - 2000;  // the turn lies between samples 0 and 1 of each
         if (from < -11 || from > 12) return 0.f;
         return 0.4f * ((from <= 0 ? from : from - 1) % 2 == 0 ? 1.f : -1.f);
       }}};
  for (const auto& [name, wave] : cases) {
    std::vector<float> loud(kRate);
    for (int frame = 0; frame < kRate / 2; ++frame) {
      loud[2 * frame] = wave(frame);
      loud[2 * frame + 1] = -0.7f * loud[2 * frame];
    }
    Limiter limiter(kCeiling, kRate);
    std::vector<float> samples = loud;
    limiter.Process(samples);
    // A gain, the same on both channels, and no clipping: what comes out is what went in, only quieter.
    const size_t late = 2 * static_cast<size_t>(limiter.Latency());
    for (size_t at = late; at + 1 < samples.size(); at += 2) {
      if (std::abs(loud[at - late]) < 0.01f) continue;
      const float gain = samples[at] / loud[at - late];
      ASSERT_NEAR(gain, samples[at + 1] / loud[at + 1 - late], 1e-3f) << name << ", frame " << at / 2;
      ASSERT_LE(gain, 1.0001f) << name;
    }
    EXPECT_LE(TruePeak(samples, 0), kCeiling) << name;
    EXPECT_LE(TruePeak(samples, 1), kCeiling) << name;
    EXPECT_GT(TruePeak(samples, 0), kCeiling * 0.9f) << name << ": held down too far";
  }
}

TEST(Limiter, LeavesAQuietSoundAsItWasOnlyLate) {
  Limiter limiter(0.84f, kRate);
  std::vector<float> samples(2000);
  for (size_t at = 0; at < samples.size(); ++at)
    samples[at] = 0.5f * std::sin(0.01f * static_cast<float>(at));
  const std::vector<float> original = samples;
  limiter.Process(samples);
  const size_t late = 2 * static_cast<size_t>(limiter.Latency());
  for (size_t at = late; at < samples.size(); ++at) ASSERT_FLOAT_EQ(samples[at], original[at - late]) << at;
}

TEST(SoundMix, FindsATakeByItsSoundOrFamily) {
  SoundMix mix;
  mix.gains = {{"shot", 0.5f}, {"shot_18", 0.8f}, {"walker_death", 0.25f}};
  mix.ducking = {"explosion"};
  mix.atOnce = 2;
  mix.atOnceOf = {{"walker_groan", 1}};
  struct {
    const char* name;
    float gain;
    bool ducks;
  } cases[] = {{"shot_3_1", 0.5f, false},    {"shot_18_0", 0.8f, false}, {"walker_death_2", 0.25f, false},
               {"walker_groan_0", 1, false}, {"explosion", 1, true},     {"grenade_explosion", 1, false},
               {"shotgun_shell", 1, false}};
  for (const auto& [name, gain, ducks] : cases) {
    EXPECT_FLOAT_EQ(mix.GainOf(name), gain) << name;
    EXPECT_EQ(mix.Ducks(name), ducks) << name;
  }
  EXPECT_EQ(mix.AtOnce("walker_groan"), 1);
  EXPECT_EQ(mix.AtOnce("walker_death"), 2);
  EXPECT_EQ(SoundMix::SoundOf("hit_stone_2"), "hit_stone");
  EXPECT_EQ(SoundMix::SoundOf("shot_3"), "shot");
  EXPECT_EQ(SoundMix::SoundOf("explosion"), "explosion");
}

class MixerTest : public WorldTest {};

// The loudness of the next `frames` stereo frames of the output, as their root mean square.
float MixedLevel(int frames) {
  std::vector<std::int16_t> out(2 * static_cast<size_t>(frames));
  Speaker::Mix(out);
  double power = 0;
  for (const std::int16_t sample : out) power += static_cast<double>(sample) * sample;
  return static_cast<float>(std::sqrt(power / static_cast<double>(out.size())));
}

constexpr int kMillisecond = kRate / 1000;

TEST_F(MixerTest, TakesPlayInTurn) {
  std::vector<AudioClip> takes;
  for (const char* file : {"sounds/hit_stone_0.ogg", "sounds/hit_stone_1.ogg", "sounds/hit_stone_2.ogg"}) {
    takes.push_back(AudioClip::Load(file));
  }
  const AudioClip clip = AudioClip::InTurn("hit_stone", takes);
  EXPECT_EQ(clip.Name(), "hit_stone");
  EXPECT_FLOAT_EQ(clip.Length(), std::max({takes[0].Length(), takes[1].Length(), takes[2].Length()}));
  for (int play = 0; play < 7; ++play) EXPECT_EQ(clip.NextTake(), takes[play % 3]) << play;
  EXPECT_EQ(takes[0].NextTake(), takes[0]);  // a clip of no takes plays itself
}

// A crowd's cries would add up without end: beyond its limit the oldest play of a sound makes way.
TEST_F(MixerTest, ASoundHeardTooOftenAtOnceMakesWay) {
  Speaker::SetMix({.atOnce = 2});
  Speaker::OpenInStep();
  AudioSource& source = Object::Create("crowd").Add<AudioSource>();
  const AudioClip groan = AudioClip::Load("sounds/walker_groan_0.ogg");
  const AudioClip other = AudioClip::Load("sounds/walker_groan_1.ogg");
  std::vector<std::int16_t> frames(2 * 2205);  // 50 ms: the groans start one by one
  for (int groans = 0; groans < 5; ++groans) {
    source.PlayOneShot(groan);
    Speaker::Mix(frames);
    Time::Advance();
  }
  source.PlayOneShot(other);
  EXPECT_EQ(Speaker::VoicesSounding(), 2);  // the two takes are one sound
  Speaker::Mix(frames);
  EXPECT_THAT(frames, testing::Contains(testing::Ne(0)));
}

// A battle track playing from its start on the music's bus, in a world that the caller keeps.
AudioSource& PlayTrack(const SoundMix& mix = {}) {
  Speaker::SetMix(mix);
  Speaker::OpenInStep();
  auto& music = Object::Create("music").Add<AudioSource>();
  music.music = music.loop = true;
  music.clip = AudioClip::Load("music/battle_2.ogg");
  music.Play();
  return music;
}

// The music's loudness from 1 to 2 s into a track, when `change` is made to it or to another source at 0.5 s.
float LevelAfter(const std::function<void(AudioSource& music, AudioSource& other)>& change,
                 const SoundMix& mix = {}) {
  const World world;
  AudioSource& music = PlayTrack(mix);
  auto& other = Object::Create("other").Add<AudioSource>();
  std::vector<std::int16_t> half(kRate);  // stereo frames of 0.5 s
  Speaker::Mix(half);
  change(music, other);
  Speaker::Mix(half);
  double power = 0;
  for (int part = 0; part < 2; ++part) {
    Speaker::Mix(half);
    for (const std::int16_t sample : half) power += static_cast<double>(sample) * sample;
  }
  return static_cast<float>(std::sqrt(power / (2.0 * kRate)));
}

TEST(Mixer, TheMusicDucksUnderADuckingSound) {
  // A silent blast from 0.5 s
  const SoundMix mix{.duckGain = 0.5f, .gains = {{"explosion", 0.f}}, .ducking = {"explosion"}};
  const float plain = LevelAfter([](AudioSource&, AudioSource&) {}, mix);
  EXPECT_GT(plain, 300);  // the music sounds at all
  const float ducked = LevelAfter(
      [](AudioSource&, AudioSource& blast) { blast.PlayOneShot(AudioClip::Load("sounds/explosion_0.ogg")); },
      mix);
  EXPECT_NEAR(ducked / plain, 0.5f, 0.03f);

  // A line or a sting ducks the music as far with the ride as without: the music rides on the fight alone.
  SoundMix riding = mix;
  riding.rideFrom = -100;
  riding.rideBy = 1;
  riding.rideMost = 6;
  riding.gains["explosion"] = 0.001f;  // heard by the ride, not beside the music
  EXPECT_NEAR(LevelAfter(
                  [](AudioSource&, AudioSource& blast) {
                    blast.loop = true;
                    blast.clip = AudioClip::Load("sounds/explosion_0.ogg");
                    blast.Play();
                  },
                  riding) /
                  plain,
              0.5f, 0.03f);
}

// The music rises with a busy fight, so that it stays about as far under a crowd as under a few enemies;
// without one it stays where the table sets it.
TEST(Mixer, TheMusicRidesUpWithTheFightAsFarAsTheTableLets) {
  // A fight far over the table's mark, yet too quiet to be heard beside the music
  const SoundMix mix{.rideFrom = -100, .rideBy = 1, .rideMost = 6, .gains = {{"explosion", 0.001f}}};
  const float plain = LevelAfter([](AudioSource&, AudioSource&) {}, mix);
  EXPECT_GT(plain, 300);
  EXPECT_FLOAT_EQ(LevelAfter([](AudioSource&, AudioSource&) {}), plain);
  const float riding = LevelAfter(
      [](AudioSource&, AudioSource& fight) {
        fight.loop = true;
        fight.clip = AudioClip::Load("sounds/explosion_0.ogg");
        fight.Play();
      },
      mix);
  EXPECT_NEAR(riding / plain, 2, 0.03f);  // 6 dB
}

// As the fight swells the music rises smoothly, not in steps from one part of the output to the next.
TEST(Mixer, TheMusicRidesWithoutSteps) {
  const auto steady = [](float level, int frames) {
    return std::make_shared<DecodedSound>(
        DecodedSound{.samples = std::vector<float>(static_cast<size_t>(frames), level), .rate = kRate});
  };
  Mixer mixer({.rideFrom = -80, .rideBy = 0.5f, .rideMost = 6, .gains = {}});
  mixer.Play({.voice = {.loop = true, .music = true}, .sound = steady(0.1f, kRate)});
  std::vector<float> frames(2 * 1024);
  mixer.Render(frames);  // the music has risen
  mixer.Play({.voice = {.oneShot = true}, .sound = steady(0.5f, 2 * kRate), .gain = 0.001f});
  float before = frames[frames.size() - 2], largest = 0;
  for (int part = 0; part < kRate / 1024; ++part) {
    mixer.Render(frames);
    for (size_t at = 0; at < frames.size(); at += 2) {
      largest = std::max(largest, std::abs(frames[at] - before));
      before = frames[at];
    }
  }
  EXPECT_GT(before, 0.15f);  // it rode up
  EXPECT_LT(largest, 0.0002f);
}

// The slider's volume is the whole game's: the music rides on the fight as the fight is made, so that at
// half the volume the music sounds at half as well, as the effects do, and keeps its place under them.
TEST(Mixer, TheMusicRidesAlikeAtEveryVolume) {
  const SoundMix mix{.rideFrom = -100, .rideBy = 0.1f, .rideMost = 6, .gains = {{"explosion", 0.001f}}};
  const auto level = [&](float volume) {
    return LevelAfter(
        [=](AudioSource& music, AudioSource& fight) {
          music.SetVolume(volume);
          fight.SetVolume(volume);
          fight.loop = true;
          fight.clip = AudioClip::Load("sounds/explosion_0.ogg");
          fight.Play();
        },
        mix);
  };
  const float full = level(1);
  ASSERT_GT(full, 300);
  EXPECT_NEAR(level(0.5f) / full, 0.5f, 0.01f);
  EXPECT_NEAR(level(0.25f) / full, 0.25f, 0.01f);
}

// The slider's volume reaches the sources one by one: each scales what its source plays already, down to
// silence, and no other source.
TEST(Mixer, ASourcesVolumeScalesWhatItPlaysAlreadyAndNoOtherSource) {
  const float plain = LevelAfter([](AudioSource&, AudioSource&) {});
  EXPECT_GT(plain, 300);
  EXPECT_NEAR(LevelAfter([](AudioSource& music, AudioSource&) { music.SetVolume(0.5f); }) / plain, 0.5f,
              0.01f);
  EXPECT_EQ(LevelAfter([](AudioSource& music, AudioSource&) { music.SetVolume(0); }), 0);
  EXPECT_FLOAT_EQ(LevelAfter([](AudioSource&, AudioSource& other) { other.SetVolume(0); }), plain);
}

// Losing the screen silences the game and getting it back brings the sound back, each without a click: the
// output fades rather than jumping between the music and silence.
TEST(Mixer, PausingAndResumingFadeTheOutput) {
  const World world;
  PlayTrack();
  const auto level = MixedLevel;
  level(kRate);
  const float playing = level(50 * kMillisecond);
  ASSERT_GT(playing, 300);

  Speaker::SetPaused(true);
  EXPECT_GT(level(kMillisecond), playing / 4) << "it dropped at once";
  level(50 * kMillisecond);
  EXPECT_EQ(level(50 * kMillisecond), 0);

  Speaker::SetPaused(false);
  EXPECT_LT(level(2 * kMillisecond), playing / 10) << "it came back at once";
  level(50 * kMillisecond);
  EXPECT_GT(level(50 * kMillisecond), playing / 2);

  // Where the sound meets the silence, on either side, it is faint: the fade reaches the output whole,
  // however the device takes it. Here a frame at a time.
  const auto sizes = [] {
    std::vector<int> heard;
    for (int frame = 0; frame < 30 * kMillisecond; ++frame) {
      std::array<std::int16_t, 2> out{};
      Speaker::Mix(out);
      for (const std::int16_t sample : out) {
        if (sample != 0) heard.push_back(std::abs(sample));
      }
    }
    return heard;
  };
  Speaker::SetPaused(true);
  const std::vector<int> fading = sizes();
  ASSERT_FALSE(fading.empty());
  EXPECT_LT(fading.back(), playing / 20) << "it stopped with a click";
  Speaker::SetPaused(false);
  const std::vector<int> rising = sizes();
  ASSERT_FALSE(rising.empty());
  EXPECT_LT(rising.front(), playing / 20) << "it started with a click";
}

// A track rises from silence, crosses the one it replaces, and dies away when stopped; it never jumps.
TEST(Mixer, ATrackFadesInCrossesTheLastAndFadesOut) {
  const World world;
  AudioSource& music = PlayTrack();
  const float start = MixedLevel(10 * kMillisecond);
  MixedLevel(kRate);
  const float full = MixedLevel(100 * kMillisecond);
  ASSERT_GT(full, 300);
  EXPECT_LT(start, full / 10) << "it started at full level";

  music.clip = AudioClip::Load("music/menu.ogg");
  music.Play();
  EXPECT_GT(MixedLevel(10 * kMillisecond), full / 2) << "the last track was cut";
  MixedLevel(kRate);
  const float next = MixedLevel(100 * kMillisecond);
  ASSERT_GT(next, 300);

  music.Stop();
  EXPECT_GT(MixedLevel(10 * kMillisecond), next / 2) << "the track was cut";
  MixedLevel(500 * kMillisecond);
  EXPECT_EQ(MixedLevel(10 * kMillisecond), 0);
}

// With every voice sounding, the one that makes way for a new one dies away rather than being cut dead.
TEST(Mixer, AVoiceTakenOverDiesAway) {
  const World world;
  Speaker::SetMix({.gains = {{"menu", 0.f}}});  // the voices that fill the rest are silent
  Speaker::OpenInStep();
  AudioSource& source = Object::Create("source").Add<AudioSource>();
  source.PlayOneShot(AudioClip::Load("music/clown_ball.ogg"));
  const AudioClip silent = AudioClip::Load("music/menu.ogg");
  for (int voice = 1; voice < Mixer::kVoices; ++voice) {
    Time::Advance();
    source.PlayOneShot(silent);
    MixedLevel(35 * kMillisecond);
  }
  ASSERT_EQ(Speaker::VoicesSounding(), Mixer::kVoices);
  const float before = MixedLevel(5 * kMillisecond);
  ASSERT_GT(before, 300);
  Time::Advance();
  source.PlayOneShot(silent);  // the first, and only one heard, makes way
  MixedLevel(Speaker::Latency());
  EXPECT_GT(MixedLevel(3 * kMillisecond), before / 2) << "it was cut dead";
  MixedLevel(50 * kMillisecond);
  EXPECT_EQ(MixedLevel(5 * kMillisecond), 0);
  EXPECT_EQ(Speaker::VoicesSounding(), Mixer::kVoices);
}

// Barrels that go up together make one blast, not one three times as loud. The next step's copy is the next
// shot of a fast gun, heard though the device has taken less of the output than a step lasts.
TEST(Mixer, CopiesOfASoundStartedInOneStepAreHeardOnce) {
  const auto level = [](int copies) {
    const World world;
    Speaker::SetMix({});
    Speaker::OpenInStep();
    AudioSource& source = Object::Create("source").Add<AudioSource>();
    for (int copy = 0; copy < copies; ++copy) source.PlayOneShot(AudioClip::Load("sounds/explosion_0.ogg"));
    return MixedLevel(300 * kMillisecond);
  };
  const float one = level(1);
  ASSERT_GT(one, 300);
  EXPECT_FLOAT_EQ(level(3), one);

  for (const int heard : {0, 5, 100}) {  // milliseconds of the output between the two steps
    const World world;
    Speaker::SetMix({});
    Speaker::OpenInStep();
    AudioSource& source = Object::Create("source").Add<AudioSource>();
    source.PlayOneShot(AudioClip::Load("sounds/shot_15_0.ogg"));
    MixedLevel(heard * kMillisecond);
    Time::Advance();
    source.PlayOneShot(AudioClip::Load("sounds/shot_15_0.ogg"));
    EXPECT_EQ(Speaker::VoicesSounding(), 2) << heard;
  }
}

// A hit heard ten times a second must not sound like a machine: each play is a little louder or softer,
// higher or lower, and the take is never the one heard last, though two enemies' clips both stand for it.
TEST(Mixer, EveryPlayOfASoundVariesAndNoTakeIsHeardTwiceRunning) {
  const World world;
  Mixer mixer({.takeGain = 2, .takePitch = 0.05f, .steady = {"ui"}});
  std::vector<AudioClip> takes;
  for (const char* file : {"sounds/hit_stone_0.ogg", "sounds/hit_stone_1.ogg", "sounds/hit_stone_2.ogg"}) {
    takes.push_back(AudioClip::Load(file));
  }
  const AudioClip one = AudioClip::InTurn("hit_stone", takes), other = AudioClip::InTurn("hit_stone", takes);
  const Voice voice{.oneShot = true};
  std::string last;
  std::set<float> gains, pitches;
  for (int play = 0; play < 30; ++play) {
    const Mixer::Start start = mixer.Prepare(play % 3 == 0 ? one : other, voice);
    EXPECT_NE(start.clip.File(), last) << play;
    last = start.clip.File();
    EXPECT_THAT(20 * std::log10(start.gain), testing::AllOf(testing::Ge(-2.f), testing::Le(2.f)));
    EXPECT_THAT(start.pitch, testing::AllOf(testing::Ge(0.95f), testing::Le(1.05f)));
    gains.insert(start.gain);
    pitches.insert(start.pitch);
  }
  EXPECT_GT(gains.size(), 20u);
  EXPECT_GT(pitches.size(), 20u);

  // A sound of one file varies as well; a steady one, a button, plays as it is.
  const Mixer::Start flesh = mixer.Prepare(AudioClip::Load("sounds/hit_flesh_0.ogg"), voice);
  EXPECT_NE(flesh.pitch, 1);
  for (int play = 0; play < 5; ++play) {
    const Mixer::Start button = mixer.Prepare(AudioClip::Load("sounds/ui_button.ogg"), voice);
    EXPECT_EQ(button.gain, 1);
    EXPECT_EQ(button.pitch, 1);
  }
}

// Whatever rate a file claims, the mixer steps forward through it or leaves it out; no step goes backwards.
TEST(Mixer, ASoundAtARateNoDevicePlaysIsLeftOut) {
  const World world;
  struct {
    int rate;
    bool played;
  } cases[] = {
      {-2147483647 - 1, false}, {-1, false},    {0, false}, {7999, false}, {8000, true}, {44100, true},
      {192000, true},           {192001, false}};
  for (const auto& [rate, played] : cases) {
    Mixer mixer({});
    auto sound = std::make_shared<DecodedSound>(DecodedSound{.samples = std::vector<float>(4000, 0.5f)});
    sound->rate = rate;
    mixer.Play({.voice = {.oneShot = true}, .sound = sound});
    EXPECT_EQ(mixer.Sounding(), played ? 1 : 0) << rate;
    std::vector<float> frames(2048);
    mixer.Render(frames);
  }
}

// A stream reads its file's bytes as it plays, so it holds them: when the game lets go of every clip, as at
// its end while a track is still fading, the track reads nothing that was freed.
TEST(Mixer, AStreamHoldsTheBytesThatItReads) {
  const World world;
  AudioSource& music = PlayTrack();
  MixedLevel(100 * kMillisecond);
  music.clip = {};
  Service<std::map<std::string, AudioClip>>().clear();  // every handle that the game kept
  music.Stop();
  EXPECT_GT(MixedLevel(300 * kMillisecond), 0);
}

// The device's thread must never wait on the allocator: what a stream needs to decode is made when it is
// opened, on the game's thread, and a track that starts, plays and loops takes nothing more.
TEST(Mixer, ATrackAllocatesNothingAsItPlays) {
  const World world;
  Mixer mixer({});
  const AudioClip track = AudioClip::Load("music/battle_3.ogg");  // 56 s: streamed
  mixer.Play(mixer.Prepare(track, {.loop = true, .music = true}));
  std::vector<float> frames(2 * 1024);
  const size_t before = mallinfo2().uordblks;
  for (int part = 0; part < 60 * kRate / 1024; ++part) mixer.Render(frames);  // over its end, and again
  EXPECT_EQ(mallinfo2().uordblks, before);
  EXPECT_THAT(frames, testing::Contains(testing::Ne(0)));
}

// A clip readied behind a loading panel, each of its takes, decodes nothing when it plays; a long one is
// streamed as ever, and nothing is decoded for it ahead.
TEST(Mixer, AReadiedClipPlaysWithoutDecoding) {
  const World world;
  Mixer mixer({});
  std::vector<AudioClip> takes;
  for (const char* file : {"sounds/hit_stone_0.ogg", "sounds/hit_stone_1.ogg", "sounds/hit_stone_2.ogg"})
    takes.push_back(AudioClip::Load(file));
  const AudioClip hit = AudioClip::InTurn("hit_stone", takes);
  const AudioClip track = AudioClip::Load("music/battle_3.ogg");
  mixer.Ready(hit);
  mixer.Ready(track);
  const size_t readied = mixer.DecodedBytes();
  EXPECT_GT(readied, 0u);
  mixer.Ready(hit);
  EXPECT_EQ(mixer.DecodedBytes(), readied);
  for (int play = 0; play < 3; ++play) mixer.Play(mixer.Prepare(hit, {.oneShot = true}));
  EXPECT_NE(mixer.Prepare(track, {.music = true}).stream, nullptr);
  EXPECT_EQ(mixer.DecodedBytes(), readied);
}

}  // namespace
}  // namespace engine
