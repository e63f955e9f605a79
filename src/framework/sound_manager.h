// The audio service: five sources with a role each, the game's clip tables and the master volume.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace framework {

// Indices of `SoundManager::uiBtnAudioClip`.
enum class UiSound { kPlay, kButton, kBack, kBuy, kUpgrade, kWin, kLost, kStar, kAward };

class SoundManager : public engine::Component {
 public:
  using Clip = engine::AudioClip;
  using Clips = std::vector<Clip>;  // callers pick one at random

  static constexpr const char* kVolumeKey = "voiceCurSlider";
  static inline engine::Ref<SoundManager> self;

  engine::Ref<engine::AudioSource> bgAS, effectAS, speakAS, uiBtnAS, playerSpeakAs;
  float soundvoice = 1;  // the volume of all sources but `uiBtnAS`

  // Music
  Clip ef_UI, bg_boss, xiaochouUpBall;
  Clips GameBGMInner;

  // The player's voice
  Clips headShootPlayerAc, enemyWaveUnlockAc, gameStartAc, playerSkillAc;
  Clip playerHurtAc, oilBoxDeadPlayerAc;

  // Effects. "xiaochou" is a clown, "liudan" a grenade.
  Clips normalEnemyDead, nurseEnemyDead, butchEnemyDead, headShootAudioClip, enemyBornAudioClip;
  Clip playerHurtAudioClip, oilBoxDeadAudioClip, iceSkillAudioClip, pigHeadHitAudioClip, goodDogComeAudioClip;
  Clip planeflyAudioClip, boomSkillButtonAudiClip, boomSkillbgAudioClip, HitFanClip, enemyColideelevtric;
  Clip xiaochouHeadHit, xiaochouHide, xiaochouBoxHit, xiaochouCome;
  Clip liudanBoom, liudanFire, liudanRefreshBullet, laserFire;

  // Moments that the tables above leave silent (effects)
  Clip dryFireClip, heroDeathClip, bossWarningClip, hostageHelpClip, hostageThanksClip, hostageScreamClip;

  // Screens
  Clip ClickStartGame;
  Clips uiBtnAudioClip;

  void SetAllSoundVoice();
  void SetBgAudioVolume(float volume) { bgAS->SetVolume(volume); }
  void SetEffectAudioVolume(float volume) { effectAS->SetVolume(volume); }
  void SetSpeakAudioVolume(float volume) { speakAS->SetVolume(volume); }
  void SetPlayerSpeakAudioVolume(float volume) { playerSpeakAs->SetVolume(volume); }

  void SetPlayBgAC(const Clip& audioClip);
  void SetPlayBgAC(bool isPlay);
  void PlayBgAudioClip(int levelIndex);  // levels take the battle tracks in turn

  // Plays `curBg` in place of the music, or goes back to the music that it replaced.
  void TemporaryBgAc(bool isStart, const Clip& curBg = {});

  void SetEffectAC(const Clip& audioClip) { effectAS->PlayOneShot(audioClip); }
  void SetPlayUIBtnSound(const Clip& audioClip) { uiBtnAS->PlayOneShot(audioClip); }
  void SetPlaySpeakAC(const Clip& audioClip);  // cuts the previous line
  void SetStopSpeakAC() { speakAS->Stop(); }
  void SetPlayPlayerSpeak(const Clip& ac);  // dropped while he is still talking

  bool isCanPlayEffect(const Clip& CurAudioClip);

  // One of `clips` at random, but not the one of its sound last picked while there are others: a hit or a
  // cry heard often never plays the same take twice running, whichever enemy's list it came from.
  const Clip& AnyOf(const Clips& clips);

 private:
  void OnCreate() override;

  std::map<std::string, float> EffectAudioDic;
  bool isBeforeBgPlaying = false;
  Clip acBefore;
  std::map<std::string, std::string> lastPicked;  // by sound ("hit_flesh"), the file last picked
};

void PlayUiSound(UiSound sound);
void PlayEffect(
    SoundManager::Clip SoundManager::*clip);  // one of the service's effects; none before it is up

}  // namespace framework
