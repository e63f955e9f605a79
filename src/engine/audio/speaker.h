// The sound output: the device, or, for a player that runs on a clock of its own, output taken step by
// step. Until it is opened, and where there is no device, every call does nothing. The game plays
// through AudioSource; only that, the boot and the main loop come here.
#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mix.h"

namespace engine {

class AudioSource;

struct Voice {
  const AudioSource* source = nullptr;  // only compared
  bool oneShot = false;
  bool loop = false;
  float volume = 1;
  bool music = false;       // on the music's bus, which ducks
  bool ducksMusic = false;  // the music ducks while it sounds
};

class Speaker {
 public:
  static constexpr int kRate = 44100;  // frames a second, of two channels

  static bool Open();  // the device; false when there is none
  // No device: the output is taken with Mix, so that it keeps in step with a clock that is not the wall's.
  static void OpenInStep();
  // The next stereo frames of the output, the channels side by side. Silence unless opened in step.
  static void Mix(std::span<std::int16_t> frames);
  static int Latency();  // frames by which the output is late: the limiter's lookahead

  // The mix table; it holds also for a speaker opened later.
  static void SetMix(const SoundMix& mix);

  // A long clip, one-shot or not, is streamed, decoded as it plays. Others are decoded when first
  // played and kept so while room remains; those played longest ago make room. A clip of takes plays its
  // next take.
  static void Play(const AudioClip& clip, const Voice& voice);
  // Decodes a clip that would be decoded when first played, and its takes, ahead of that play: for the
  // frames that a loading panel covers. What is streamed is left alone.
  static void Ready(const AudioClip& clip);
  static void Stop(const AudioSource* source, bool oneShotsToo);  // fades out in a moment
  static void SetVolume(const AudioSource* source, float volume);
  static void SetPaused(bool paused);

  static int VoicesSounding();   // those not stopped
  static size_t DecodedBytes();  // of the clips kept decoded
};

}  // namespace engine
