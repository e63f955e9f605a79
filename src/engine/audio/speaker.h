// The sound device. Until it is opened, and where there is none, every call does nothing.
// The game plays through AudioSource; only that and the main loop come here.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioSource;

struct Voice {
  const AudioSource* source = nullptr;  // only compared
  bool oneShot = false;
  bool loop = false;
  float volume = 1;
};

class Speaker {
 public:
  static bool Open();  // false when there is no device

  // A long clip is streamed, and only one at a time is. Short ones are decoded when first played and
  // kept so while room remains; those played longest ago make room.
  static void Play(const AudioClip& clip, const Voice& voice);
  static void Stop(const AudioSource* source, bool oneShotsToo);
  static void SetVolume(const AudioSource* source, float volume);
  static void SetPaused(bool paused);

  static int VoicesSounding();
};

}  // namespace engine
