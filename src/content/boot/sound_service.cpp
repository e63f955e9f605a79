/*
 * Sets up the sound service for the whole run: the mix from its tuning file, the audio sources on
 * one object, and the clips by name. Levels are written in decibels in the file and turned into
 * plain gains here. Clips are loaded singly or as numbered takes of one sound. Other code reaches
 * them through the service's fields, and the interface sounds by their position in a list, so that
 * list's order is part of the contract.
 */
#include <fmt/format.h>

#include <cmath>

#include "content/boot/boot.h"
#include "content/effects/particles.h"
#include "engine/assets/yaml.h"
#include "engine/audio/speaker.h"
#include "framework/sound_manager.h"

namespace content {
namespace {

using engine::AudioClip;
using engine::Yaml;
using framework::SoundManager;

// Every 20 decibels are a factor of ten: 0 gives 1, -6 about 0.5 and -20 gives 0.1.
float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

engine::SoundMix ReadMix(const Yaml& table) {
  table.AllowKeys({"ceiling", "trim", "duck", "ducks", "steady", "ride", "takes", "at_once", "gains"});
  engine::SoundMix mix;
  mix.ceiling = FromDecibels(table["ceiling"].Float());
  // A ceiling of 0 decibels is a gain of 1 and already refused, so the file needs a negative
  // value; -1 gives about 0.89.
  if (mix.ceiling >= 1) table["ceiling"].Fail("the ceiling must lie under full scale");
  mix.trim = FromDecibels(table["trim"].Float());
  mix.duckGain = FromDecibels(table["duck"].Float());
  for (const auto& name : table["ducks"].List<std::string>()) mix.ducking.insert(name);
  for (const auto& name : table["steady"].List<std::string>()) mix.steady.insert(name);
  // Nested tables need a check of their own, since the one above covers only the outer keys. Their
  // values are used as written, not as decibels.
  table["ride"].AllowKeys({"from", "by", "most"});
  mix.rideFrom = table["ride"]["from"].Float();
  mix.rideBy = table["ride"]["by"].Float();
  mix.rideMost = table["ride"]["most"].Float();
  table["takes"].AllowKeys({"gain", "pitch"});
  mix.takeGain = table["takes"]["gain"].Float();
  mix.takePitch = table["takes"]["pitch"].Float();
  // The entry "others" sets the general limit, and any other name sets the limit of that sound
  // alone. No sound can therefore be called "others" here.
  for (const auto& [name, most] : table["at_once"].Entries()) {
    if (most.Int() < 1) most.Fail("a sound plays at least once at a time");
    (name == "others" ? mix.atOnce : mix.atOnceOf[name]) = most.Int();
  }
  // Unlike the ceiling, a gain may be positive: 6 decibels roughly double a sound.
  for (const auto& [name, gain] : table["gains"].Entries()) mix.gains[name] = FromDecibels(gain.Float());
  return mix;
}

AudioClip Music(std::string_view name) { return AudioClip::Load(fmt::format("music/{}.ogg", name)); }
// Has the same signature as `Music`, so that `Takes` can be given either one as its loader.
AudioClip Sound(std::string_view name) { return effects::LoadSound(name); }

// Takes are numbered from 0: "walker_death" with a count of 3 loads walker_death_0 to
// walker_death_2. The count has to match the recordings there are, as nothing here looks for them.
SoundManager::Clips Takes(std::string_view name, int count, AudioClip (*load)(std::string_view) = Sound) {
  SoundManager::Clips takes;
  for (int take = 0; take < count; ++take) takes.push_back(load(fmt::format("{}_{}", name, take)));
  return takes;
}

void SetMusicAndVoice(SoundManager& sounds) {
  sounds.ef_UI = Music("menu");
  sounds.GameBGMInner = Takes("battle", 4, Music);
  // The boss music is the last of the four battle tracks loaded above, so replacing that recording
  // changes both.
  sounds.bg_boss = Music("battle_3");
  sounds.xiaochouUpBall = Music("clown_ball");

  sounds.headShootPlayerAc = Takes("hero_head_shot", 4);
  sounds.enemyWaveUnlockAc = Takes("hero_wave", 3);
  sounds.gameStartAc = Takes("hero_start", 4);
  sounds.playerSkillAc = Takes("hero_skill", 3);
  sounds.playerHurtAc = Sound("hero_hurt");
  sounds.oilBoxDeadPlayerAc = Sound("hero_barrel_0");
}

void SetEffects(SoundManager& sounds) {
  sounds.normalEnemyDead = Takes("walker_death", 3);
  sounds.nurseEnemyDead = Takes("nurse_death", 3);
  sounds.butchEnemyDead = Takes("butcher_death", 3);
  sounds.headShootAudioClip = Takes("head_shot", 3);
  // Written out because it mixes chosen takes of several enemies, which `Takes` cannot do.
  // `ReadyBattleSounds` decodes the whole list ahead of a battle, so each addition costs memory
  // there.
  sounds.enemyBornAudioClip = {Sound("walker_groan_0"), Sound("walker_groan_1"), Sound("butcher_groan_0"),
                               Sound("spitter_groan_1")};
  sounds.playerHurtAudioClip = Sound("player_hit");
  sounds.oilBoxDeadAudioClip = Sound("explosion");
  sounds.iceSkillAudioClip = Sound("ice_freeze");
  sounds.pigHeadHitAudioClip = Sound("pig_hit");
  sounds.goodDogComeAudioClip = Sound("dog_come");
  sounds.planeflyAudioClip = Sound("plane");
  sounds.boomSkillButtonAudiClip = Sound("alarm_throw");
  sounds.boomSkillbgAudioClip = Sound("alarm_clock");
  sounds.xiaochouHeadHit = Sound("clown_head_hit");
  sounds.xiaochouHide = Sound("clown_hide");
  sounds.xiaochouBoxHit = Sound("clown_box_hit");
  sounds.xiaochouCome = Sound("clown_come");
  sounds.HitFanClip = Sound("windmill");
  sounds.enemyColideelevtric = Sound("electric_shock");
  sounds.liudanBoom = Sound("grenade_explosion");
  sounds.liudanFire = Sound("shot_17");
  sounds.liudanRefreshBullet = Sound("reload_launcher");
  sounds.laserFire = Sound("shot_16");

  sounds.dryFireClip = Sound("gun_empty");
  sounds.heroDeathClip = Sound("hero_death");
  sounds.bossWarningClip = Sound("boss_warning");
  sounds.hostageHelpClip = Sound("hostage_help");
  sounds.hostageThanksClip = Sound("hostage_thanks");
  sounds.hostageScreamClip = Sound("hostage_scream");

  sounds.ClickStartGame = Sound("ui_start_level");
  // The order must follow the values of `UiSound`, which `ReadyMenuSounds` uses as indices into
  // this list. A name inserted in the middle would shift every sound after it, so a new one needs
  // its place in both.
  for (const char* name : {"play", "button", "back", "buy", "upgrade", "win", "lose", "star", "award"}) {
    sounds.uiBtnAudioClip.push_back(Sound(fmt::format("ui_{}", name)));
  }
}

}  // namespace

void AddSoundService(engine::Object& scene) {
  // The mix is read and checked before any object is added to the scene.
  engine::Speaker::SetMix(ReadMix(Yaml::Load("tuning/sound_mix.yaml")));
  engine::Object& root = scene.AddChild("SoundManager");
  auto& sounds = root.Add<SoundManager>();
  // The loop fills the service's fields through their addresses. It has to run before the flags
  // below are set, because they are written through those same fields.
  for (auto* source :
       {&sounds.bgAS, &sounds.effectAS, &sounds.speakAS, &sounds.uiBtnAS, &sounds.playerSpeakAs}) {
    *source = root.Add<engine::AudioSource>();
  }
  sounds.bgAS->loop = true;
  sounds.bgAS->music = true;
  // Lets the music give way while the hero speaks.
  sounds.playerSpeakAs->ducksMusic = true;
  SetMusicAndVoice(sounds);
  SetEffects(sounds);
}

}  // namespace content
