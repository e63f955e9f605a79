/*
 * Carries the bomb from throw to blast. Enabling it saves the combat mode, puts the alarm mode in
 * its place and throws the bomb; the fuse then calls SetBoom, which strikes the enemies and ends
 * in a moment of slow motion. Both ways out of SetBoom restore the saved mode.
 */
#include "battle/props/black_hole.h"

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/props/blast.h"
#include "data/player_records.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "framework/my_tool.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "framework/time_scale.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kSlowSeconds = 0.4f;  // of game time

// A pause keeps its own time scale, so slow motion cannot set a paused game moving.
void SetTimeScaleUnlessPaused(float scale) {
  if (!framework::TimeScale::GetCurIsPause()) Time::SetScale(scale);
}

}  // namespace

void BlackHole::OnEnable() {
  oldCm = LevelManager::instance->curCombatMode;
  LevelManager::instance->SetCombatMode(CombatMode::闹铃炸弹);
  fireBall->SetActive(true);
  Vec3 angles = object().EulerAngles();
  // The bomb takes only the camera's yaw, while the impulse in Fly also follows its pitch.
  angles.y = CameraManager::instance->object().EulerAngles().y;
  object().SetEulerAngles(angles);
  Fly();
}

void BlackHole::Fly() {
  object().Get<RigidBody>()->AddImpulse(CameraManager::instance->object().Forward() * throwForce);
  framework::MyTool::SetCoroutine(
      *this, [this] { SetBoom(); }, delayBoomTm);
  SoundManager::self->SetEffectAC(SoundManager::self->boomSkillbgAudioClip);
}

void BlackHole::SetBoom() {
  if (!IsGameState(GameState::GameRun)) {  // a dud: a revive must find the enemies hunting again
    LevelManager::instance->SetCombatMode(oldCm);
    return object().Destroy();
  }
  BattleScreen::current->SetUIEffectShow();
  // Only the model goes now; the object has to live on to run the routine started below.
  fireBall->SetActive(false);
  BlastEnemies(object().Position(), attractRadius, data::GameGunType::散弹枪);
  SoundManager::self->SetEffectAC(SoundManager::self->oilBoxDeadAudioClip);
  CameraManager::instance->CameraShake(CameraShakeType::VerticalShark, shakeNowStrength, nowAttenuation,
                                       nowMinStrehgth, durtion);
  framework::ResourcePool::Instance().Spawn(boomEffectObj, object().Position());
  LevelManager::instance->SetCombatMode(oldCm);
  Start(EndInSlowMotion());
}

Routine BlackHole::EndInSlowMotion() {
  SetTimeScaleUnlessPaused(kSlowMotion);
  // At a scale of 0.2, 0.4 s of game time lasts 2 s of real time.
  co_await Seconds(kSlowSeconds);
  object().Destroy();
  SetTimeScaleUnlessPaused(1);
}

}  // namespace battle
