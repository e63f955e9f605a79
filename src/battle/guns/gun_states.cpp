/*
 * Turns the progress of a gun's animation into game events: sounds, shots, refills and the request
 * for the next state. The base class finds the controller when a state is entered, then passes
 * each frame to the state's own Update and, once the clip has played through, to EndOfClip. The
 * endings call back into PlayerGun, through SetAnimation for the next clip or, when a gun has been
 * put away, through SwitchGun.
 */
#include "battle/guns/gun_states.h"

#include <utility>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/guns/bullet_creat.h"
#include "battle/guns/grenade.h"
#include "battle/guns/player_gun.h"
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

namespace {

constexpr float kUnzoomAt = 0.4f;  // of the last round's clip
constexpr float kScopedView = 10;  // degrees; within it a rifle's recoil is finer
constexpr int kAimOpen = 1, kAimClosing = 2, kAimOpening = 3;

void PlayEffect(const AudioClip& clip) {
  if (clip) SoundManager::self->SetEffectAC(clip);
}

void Recoil(data::GameGunType kind) {
  using enum data::GameGunType;
  if (kind != 步枪 && kind != 散弹枪 && kind != 榴弹枪) return;
  CameraManager& rig = *CameraManager::instance;
  const bool isScoped = kind == 步枪 && rig.mainCameraTf->fieldOfView <= kScopedView;
  rig.PlayRecoil(isScoped ? "KaiJingGunShoot" : "GunShoot");
}

}  // namespace

void GunStateBehaviour::OnEnter(StateMachine& machine, const StateInfo&) {
  curGun = machine.object().GetInParents<PlayerGun>();
  if (curGun->curGunProperty) Begin(*curGun->curGunProperty);
}

void GunStateBehaviour::OnUpdate(StateMachine&, const StateInfo& state) {
  const Ref<GunProperty> gun = curGun->curGunProperty;
  if (!gun) return;
  Update(*gun, state);
  if (state.PlayedThrough()) EndOfClip(*gun);
}

void AnimatorGunShowIdle::Begin(GunProperty& gun) {
  automaticChargeTm = Time::Now();
  // With addInterValTm 2 and addSpeedTm 0.5, entering at 10 s gives the first refill just after 12
  // s, then one about every 0.5 s.
  startChargeTm = Time::Now() + gun.addInterValTm;
  // A reload is accepted only while the requested state is Idle, so an empty magazine is dealt
  // with on arrival here.
  curGun->CheckIsRefreshBullet();
}

void AnimatorGunShowIdle::Update(GunProperty& gun, const StateInfo&) {
  const double now = Time::Now();
  if (!gun.isAutomaticCharge || now <= startChargeTm || now - automaticChargeTm < gun.addSpeedTm) return;
  curGun->SetBulletNum(false, gun.automaticAdd);
  automaticChargeTm = now;
}

void AnimatorGunShowPre::Begin(GunProperty& gun) {
  PlayEffect(gun.pullGunAudioClip);
  gun.gunTf->SetActive(true);
}

void AnimatorGunShowPre::EndOfClip(GunProperty& gun) {
  curGun->SetAnimation(gun.isHaveShowReady ? GunState::ShootReady : GunState::Idle);
}

void AnimatorGunShowOver::Begin(GunProperty& gun) { PlayEffect(gun.hideGunAudioClip); }

void AnimatorGunShowOver::EndOfClip(GunProperty& gun) {
  gun.object().SetActive(false);
  curGun->SwitchGun(true);
}

void AnimatorGunShowRefreshBullet::Begin(GunProperty& gun) { PlayEffect(gun.refreshBulletAudioClip); }

void AnimatorGunShowRefreshBullet::EndOfClip(GunProperty& gun) {
  // A gun that may shoot while reloading takes one round per clip: with 4 of 6 in, the count
  // becomes 5, one round is added and the clip replays; the next end reaches 6 and fills up. Other
  // guns have a bulletReloadNum of 1 and fill in one clip.
  if (++curGun->curBulletReloadNum < gun.bulletReloadNum) {
    curGun->SetBulletNum(false, 1);
    // Played directly, since SetAnimation refuses a reload while one is already under way.
    gun.gunAnimator->Play(NameOf(GunState::RefreshBullet));
  } else {
    curGun->SetBulletNum(true, 0);
    curGun->SetAnimation(gun.isHaveShootReady ? GunState::ShootReady : GunState::Idle);
  }
}

void AnimatorGunShowShootReady::Begin(GunProperty& gun) { PlayEffect(gun.shootReadyAudioClip); }
void AnimatorGunShowShootReady::EndOfClip(GunProperty&) { curGun->SetAnimation(GunState::Idle); }

void AnimatorGunShowShoot::Begin(GunProperty& gun) {
  if (gun.shootSkill) Fire(*gun.shootSkill);
  curGun->curFireIntervalTm = gun.fireInterValTm;
  if (gun.shootAudioClip) SoundManager::self->SetPlaySpeakAC(gun.shootAudioClip);
  Recoil(gun.curGuntype);
}

void AnimatorGunShowShoot::Update(GunProperty&, const StateInfo& state) {
  // Tested ahead of the early return below, so it also applies on the clip's last frame.
  if (state.normalizedTime >= kUnzoomAt && curGun->curBulletNum <= 0)
    CameraManager::instance->LeaveRifleScope();

  const Ref<BattleScreen> screen = BattleScreen::current;
  if (!screen || state.PlayedThrough() || curGun->curGunStateType != GunState::Shoot) return;
  isClic = true;
  const bool isGradual = data::PlayerState()._savePlayers.haveGuns.at(screen->gunI).isShowAimpoint;
  screen->ShowAimPoint(isGradual ? kAimOpening : kAimOpen);
}

void AnimatorGunShowShoot::EndOfClip(GunProperty&) {
  curGun->SetAnimation(GunState::Idle);
  // The flag makes the cross-hair close once, and only after Update has opened it.
  if (std::exchange(isClic, false) && BattleScreen::current) BattleScreen::current->ShowAimPoint(kAimClosing);
}

void AnimatorGunShowShoot::Fire(BulletCreat& emitter) { emitter.SetInit(); }

void AnimationLiudanGunShowShoot::Fire(BulletCreat& emitter) {
  emitter.object().Get<LiudanBulletCreat>()->CreatBullet();
}

}  // namespace battle
