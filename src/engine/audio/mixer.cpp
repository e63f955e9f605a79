#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr float kFade = 0.01f;     // seconds over which a gain changes, so that no change clicks
constexpr float kRelease = 0.03f;  // seconds over which a stopped voice dies away, as a struck string would
constexpr float kDuckAttack = 0.08f;  // seconds for the music to go most of its way down
constexpr float kDuckRelease = 0.6f;  // and back up

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

float Keep(float seconds) { return std::exp(-1 / (seconds * static_cast<float>(Mixer::kRate))); }

}  // namespace

// A voice's sound is wholly decoded, or else comes from its stream into `streamed`, whose first frame is
// the stream's frame `streamedFirst`.
struct Mixer::Playing {
  Start start;
  std::vector<float> streamed;
  long streamedFirst = 0;
  bool streamEnded = false;
  double position = 0;  // frames into the sound
  double step = 1;      // frames of the sound a frame of output
  float gain = 0;       // now, ramping to `target`
  float target = 0;
  float ramp = 0;  // the gain's change a frame
  bool stopping = false;
  long started = 0;  // playCount at the time

  // The frame `index` of the sound, false once it has ended. Decoded sounds are the many: kept short.
  bool FrameAt(long index, float* frame) {
    if (!start.sound) return StreamedFrameAt(index, frame);
    const DecodedSound& sound = *start.sound;
    const long frames = sound.Frames();
    if (index >= frames) {
      if (!start.voice.loop || frames == 0) return false;
      index %= frames;
    }
    const float* samples = &sound.samples[static_cast<size_t>(index) * sound.channels];
    frame[0] = samples[0];
    frame[1] = samples[sound.channels - 1];
    return true;
  }

  bool StreamedFrameAt(long index, float* frame);

  void RampTo(float level, float seconds) {
    target = level;
    ramp = std::abs(target - gain) / (seconds * kRate);
  }

  void Release() {
    stopping = true;
    RampTo(0, kRelease);
  }
};

bool Mixer::Playing::StreamedFrameAt(long index, float* frame) {
  const int channels = start.stream->Channels();
  if (index < streamedFirst) index = streamedFirst;
  while (!streamEnded && index >= streamedFirst + static_cast<long>(streamed.size()) / channels) {
    const long keepFrom = std::min(static_cast<long>(position), index) - streamedFirst;
    streamed.erase(streamed.begin(), streamed.begin() + keepFrom * channels);
    streamedFirst += keepFrom;
    streamEnded = start.stream->Read(streamed, kRate / 4) == 0;
  }
  if (index >= streamedFirst + static_cast<long>(streamed.size()) / channels) return false;
  const float* samples = &streamed[static_cast<size_t>(index - streamedFirst) * channels];
  frame[0] = samples[0];
  frame[1] = samples[channels - 1];
  return true;
}

Mixer::Mixer(const SoundMix& mix) : mix(mix), limiter(mix.ceiling, kRate) {}

Mixer::~Mixer() = default;

Mixer::Start Mixer::Prepare(const AudioClip& clip, const Voice& voice) {
  Start start{.voice = voice};
  const AudioClip& take = clip.NextTake();
  if (take.Length() > kLongestUnstreamed) {
    start.stream = std::make_unique<VorbisStream>(take.Bytes(), take.File(), voice.loop);
  } else {
    start.sound = Decoded(take);
  }
  start.gain = mix.GainOf(take.Name());
  if (clip.HasTakes()) {
    start.gain *= FromDecibels(takes.Range(-mix.takeGain, mix.takeGain));
    start.pitch = 1 + takes.Range(-mix.takePitch, mix.takePitch);
  }
  start.ducksMusic = voice.ducksMusic || mix.Ducks(take.Name());
  start.family = SoundMix::SoundOf(take.Name());
  return start;
}

// Decodes the clip unless it is decoded already, and counts it as just used.
std::shared_ptr<const DecodedSound> Mixer::Decoded(const AudioClip& clip) {
  Cached& entry = decoded[clip.File()];
  entry.lastUse = ++useCount;
  if (entry.sound) return entry.sound;
  try {
    entry.sound = DecodeWhole(clip.Bytes(), clip.File());
  } catch (...) {
    decoded.erase(clip.File());
    throw;
  }
  decodedBytes += entry.sound->Bytes();
  std::shared_ptr<const DecodedSound> sound = entry.sound;
  ForgetLeastUsed();
  return sound;
}

// Frees the sounds that were used longest ago, but none that sounds now, until the rest fit.
void Mixer::ForgetLeastUsed() {
  while (decodedBytes > kMostDecoded) {
    auto oldest = decoded.end();
    for (auto entry = decoded.begin(); entry != decoded.end(); ++entry) {
      const bool sounding = entry->second.sound.use_count() > 1;  // a voice holds it too
      if (!sounding && (oldest == decoded.end() || entry->second.lastUse < oldest->second.lastUse)) {
        oldest = entry;
      }
    }
    if (oldest == decoded.end() || oldest->second.lastUse == useCount) return;
    decodedBytes -= oldest->second.sound->Bytes();
    decoded.erase(oldest);
  }
}

void Mixer::Play(Start start) {
  if (start.voice.oneShot) MakeRoomFor(start.family);
  const int slot = FreeSlot();
  auto playing = std::make_unique<Playing>();
  const int rate = start.sound ? start.sound->rate : start.stream->Rate();
  playing->step = start.pitch * static_cast<double>(rate) / kRate;
  playing->target = playing->gain = start.gain * start.voice.volume;
  playing->started = ++playCount;
  playing->start = std::move(start);
  voices[slot] = std::move(playing);
}

int Mixer::FreeSlot() const {
  const auto rank = [&](int slot) {
    const Playing* playing = voices[slot].get();
    return playing ? std::pair(!playing->start.voice.oneShot, playing->started) : std::pair(false, 0L);
  };
  int slot = 0;
  for (int other = 1; other < kVoices; ++other) {
    if (rank(other) < rank(slot)) slot = other;
  }
  return slot;
}

// A crowd's cries would add up without end: the oldest play of a sound heard too often at once fades out.
void Mixer::MakeRoomFor(const std::string& family) {
  Playing* oldest = nullptr;
  int sounding = 0;
  for (auto& playing : voices) {
    if (!playing || playing->stopping || !playing->start.voice.oneShot || playing->start.family != family)
      continue;
    ++sounding;
    if (!oldest || playing->started < oldest->started) oldest = playing.get();
  }
  if (sounding < mix.AtOnce(family)) return;
  oldest->Release();
}

void Mixer::Stop(const AudioSource* source, bool oneShotsToo) {
  for (auto& playing : voices) {
    if (playing && playing->start.voice.source == source && (oneShotsToo || !playing->start.voice.oneShot)) {
      playing->Release();
    }
  }
}

void Mixer::SetVolume(const AudioSource* source, float volume) {
  for (auto& playing : voices) {
    if (playing && playing->start.voice.source == source && !playing->stopping) {
      playing->start.voice.volume = volume;
      playing->RampTo(playing->start.gain * volume, kFade);
    }
  }
}

int Mixer::Sounding() const {
  return static_cast<int>(
      std::ranges::count_if(voices, [](const auto& playing) { return playing && !playing->stopping; }));
}

void Mixer::SetMix(const SoundMix& table) {
  mix = table;
  limiter = Limiter(mix.ceiling, kRate);
}

void Mixer::Render(std::span<float> frames) {
  std::ranges::fill(frames, 0.f);
  if (paused && outputGain <= 0) return;  // faded out: the voices wait where they are
  musicBus.assign(frames.size(), 0);
  const bool ducking = std::ranges::any_of(
      voices, [](const auto& playing) { return playing && playing->start.ducksMusic && !playing->stopping; });
  for (auto& playing : voices) {
    if (playing) MixVoice(*playing, playing->start.voice.music ? std::span(musicBus) : frames);
    if (playing && playing->stopping && playing->gain <= 0) playing.reset();
  }
  const float target = ducking ? mix.duckGain : 1;
  const float keep = Keep(target < duck ? kDuckAttack : kDuckRelease);
  for (size_t at = 0; at + 1 < frames.size(); at += 2) {
    duck = target + (duck - target) * keep;
    frames[at] = (frames[at] + musicBus[at] * duck) * mix.trim;
    frames[at + 1] = (frames[at + 1] + musicBus[at + 1] * duck) * mix.trim;
  }
  FadeForPause(frames);
  limiter.Process(frames);
}

// The output goes quiet when the game loses the screen and comes back when it returns, without a click.
void Mixer::FadeForPause(std::span<float> frames) {
  const float target = paused ? 0 : 1;
  if (outputGain == target) return;
  const float change = 1 / (kFade * kRate);
  for (size_t at = 0; at + 1 < frames.size(); at += 2) {
    outputGain = paused ? std::max(0.f, outputGain - change) : std::min(1.f, outputGain + change);
    frames[at] *= outputGain;
    frames[at + 1] *= outputGain;
  }
}

// A voice that has ended is left stopping at gain 0, for Render to free.
void Mixer::MixVoice(Playing& playing, std::span<float> bus) {
  float now[2], next[2];
  for (size_t at = 0; at + 1 < bus.size(); at += 2) {
    const auto index = static_cast<long>(playing.position);
    if (!playing.FrameAt(index, now)) {
      playing.stopping = true;
      playing.gain = 0;
      return;
    }
    if (!playing.FrameAt(index + 1, next)) std::copy_n(now, 2, next);
    const auto part = static_cast<float>(playing.position - static_cast<double>(index));
    playing.gain = playing.gain < playing.target ? std::min(playing.target, playing.gain + playing.ramp)
                                                 : std::max(playing.target, playing.gain - playing.ramp);
    bus[at] += (now[0] + (next[0] - now[0]) * part) * playing.gain;
    bus[at + 1] += (now[1] + (next[1] - now[1]) * part) * playing.gain;
    playing.position += playing.step;
    if (playing.stopping && playing.gain <= 0) return;
  }
}

}  // namespace engine
