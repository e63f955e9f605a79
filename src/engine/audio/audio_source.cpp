/*
 * Keeps two end times, one for the clip and one for one-shots, while Speaker does the playing,
 * with this source's address telling it whose sounds to stop or change.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/speaker.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::Play() {
  Speaker::Stop(this, /*oneShotsToo=*/false);
  // Cleared before the early return, so a source without a clip does not go on reporting the
  // previous one.
  clipEnds = 0;
  if (!clip || !IsRunning()) return;
  clipEnds = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.Length();
  Speaker::Play(clip,
                {.source = this, .loop = loop, .volume = volume, .music = music, .ducksMusic = ducksMusic});
}

void AudioSource::PlayOneShot(const AudioClip& sound) {
  if (!sound || !IsRunning()) return;
  // A short sound must not cut the time of a longer one: with an end at 13, a one-second shot at
  // 10 leaves 13.
  oneShotsEnd = std::max(oneShotsEnd, Time::UnscaledNow() + sound.Length());
  Speaker::Play(
      sound, {.source = this, .oneShot = true, .volume = volume, .music = music, .ducksMusic = ducksMusic});
}

void AudioSource::Stop() {
  clipEnds = oneShotsEnd = 0;
  Speaker::Stop(this, /*oneShotsToo=*/true);
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < std::max(clipEnds, oneShotsEnd); }

void AudioSource::SetVolume(float level) {
  volume = std::clamp(level, 0.f, 1.f);
  Speaker::SetVolume(this, volume);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
