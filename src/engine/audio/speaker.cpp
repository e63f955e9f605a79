#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr float kLongestUnstreamed = 10;   // seconds; decoding more at once would stall a frame
constexpr size_t kMostDecoded = 12 << 20;  // bytes of sound kept decoded, about what a level plays

int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Discards stderr during its life. Looking for a sound card that is not there, ALSA fills it with errors.
class MutedStderr {
 public:
  MutedStderr() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStderr(const MutedStderr&) = delete;

  ~MutedStderr() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  const int original = dup(STDERR_FILENO);
};

// The bytes that the clip checked when it was loaded, which live as long as the program.
SDL_RWops* Open(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

// Owns the opened device.
class Mixer {
 public:
  Mixer() {
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, MIX_MAX_VOLUME);
  }
  Mixer(const Mixer&) = delete;

  ~Mixer() {
    stream.reset();
    decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Stream(const AudioClip& clip, const Voice& voice) {
    stream.reset();
    streamed = clip;
    stream.reset(Mix_LoadMUS_RW(Open(clip), 1));
    if (!stream) throw Error("{}: {}", clip.File(), Mix_GetError());
    streamVoice = voice;
    Mix_VolumeMusic(MixerVolume(voice.volume));
    Mix_PlayMusic(stream.get(), voice.loop ? -1 : 1);
  }

  // Decodes the clip unless it is decoded already, and counts it as just used.
  Mix_Chunk* Decoded(const AudioClip& clip) {
    Decoding& entry = decoded[clip.File()];
    entry.lastUse = ++useCount;
    if (entry.chunk) return entry.chunk.get();
    entry.chunk.reset(Mix_LoadWAV_RW(Open(clip), 1));
    if (!entry.chunk) {
      decoded.erase(clip.File());
      throw Error("{}: {}", clip.File(), Mix_GetError());
    }
    decodedBytes += entry.chunk->alen;
    Mix_Chunk* chunk = entry.chunk.get();
    ForgetLeastUsed();
    return chunk;
  }

  void Sound(const AudioClip& clip, const Voice& voice) {
    Mix_Chunk* chunk = Decoded(clip);
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = OldestOneShot();
    voices[channel] = voice;
    started[channel] = ++playCount;
    Mix_Volume(channel, MixerVolume(voice.volume));
    Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
  }

  void Stop(const AudioSource* source, bool oneShotsToo) {
    const auto stops = [&](const Voice& voice) {
      return voice.source == source && (oneShotsToo || !voice.oneShot);
    };
    if (stops(streamVoice)) stream.reset();
    for (int channel = 0; channel < kChannels; ++channel) {
      if (stops(voices[channel])) Mix_HaltChannel(channel);
    }
  }

  void SetVolume(const AudioSource* source, float volume) {
    if (streamVoice.source == source) Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voices[channel].source == source) Mix_Volume(channel, MixerVolume(volume));
    }
  }

  void SetPaused(bool pause) {
    if (pause == paused) return;
    paused = pause;
    (pause ? Mix_Pause : Mix_Resume)(-1);
    (pause ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  // Frees the sounds that were used longest ago, but none that sounds now, until the rest fit.
  void ForgetLeastUsed() {
    while (decodedBytes > kMostDecoded) {
      auto oldest = decoded.end();
      for (auto entry = decoded.begin(); entry != decoded.end(); ++entry) {
        if (!IsSounding(entry->second.chunk.get()) &&
            (oldest == decoded.end() || entry->second.lastUse < oldest->second.lastUse)) {
          oldest = entry;
        }
      }
      if (oldest == decoded.end() || oldest->second.lastUse == useCount) return;
      decodedBytes -= oldest->second.chunk->alen;
      decoded.erase(oldest);
    }
  }

  static bool IsSounding(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  int OldestOneShot() const {
    const auto rank = [&](int channel) { return std::pair(!voices[channel].oneShot, started[channel]); };
    int oldest = 0;
    for (int channel = 1; channel < kChannels; ++channel) {
      if (rank(channel) < rank(oldest)) oldest = channel;
    }
    return oldest;
  }

  struct Decoding {
    std::unique_ptr<Mix_Chunk, Free> chunk;
    long lastUse = 0;  // useCount at the time
  };

  std::map<std::string, Decoding> decoded;
  size_t decodedBytes = 0;
  long useCount = 0;
  std::array<Voice, kChannels> voices{};
  std::array<long, kChannels> started{};  // playCount at the time
  long playCount = 0;
  AudioClip streamed;  // whose bytes the stream reads as it plays, kept for as long as it does
  std::unique_ptr<Mix_Music, Free> stream;
  Voice streamVoice;
  bool paused = false;
};

std::unique_ptr<Mixer>& OpenedMixer() { return Service<std::unique_ptr<Mixer>>(); }

}  // namespace

bool Speaker::Open() {
  if (OpenedMixer()) return true;
  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  OpenedMixer() = std::make_unique<Mixer>();
  return true;
}

void Speaker::Play(const AudioClip& clip, const Voice& voice) {
  const auto& mixer = OpenedMixer();
  if (!mixer) return;
  if (!voice.oneShot && clip.Length() > kLongestUnstreamed) return mixer->Stream(clip, voice);
  mixer->Sound(clip, voice);
}

void Speaker::Stop(const AudioSource* source, bool oneShotsToo) {
  if (const auto& mixer = OpenedMixer()) mixer->Stop(source, oneShotsToo);
}

void Speaker::SetVolume(const AudioSource* source, float volume) {
  if (const auto& mixer = OpenedMixer()) mixer->SetVolume(source, volume);
}

void Speaker::SetPaused(bool paused) {
  if (const auto& mixer = OpenedMixer()) mixer->SetPaused(paused);
}

int Speaker::VoicesSounding() { return OpenedMixer() ? Mix_Playing(-1) + Mix_PlayingMusic() : 0; }

}  // namespace engine
