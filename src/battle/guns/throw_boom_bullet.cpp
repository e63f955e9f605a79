/*
 * Plays one throw from being shown to being hidden. OnEnable protects the player and clears the
 * flags, OnUpdate releases the ice or the bomb at fixed shares of the clip, and SetOver ends the
 * protection, hides the hand and asks the gun controller for the last ordinary gun.
 */
#include "battle/guns/throw_boom_bullet.h"

#include <utility>

#include "battle/battle_screen.h"
#include "battle/flow/player.h"
#include "battle/guns/player_gun.h"
#include "framework/sound_manager.h"

namespace battle {

using framework::SoundManager;

namespace {

// Shares of the clip.
constexpr float kIceBurstsAt = 0.7f;
constexpr float kBombSoundsAt = 0.5f;
constexpr float kBombLeavesAt = 0.81f;

}  // namespace

void ThrowBoomBullet::OnEnable() {
  Player::instance->isInvincible = true;
  isCreatbullet = isPlayBtnAudioClip = false;
  boomBulletTf->SetActive(true);
  curAnimator->Play(StateName());
}

void ThrowBoomBullet::OnUpdate() {
  const engine::StateInfo state = curAnimator->CurrentState();
  if (!state.IsName(StateName())) return;
  const auto once = [&](float moment, bool& isDone) {
    // A frame can step over the moment, so it is met late rather than missed: 0.79 then 0.84
    // releases the bomb at 0.84. The flag is set only once the moment has come.
    return state.normalizedTime >= moment && !std::exchange(isDone, true);
  };

  if (isIceCreat) {
    if (once(kIceBurstsAt, isCreatbullet)) SetFrozenEnemy();
  } else {
    if (once(kBombSoundsAt, isPlayBtnAudioClip)) {
      SoundManager::self->SetEffectAC(SoundManager::self->boomSkillButtonAudiClip);
    }
    if (once(kBombLeavesAt, isCreatbullet)) {
      boomBulletTf->SetActive(false);
      SetCreatBoomBullet();
    }
  }
  // Last, so that a frame which jumps to the clip's end still releases first.
  if (state.PlayedThrough()) SetOver();
}

void ThrowBoomBullet::SetCreatBoomBullet() { BattleScreen::current->SetfireBallSkill(); }
void ThrowBoomBullet::SetFrozenEnemy() { BattleScreen::current->SetIceSkill(); }

void ThrowBoomBullet::SetOver() {
  Player::instance->isInvincible = false;
  object().SetActive(false);
  PlayerGun& gun = GunController();
  gun.StartSwitch(gun.oldGunI, false, true);
}

}  // namespace battle
