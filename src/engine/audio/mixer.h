// Sums the sounds that play into the stereo output: each voice at its own gain and pitch, the music on a
// bus of its own that ducks under speech and explosions, and the limiter last. Every voice rises and falls
// rather than jumping: a track fades in and crosses the one it replaces, a voice stopped or taken over
// dies away. It keeps the short clips decoded while room remains and decodes long ones as they play. Only
// the speaker comes here; it also keeps the two threads apart, as the device takes the output from a
// thread of its own, where nothing is allocated or freed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/decoding.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_mix.h"
#include "engine/audio/speaker.h"
#include "engine/core/random.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kRate = 44100;       // frames a second
  static constexpr int kVoices = 32;        // beyond these the oldest one-shot makes way
  static constexpr int kLowestRate = 8000;  // frames a second that a sound may have to be played
  static constexpr int kHighestRate = 192000;
  // Decoding more at once would stall a frame: ten seconds of stereo at 48 kHz take the decoder 20 ms.
  static constexpr float kLongestUnstreamed = 10;          // seconds
  static constexpr double kMostSamplesUnstreamed = 9.6e5;  // of all the file's channels
  static constexpr size_t kMostDecoded = 12 << 20;  // bytes of sound kept decoded, about what a level plays

  // What a play will sound: decoded or opened on the game's thread, so that the output never waits.
  struct Start {
    Voice voice;
    AudioClip clip;                             // the take played, which holds the bytes that a stream reads
    std::shared_ptr<const DecodedSound> sound;  // or else
    std::unique_ptr<VorbisStream> stream;
    float gain = 1;   // the clip's own and its take's, before the source's volume
    float pitch = 1;  // 1.05: 5% higher and shorter
    bool ducksMusic = false;
    std::string family;     // the sound of which the clip is a take: what `SoundMix::atOnce` counts
    std::int64_t step = 0;  // the game's step that asked for it
  };

  explicit Mixer(const SoundMix& mix);
  Mixer(const Mixer&) = delete;
  ~Mixer();

  // ---- The game's thread
  Start Prepare(const AudioClip& clip, const Voice& voice);  // throws Error when it cannot be decoded
  // Decodes a clip that Prepare would decode, each of its takes, unless it is decoded already, so that its
  // first play decodes nothing. Readying more than there is room for lets the least used go.
  void Ready(const AudioClip& clip);
  size_t DecodedBytes() const { return decodedBytes; }
  int Latency() const { return limiter.Latency(); }

  // ---- Either thread, one at a time
  void Play(Start start);  // a sound that cannot be played at the output's rate is left out
  void FreeEnded();        // frees what the voices that have ended held: never on the device's thread
  void Stop(const AudioSource* source, bool oneShotsToo);
  void SetVolume(const AudioSource* source, float volume);
  void SetPaused(bool pause) { paused = pause; }
  void SetMix(const SoundMix& table);
  int Sounding() const;  // voices not stopped

  // Fills stereo frames, the two channels side by side, from -1 to 1.
  void Render(std::span<float> frames);

 private:
  struct Playing;
  struct Cached {
    std::shared_ptr<const DecodedSound> sound;
    long lastUse = 0;  // useCount at the time
  };

  std::shared_ptr<const DecodedSound> Decoded(const AudioClip& clip);
  void ForgetLeastUsed();
  const AudioClip& TakeOf(const AudioClip& clip);
  bool JustStarted(const Start& start) const;
  int FreeSlot();
  void MakeRoomFor(const std::string& family);
  void RenderPart(std::span<float> frames);
  float Ride(std::span<const float> effects);
  void MixVoice(Playing& playing, std::span<float> bus, std::span<float> unscaled = {});
  void FadeForPause(std::span<float> frames);

  SoundMix mix;
  RandomStream takes{0x5EED};                   // the small changes of gain and pitch between takes
  std::map<std::string, std::string> lastTake;  // the file last played of each sound
  std::map<std::string, Cached> decoded;
  size_t decodedBytes = 0;
  long useCount = 0;

  // Room for a voice sounding while as many others die away. One that has ended waits to be freed.
  std::array<std::unique_ptr<Playing>, 2 * kVoices> voices;
  long playCount = 0;
  bool paused = false;
  float outputGain = 1;         // ramps to 0 while paused, and back
  int silenceHeld = 0;          // frames of silence that the limiter has taken since the output faded out
  float duck = 1;               // the music's gain from ducking now
  float ride = 1;               // and from the ride
  double fightPower = 0;        // the effects' mean square over the last seconds, full scale being 1
  std::vector<float> musicBus;  // of a fixed size: the output is mixed a part at a time
  std::vector<float> fightBus;  // the effects but what ducks the music, before their volumes: the ride's
  Limiter limiter;
};

}  // namespace engine
