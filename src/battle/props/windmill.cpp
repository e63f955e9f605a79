/*
 * Takes the windmill from ready through full speed and running down to cooling, then back to
 * ready. `IsOpenTrap` stays set until the blades stop, so they still cut while they slow. A
 * delayed callback starts the slowing, and `OnUpdate` does the rest.
 */
#include "battle/props/windmill.h"

#include "enemies/enemy.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/my_tool.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

constexpr float kBraking = 0.05f;  // degrees a step, lost each step

void Windmill::SetRotate() {
  // Refuses a shot during the whole cycle, so a second callback cannot be queued.
  if (IsCdIng || IsOpenTrap) return;
  SoundManager::self->SetEffectAC(SoundManager::self->HitFanClip);
  SetBladesCutting(true);
  ShowReady(false);
  framework::MyTool::SetCoroutine(
      *this, [this] { isStopRotate = true; }, time - 1);
}

void Windmill::OnUpdate() {
  if (isStopRotate) RunDown();
  if (IsOpenTrap) Shanye->Rotate({0, _rotateAngle, 0});
  if (IsCdIng) Cool();
}

void Windmill::RunDown() {
  // Speed is negative and climbs towards zero: from -20 in steps of 0.05 it takes about 400
  // updates, whatever their length.
  _rotateAngle += kBraking;
  if (_rotateAngle < 0) return;
  // Back to full speed for the next use; the blades are already off, so they do not turn with it.
  _rotateAngle = kFullSpeed;
  isStopRotate = false;
  IsCdIng = true;
  SetBladesCutting(false);
}

void Windmill::Cool() {
  _WindCD -= Time::Delta();
  if (_WindCD > 0) return;
  _WindCD = WindCD;
  IsCdIng = false;
  ShowReady(true);
}

void Windmill::SetBladesCutting(bool isCutting) {
  IsOpenTrap = isCutting;
  Shanye->ForEach<CapsuleCollider>([isCutting](Collider& blade) { blade.SetEnabled(isCutting); });
}

void Windmill::ShowReady(bool isReady) {
  matergreen->SetActive(isReady);
  materRed->SetActive(!isReady);
}

void Fengchedao::OnTriggerEnter(Collider& other) {
  enemies::Enemy* enemy = UnstruckEnemy(other);
  // A frozen enemy is passed over without being marked, so a later touch can still strike him.
  if (enemy && !enemy->isBeForzen) StrikeWithTrap(*enemy, PropType::风车, fengche->WindDamage);
}

}  // namespace battle
