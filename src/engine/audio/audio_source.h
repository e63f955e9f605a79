// Plays sounds, the same wherever its object is. Sound goes on at time scale 0 and ends when the
// object is hidden or destroyed. IsPlaying follows the game's unscaled time, not the sound device,
// so a run without one behaves the same.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;     // what Play plays
  bool loop = false;  // read by Play
  bool playOnEnable = false;
  bool music = false;       // plays on the music's bus, which ducks under speech and explosions
  bool ducksMusic = false;  // speech: the music ducks while this source plays

  void Play();                               // `clip` from its start, in place of the previous Play
  void PlayOneShot(const AudioClip& sound);  // over whatever else the source plays
  void Stop();                               // one-shots too
  bool IsPlaying() const;                    // one-shots count

  float Volume() const { return volume; }
  void SetVolume(float level);  // 0 to 1; also changes what is already playing

 private:
  void OnEnable() override;
  void OnDisable() override;

  float volume = 1;
  double clipEnds = 0;  // unscaled seconds
  double oneShotsEnd = 0;
};

}  // namespace engine
