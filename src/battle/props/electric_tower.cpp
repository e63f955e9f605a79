/*
 * Takes the towers through one cycle of light, hold and darken. Each phase has a flag that
 * `OnUpdate` tests, and a phase that ends clears its own flag and raises the next. The lighting
 * and darkening phases share `quanIndex`, which climbs from 0 to 4 and falls back to 0. The
 * barrier's trigger does the damage, and its component also supplies the holding time.
 */
#include "battle/props/electric_tower.h"

#include "battle/flow/level_manager.h"
#include "enemies/enemy.h"
#include "engine/core/time.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

void ElectricTower::OnCreate() {
  barriertime = BarrierSeconds();
  openinterval = intervaltime;
  closeinerval = intervaltimeclose / kRingCount;
}

// Ignored while the rings go dark, because lighting and darkening would pull `quanIndex` in
// opposite directions.
void ElectricTower::SetElectircActive() {
  if (!IsCloseTower) IsopenTower = true;
}

void ElectricTower::OnUpdate() {
  if (IsopenTower) LightRings();
  if (IsCloseTower) DarkenRings();
  if (IsOpenTrap) HoldBarrier();
}

void ElectricTower::LightRings() {
  openinterval -= Time::Delta();
  if (openinterval < 0 && quanIndex < kRingCount) {
    openinterval = intervaltime;
    ShowRing(quanIndex++, true);
  }
  if (quanIndex < kRingCount) return;
  IsopenTower = false;
  IsOpenTrap = true;
  ShowLive(true);
  // Clears the mark that `StrikeWithTrap` leaves, so that enemies struck in an earlier use can be
  // struck again.
  for (const auto& enemy : LevelManager::instance->LevelEnemys) {
    if (enemy) enemy->ISReceivePropDamage = false;
  }
}

void ElectricTower::DarkenRings() {
  closeinerval -= Time::Delta();
  if (closeinerval < 0) {
    // With 10 seconds and 4 rings, one goes out every 2.5 seconds.
    closeinerval = intervaltimeclose / kRingCount;
    // Lowered before use: a count of 4 means that ring 3 is the last one lit.
    ShowRing(--quanIndex, false);
  }
  if (quanIndex > 0) return;
  IsCloseTower = false;
  ShowLive(false);
}

void ElectricTower::HoldBarrier() {
  const bool stands = barriertime > 0;
  ElectBarrier->SetActive(stands);
  if (stands) {
    barriertime -= Time::Delta();
    return;
  }
  // Refilled now, since the next use counts down from here.
  barriertime = BarrierSeconds();
  IsOpenTrap = false;
  IsCloseTower = true;
}

void ElectricTower::ShowRing(int ring, bool isLit) {
  leftTower.at(ring)->SetActive(isLit);
  rightTower.at(ring)->SetActive(isLit);
}

void ElectricTower::ShowLive(bool isLive) {
  for (const Part& glow : {towerleft, towerRight}) glow->SetActive(isLive);
  for (const Part& lamp : {LeftTowerGreenPoint, RightTowerGreenPoint}) lamp->SetActive(!isLive);
}

float ElectricTower::BarrierSeconds() const { return ElectBarrier->Get<ElectricDamage>()->TowerTimes; }

void ElectricDamage::OnTriggerEnter(Collider& other) {
  enemies::Enemy* enemy = UnstruckEnemy(other);
  if (!enemy) return;
  SoundManager::self->SetEffectAC(SoundManager::self->enemyColideelevtric);
  StrikeWithTrap(*enemy, PropType::电塔, TowerDamage);
}

}  // namespace battle
