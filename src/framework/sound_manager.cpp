#include "framework/sound_manager.h"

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

void SoundManager::PlayBgAudioClip(int levelIndex) { SetPlayBgAC(GameBGMInner.at(levelIndex % 4)); }

void SoundManager::TemporaryBgAc(bool isStart, const Clip& curBg) {
  if (isStart) {
    isBeforeBgPlaying = bgAS->IsPlaying();
    acBefore = bgAS->clip;
    SetPlayBgAC(curBg);
  } else {
    bgAS->clip = acBefore;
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

void PlayUiSound(UiSound sound) {
  SoundManager& sounds = *SoundManager::self;
  sounds.SetPlayUIBtnSound(sounds.uiBtnAudioClip.at(static_cast<int>(sound)));
}

void PlayEffect(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager::self) SoundManager::self->SetEffectAC(SoundManager::self.Get()->*clip);
}

}  // namespace framework
