/*
 * Plays music, effects and speech on separate sources and sets the volume of four of them from one
 * stored value. OnCreate registers the component in self, through which the free functions at the
 * end reach it. AnyOf shares its memory of past picks between all clip lists, so a pick from one
 * list can rule out a clip in another.
 */
#include "framework/sound_manager.h"

#include <algorithm>

#include "engine/audio/sound_mix.h"
#include "engine/core/random.h"
#include "engine/core/store.h"

namespace framework {

void SoundManager::OnCreate() {
  self = this;
  soundvoice = engine::Store::GetFloat(kVolumeKey, 1);
  object().KeepAcrossScenes();
  SetAllSoundVoice();
}

void SoundManager::SetAllSoundVoice() {
  for (const auto& source : {bgAS, effectAS, speakAS, playerSpeakAs}) source->SetVolume(soundvoice);
}

void SoundManager::SetPlayBgAC(const Clip& audioClip) {
  bgAS->clip = audioClip;
  bgAS->Play();
}

void SoundManager::SetPlayBgAC(bool isPlay) { isPlay ? bgAS->Play() : bgAS->Stop(); }

// The remainder is by 4, not by the size of the list, so level 5 plays track 1 and the list needs
// four entries.
void SoundManager::PlayBgAudioClip(int levelIndex) { SetPlayBgAC(GameBGMInner.at(levelIndex % 4)); }

// Starts do not nest: a second one before the end would remember the temporary clip as the music
// to go back to.
void SoundManager::TemporaryBgAc(bool isStart, const Clip& curBg) {
  if (isStart) {
    isBeforeBgPlaying = bgAS->IsPlaying();
    acBefore = bgAS->clip;
    SetPlayBgAC(curBg);
  } else {
    bgAS->clip = acBefore;
    // If no music was playing at the start, this stops the source, so the temporary clip does not
    // leave the old one running.
    SetPlayBgAC(isBeforeBgPlaying);
  }
}

void SoundManager::SetPlaySpeakAC(const Clip& audioClip) {
  if (!audioClip) return;
  speakAS->Stop();
  speakAS->clip = audioClip;
  speakAS->Play();
}

void SoundManager::SetPlayPlayerSpeak(const Clip& ac) {
  if (!ac || playerSpeakAs->IsPlaying()) return;
  playerSpeakAs->clip = ac;
  playerSpeakAs->Play();
}

bool SoundManager::isCanPlayEffect(const Clip& CurAudioClip) {
  const auto [entry, isNew] = EffectAudioDic.try_emplace(CurAudioClip.Name(), CurAudioClip.Length());
  return isNew || entry->second <= 0;
}

// One draw of the game's generator a pick, as a plain random pick makes, so that the game plays on alike.
const SoundManager::Clip& SoundManager::AnyOf(const Clips& clips) {
  const auto last = std::ranges::find_if(clips, [&](const Clip& clip) {
    const auto picked = lastPicked.find(engine::SoundMix::SoundOf(clip.Name()));
    return picked != lastPicked.end() && picked->second == clip.File();
  });
  const int count = static_cast<int>(clips.size());
  int index = 0;
  if (last == clips.end() || count == 1) {
    index = engine::Random::Range(0, count);
  } else {  // any of the others, each as likely
    const int skipped = static_cast<int>(last - clips.begin());
    // Counts on from the clip after the skipped one and wraps round. With 4 clips and clip 1
    // skipped, draws of 0, 1 and 2 give 2, 3 and 0.
    index = (skipped + 1 + engine::Random::Range(0, count - 1)) % count;
  }
  const Clip& clip = clips.at(index);
  lastPicked[engine::SoundMix::SoundOf(clip.Name())] = clip.File();
  return clip;
}

void PlayUiSound(UiSound sound) {
  SoundManager& sounds = *SoundManager::self;
  sounds.SetPlayUIBtnSound(sounds.uiBtnAudioClip.at(static_cast<int>(sound)));
}

// Takes a pointer to member, so that a caller can name a clip without going through self, which
// may be null.
void PlayEffect(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager::self) SoundManager::self->SetEffectAC(SoundManager::self.Get()->*clip);
}

}  // namespace framework
