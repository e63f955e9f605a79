#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kFade = 0.01f;      // seconds over which a gain changes, so that no change clicks
constexpr float kRelease = 0.03f;   // seconds over which a stopped voice dies away, as a struck string would
constexpr float kAttack = 0.002f;   // seconds over which a sound rises, too short to blunt a shot's crack
constexpr float kCrossfade = 0.4f;  // seconds over which a track rises, and the one it replaces falls
constexpr size_t kPartFrames = 1024;  // mixed at a time
constexpr float kRideTime = 3;  // seconds over which the fight's loudness that the music rides on is taken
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
  bool ended = false;  // silent for good: what it holds waits to be freed on the game's thread
  long started = 0;    // playCount at the time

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

  // A track dies away as the next rises; a one-shot or a line of speech quickly.
  void Release() {
    stopping = true;
    RampTo(0, IsTrack() ? kCrossfade : kRelease);
  }

  bool IsTrack() const { return start.voice.music && !start.voice.oneShot; }
};

bool Mixer::Playing::StreamedFrameAt(long index, float* frame) {
  const int channels = start.stream->Channels();
  if (index < streamedFirst) index = streamedFirst;
  while (!streamEnded && index >= streamedFirst + static_cast<long>(streamed.size()) / channels) {
    // A sound of more than twice the output's rate steps over frames, past the end of what was read.
    const long keepFrom = std::min(std::min(static_cast<long>(position), index) - streamedFirst,
                                   static_cast<long>(streamed.size()) / channels);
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

Mixer::Mixer(const SoundMix& mix)
    : mix(mix), musicBus(2 * kPartFrames), fightBus(2 * kPartFrames), limiter(mix.ceiling, kRate) {}

Mixer::~Mixer() = default;

Mixer::Start Mixer::Prepare(const AudioClip& clip, const Voice& voice) {
  Start start{.voice = voice, .clip = TakeOf(clip)};
  const AudioClip& take = start.clip;
  if (take.Length() > kLongestUnstreamed || take.Samples() > kMostSamplesUnstreamed) {
    start.stream = std::make_unique<VorbisStream>(take.Bytes(), take.File(), voice.loop);
  } else {
    start.sound = Decoded(take);
  }
  start.gain = mix.GainOf(take.Name());
  if (voice.oneShot && mix.Varies(take.Name())) {
    start.gain *= FromDecibels(takes.Range(-mix.takeGain, mix.takeGain));
    start.pitch = 1 + takes.Range(-mix.takePitch, mix.takePitch);
  }
  start.ducksMusic = voice.ducksMusic || mix.Ducks(take.Name());
  start.family = SoundMix::SoundOf(take.Name());
  start.step = Time::Steps();
  return start;
}

void Mixer::Ready(const AudioClip& clip) {
  for (const AudioClip& take : clip.HasTakes() ? clip.Takes() : std::span(&clip, 1)) {
    if (take && take.Length() <= kLongestUnstreamed && !decoded.contains(take.File())) Decoded(take);
  }
}

// The clip's next take, but never the one of its sound played last, though other clips stand for it too.
const AudioClip& Mixer::TakeOf(const AudioClip& clip) {
  const AudioClip* take = &clip.NextTake();
  std::string& last = lastTake[SoundMix::SoundOf(take->Name())];
  if (take->File() == last) take = &clip.NextTake();  // the takes go in turn: the next one differs
  last = take->File();
  return *take;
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
  FreeEnded();
  const int rate = start.sound ? start.sound->rate : start.stream->Rate();
  if (rate < kLowestRate || rate > kHighestRate || !(start.pitch > 0)) return;
  if (start.voice.oneShot) {
    if (JustStarted(start)) return;
    MakeRoomFor(start.family);
  }
  const int slot = FreeSlot();
  auto playing = std::make_unique<Playing>();
  playing->step = start.pitch * static_cast<double>(rate) / kRate;
  if (start.stream) playing->streamed.reserve(static_cast<size_t>(start.stream->Channels()) * kRate / 2);
  playing->started = ++playCount;
  playing->start = std::move(start);
  playing->RampTo(playing->start.gain * playing->start.voice.volume,
                  playing->IsTrack() ? kCrossfade : kAttack);
  voices[slot] = std::move(playing);
}

void Mixer::FreeEnded() {
  for (auto& playing : voices) {
    if (playing && playing->ended) playing.reset();
  }
}

// Copies of one sound asked for in one step of the game are heard as one: barrels that go up together, a
// blast of pellets. Those of the next step are the next shot of a fast gun, however late the output is.
bool Mixer::JustStarted(const Start& start) const {
  return std::ranges::any_of(voices, [&](const auto& playing) {
    return playing && !playing->stopping && playing->start.voice.oneShot &&
           playing->start.family == start.family && playing->start.step == start.step;
  });
}

// Beyond `kVoices` sounding, the oldest one-shot, or else the oldest voice, makes way and dies away. Its
// slot is one of those left for voices dying away; failing a free one, the quietest of them is cut.
int Mixer::FreeSlot() {
  if (Sounding() >= kVoices) {
    Playing* first = nullptr;
    for (auto& playing : voices) {
      if (!playing || playing->stopping) continue;
      const auto rank = [](const Playing& voice) {
        return std::pair(!voice.start.voice.oneShot, voice.started);
      };
      if (!first || rank(*playing) < rank(*first)) first = playing.get();
    }
    first->Release();
  }
  int quietest = -1;
  for (int slot = 0; slot < static_cast<int>(voices.size()); ++slot) {
    const Playing* playing = voices[slot].get();
    if (!playing || playing->ended) return slot;
    if (playing->stopping && (quietest < 0 || playing->gain < voices[quietest]->gain)) quietest = slot;
  }
  return quietest;  // one at least dies away, as no more than `kVoices` sound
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
  for (size_t first = 0; first < frames.size(); first += musicBus.size()) {
    RenderPart(frames.subspan(first, std::min(musicBus.size(), frames.size() - first)));
  }
}

void Mixer::RenderPart(std::span<float> frames) {
  std::ranges::fill(frames, 0.f);
  if (paused && outputGain <= 0) {  // faded out: the voices wait where they are
    // The limiter still holds the end of the fade: it goes out before the silence, and none of it is left
    // to come out when the game resumes.
    if (silenceHeld < limiter.Latency()) {
      limiter.Process(frames);
      silenceHeld += static_cast<int>(frames.size() / 2);
    }
    return;
  }
  silenceHeld = 0;
  const std::span music(musicBus.data(), frames.size());
  std::ranges::fill(music, 0.f);
  const std::span fight(fightBus.data(), frames.size());
  std::ranges::fill(fight, 0.f);
  const bool ducking = std::ranges::any_of(
      voices, [](const auto& playing) { return playing && playing->start.ducksMusic && !playing->stopping; });
  for (auto& playing : voices) {
    if (!playing || playing->ended) continue;
    if (playing->start.voice.music) {
      MixVoice(*playing, music);
    } else {  // what ducks the music, a line or a sting, is no part of the fight that it rides on
      MixVoice(*playing, frames, playing->start.ducksMusic ? std::span<float>() : fight);
    }
    if (playing->stopping && playing->gain <= 0) playing->ended = true;
  }
  // The ride's gain glides across the part to where the fight has brought it.
  const float rideChange = (Ride(fight) - ride) / static_cast<float>(std::max<size_t>(1, frames.size() / 2));
  const float target = ducking ? mix.duckGain : 1;
  const float keep = Keep(target < duck ? kDuckAttack : kDuckRelease);
  for (size_t at = 0; at + 1 < frames.size(); at += 2) {
    duck = target + (duck - target) * keep;
    ride += rideChange;
    frames[at] = (frames[at] + music[at] * duck * ride) * mix.trim;
    frames[at + 1] = (frames[at + 1] + music[at + 1] * duck * ride) * mix.trim;
  }
  FadeForPause(frames);
  limiter.Process(frames);
}

// The music's gain from the effects' loudness, of which `effects` are the newest frames, as the game
// makes them before the player's volume: the volume scales the music alike, whatever the ride.
float Mixer::Ride(std::span<const float> effects) {
  double power = 0;
  for (const float sample : effects) power += static_cast<double>(sample) * sample;
  const double frames = static_cast<double>(effects.size() / 2);
  const double keep = std::exp(-frames / (kRideTime * kRate));
  fightPower = fightPower * keep + power / std::max(1.0, 2 * frames) * (1 - keep);
  const double over = 10 * std::log10(fightPower + 1e-12) - mix.rideFrom;
  return FromDecibels(
      static_cast<float>(std::clamp(over * mix.rideBy, 0.0, static_cast<double>(mix.rideMost))));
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

// A voice that has ended is left stopping at gain 0, for the game's thread to free. `unscaled`, when
// given, takes the voice too, without its source's volume.
void Mixer::MixVoice(Playing& playing, std::span<float> bus, std::span<float> unscaled) {
  const float volume = playing.start.voice.volume;
  const float unscale = unscaled.empty() || volume <= 0 ? 0 : 1 / volume;
  float now[2], next[2];
  for (size_t at = 0; at + 1 < bus.size(); at += 2) {
    const auto index = static_cast<long>(playing.position);
    if (!playing.FrameAt(index, now)) {
      playing.stopping = playing.ended = true;
      playing.gain = 0;
      return;
    }
    if (!playing.FrameAt(index + 1, next)) std::copy_n(now, 2, next);
    const auto part = static_cast<float>(playing.position - static_cast<double>(index));
    playing.gain = playing.gain < playing.target ? std::min(playing.target, playing.gain + playing.ramp)
                                                 : std::max(playing.target, playing.gain - playing.ramp);
    const float left = (now[0] + (next[0] - now[0]) * part) * playing.gain;
    const float right = (now[1] + (next[1] - now[1]) * part) * playing.gain;
    bus[at] += left;
    bus[at + 1] += right;
    if (unscale > 0) {
      unscaled[at] += left * unscale;
      unscaled[at + 1] += right * unscale;
    }
    playing.position += playing.step;
    if (playing.stopping && playing.gain <= 0) return;
  }
}

}  // namespace engine
