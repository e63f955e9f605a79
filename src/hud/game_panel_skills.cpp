// The in-battle screen's skill button: each kind of gun has one skill.
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "hud/game_panel.h"
#include "hud/held_gun.h"
#include "hud/skill_slider.h"
#include "rewards/tasks/task_manager.h"

namespace hud {

using namespace battle;
using namespace engine;
using data::GameGunType;
using framework::SoundManager;

namespace {

constexpr float kTwinPistolSeconds = 13;
constexpr float kFrozenSeconds = 7;

struct Skill {
  float restSeconds;  // until the gauge fills again
  int picture;        // in `skillSprit`
};

// By `GameGunType`. The launcher has the shotgun's skill.
constexpr Skill kSkills[] = {{15, 1}, {12, 3}, {12, 0}, {12, 2}, {5, 4}, {12, 0}};

const Skill& SkillOf(GameGunType kind) { return kSkills[static_cast<int>(kind)]; }

void TakeSkillGun(int gunId) { GunController().StartSwitch(gunId, true, true); }

}  // namespace

void GamePanel::OnClickSetSkill() {
  // A hint can lock the skill, and the gun is null during a throw. Leaving here keeps the gauge
  // full and counts no task.
  if (!isCanClickSkill || !SkillSlider::instance->IsFull() || !HeldGun()) return;
  rewards::CountTask(rewards::TaskAwrdType::UseSkillNum);

  SoundManager::self->SetPlayPlayerSpeak(Random::Pick(SoundManager::self->playerSkillAc));
  // Only when a hint was up: its locks on firing, reloading, the skill and pausing all come off
  // together.
  if (EndHint()) isCanClickFight = isCanClickReSetBullte = isCanClickSkill = isCanStop = true;
  // Taken before UseSkill, which may put another gun in the hand.
  const GameGunType kind = HeldGun()->curGuntype;
  SkillSlider::instance->SetInit(SkillOf(kind).restSeconds);
  UseSkill(kind);
}

void GamePanel::UseSkill(GameGunType kind) {
  switch (kind) {
    case GameGunType::普通手枪:
      Start(PistolSkill());
      break;
    case GameGunType::步枪:
      SetLockHeadSkill();
      break;
    case GameGunType::散弹枪:
    case GameGunType::榴弹枪:
      TakeSkillGun(PlayerGun::kBombThrow);
      break;
    case GameGunType::机关枪:
      SoundManager::self->SetEffectAC(SoundManager::self->iceSkillAudioClip);
      TakeSkillGun(PlayerGun::kIceThrow);
      break;
    case GameGunType::电枪:
      // The extra round and the flag are in place before the shot is asked for.
      ++GunController().curBulletNum;
      IsOpenElectricGunSkill = true;
      CameraManager::instance->SetFireBullet();
      break;
  }
}

// While isClick is false RefreshBullet does nothing, so the reload button is dead for the 13
// seconds. Guns 0 and 1 map to kFirstTwin and the id after it.
Routine GamePanel::PistolSkill() {
  data::PlayerState().isClick = false;
  if (const int id = HeldGun()->gunData.id; id == 0 || id == 1) TakeSkillGun(PlayerGun::kFirstTwin + id);
  co_await Seconds(kTwinPistolSeconds);
  // The level's scene may be gone after the wait, and then there is no gun to switch back. The
  // flag below is restored in either case, or reloading would stay blocked.
  if (CameraManager::instance) GunController().StartSwitch(GunController().oldGunI, true, false);
  data::PlayerState().isClick = true;
}

void GamePanel::SetLockHeadSkill() {
  SetUIEffectShow(*flashEffect);
  LevelManager::instance->LockAllEnemy();
}

void GamePanel::SetfireBallSkill() {
  const Object& rig = CameraManager::instance->object();
  framework::ResourcePool::Instance().Spawn(GameManager::instance->fireBallEffect, rig.Position(),
                                            rig.Rotation());
}

// The freeze itself, for 7 seconds; UseSkill only puts the throw in the player's hand.
void GamePanel::SetIceSkill() {
  SetUIEffectShow(*iceEffect);
  LevelManager::instance->ForzenAllEnemy(kFrozenSeconds);
}

// The picture follows the held gun on any level, but the button is switched on only where skills
// exist: not on the two level kinds tested, nor in chapter 0. Nothing here switches it off.
void GamePanel::ChangeSkillImage() {
  if (!HeldGun()) return;
  skillImg->sprite = skillSprit[SkillOf(HeldGun()->curGuntype).picture];
  const bool hasNoSkills = IsLevelKind(ChapterType::飞机关卡) || IsLevelKind(ChapterType::狙击关卡) ||
                           data::PlayerState().curSelectChapterI == 0;
  if (!hasNoSkills) skill->SetActive(true);
}

void GamePanel::EmptySkillGauge() {
  if (SkillSlider::instance) SkillSlider::instance->skillSliderImg->fillAmount = 0;
}

// Adds to what the slider has still to take in and leaves the drawn gauge alone. Without a slider
// the kill is not kept for later.
void GamePanel::AddKillEnemyFury(float kills) {
  if (SkillSlider::instance) SkillSlider::instance->addKillEnemyFuryPath += kills;
}

}  // namespace hud
