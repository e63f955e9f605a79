/*
 * Carries a hit on an ordinary enemy from damage to reaction or death, and leaves the details to
 * virtual steps of each kind. Deaths by the electric gun or by a trap shake first, and a coroutine
 * finishes them later. A chain hit marks its victim and calls the next enemy's ReceiveAttack after
 * a delay, so the chain travels by the same path as a shot. Trap damage has a path of its own.
 */
#include "enemies/common_enemy.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "data/player_records.h"
#include "enemies/helpers.h"
#include "enemies/uv_chain_lightning.h"
#include "engine/core/random.h"

namespace enemies {

using namespace battle;
using namespace engine;
using data::GameGunType;

namespace {

// Variants 0 to 3 drop where they stand, 4 to 6 are thrown back.
constexpr struct {
  GameGunType gun;
  int first, last;
} kDeaths[] = {{GameGunType::普通手枪, 0, 3},
               {GameGunType::机关枪, 0, 6},
               {GameGunType::步枪, 4, 6},
               {GameGunType::散弹枪, 4, 6}};

}  // namespace

void CommonEnemy::OnUpdate() {
  // Runs ahead of the checks below, so the blood goes on even while the enemy is locked.
  if (IsPlayPropHurt) UpdateSpurts();
  if (level < 0 || isLocked || !IsGameState(GameState::GameRun)) return;
  animaInfo = animator->CurrentState();
  UpdateInterruptTM();
  Act();
}

bool CommonEnemy::IsElectric(const AttackParam& ap) { return ap.gunType == GameGunType::电枪; }

void CommonEnemy::ReceiveAttack(AttackParam& ap) {
  if (IsreceiveGunSkillElec) SpreadChain(ap);  // a chain runs on through the dead too
  if (isDead || (isInvincible && !ap.isSpecialDead)) return;

  if (!isWillDead) {
    if (TakeDamage(ap)) {
      // From here on, later hits skip the damage and the death and reach only ShowWound, so a
      // shaking enemy is not killed twice.
      MarkToDie();
      Kill(ap);
    } else {
      ReactToHit(ap);
    }
    BattleScreen::current->SetCrossPointActive(true);
  }
  ShowWound(ap);
}

bool CommonEnemy::TakeDamage(AttackParam& ap) {
  ReduceHp(ap);
  return curHp <= 0 || IsLockTarget();
}

void CommonEnemy::Kill(const AttackParam& ap) {
  if (!IsElectric(ap)) return SetDeadType(ap);
  Electrify();
  Start(ShakeBeforeDead(LaserDamageShaketime, ap));
}

void CommonEnemy::SetDeadType(const AttackParam& ap) {
  if (isBeForzen) return Shatter(ap);
  ChooseDeath(ap);
  ChangerEnemyState(EnemyState::死亡);
}

// The upper bound of the draw is exclusive, hence the added one: the machine gun draws from 0 up
// to 7 and gets 0 to 6. A gun that is not in the table leaves curDeadI as it was.
void CommonEnemy::ChooseDeath(const AttackParam& ap) {
  for (const auto& [gun, first, last] : kDeaths) {
    if (gun == ap.gunType) curDeadI = Random::Range(first, last + 1);
  }
}

// ---- Electricity

void CommonEnemy::Electrify() {
  SpawnEffect(electricPrefab, DianliuFa->Position());
  ChangerEnemyState(EnemyState::抖动);
}

// The hit is taken by value because the coroutine outlives the caller's copy.
Routine CommonEnemy::ShakeBeforeDead(float cd, AttackParam ap) {
  co_await Seconds(cd);
  EndElectricDeath(ap);
}

// Raises the damage in the caller's own hit, so the rest of ReceiveAttack deals the killing blow.
// The chain takes the first unmarked enemy within the radius in list order, not the nearest. With
// a limit of 3 and an empty list, the first and second victims pass it on and the third ends it.
void CommonEnemy::SpreadChain(AttackParam& ap) {
  ap.damage = kKillingDamage;
  ap.enemySite = EnemySite::Body;
  SpawnEffect(electricPrefab, DianliuFa->Position());

  BattleScreen& screen = *BattleScreen::current;
  if (!std::exchange(IsAddElectricSkill, true)) screen.ElectricEnemys.push_back(this);
  if (std::ssize(screen.ElectricEnemys) >= screen.ElectricGunInfectMaxNum) return;

  const auto& enemies = LevelManager::instance->LevelEnemys;
  const auto next = std::ranges::find_if(enemies, [&](const Ref<Enemy>& other) {
    return other && !other->IsAddElectricSkill &&
           Distance(other->Position(), Position()) <= screen.ElectricGunDamageRadius;
  });
  if (next != enemies.end()) Start(ShakeEnemyElectric(*next, ap));
}

Routine CommonEnemy::ShakeEnemyElectric(Ref<Enemy> next, AttackParam ap) {
  co_await Seconds(InteractIntervaltimes);
  // The next enemy may have gone during the wait.
  if (!next) co_return;
  if (InteractElectric) {
    Show(InteractElectric);
    InteractElectric->Get<UVChainLightning>()->target = next->DianliuFa;
  }
  // Must be set before the call, since ReceiveAttack spreads the chain only from enemies that
  // carry it.
  next->IsreceiveGunSkillElec = true;
  ap.hitPoint = next->DianliuFa->Position();
  next->ReceiveAttack(ap);
}

// ---- Traps

void CommonEnemy::ReceivePropAttack(PropAttackParam& pap) {
  if (isDead || isInvincible || pap._propType == PropType::kNull) return;
  const bool isTower = pap._propType == PropType::电塔;
  // Health stops at zero, so damage of 50 against 30 left gives 0.
  curHp = std::max(curHp - pap._damage, 0.f);
  if (isTower) SpawnEffect(electricPrefab, DianliuFa->Position());
  if (curHp > 0) return SurviveTrap(pap._propType);

  if (!isTower) SpawnEffect(BloodPrefab, DianliuFa->Position());
  ChangerEnemyState(EnemyState::抖动);
  Start(propKillenemy());
}

void CommonEnemy::SurviveTrap(PropType trap) {
  ChangerEnemyState(EnemyState::抖动);
  // A further windmill hit while the blood runs does not lengthen it; the two seconds are refilled
  // only when they end.
  if (trap == PropType::风车) IsPlayPropHurt = true;
}

Routine CommonEnemy::propKillenemy() {
  co_await Seconds(LaserDamageShaketime);
  EndTrapDeath();
}

void CommonEnemy::UpdateSpurts() {
  propShake -= Time::Delta();
  if (propShake <= 0) {
    propShake = kSpurtSeconds;
    IsPlayPropHurt = false;
    return;
  }
  PropShakeIntervalTime -= Time::Delta();
  // With a spurt interval of zero the timer alone would let blood spawn on each frame of a pause,
  // when no time passes.
  if (PropShakeIntervalTime > 0 || Time::Delta() == 0) return;
  PropShakeIntervalTime = spurtInterval;
  const Vec3 offset{Random::Range(-0.5f, 0.5f), 1, Random::Range(-0.3f, 0.3f)};
  // The rotation turns the random offset into the enemy's own axes, so the spread follows the way
  // it faces.
  SpawnEffect(BloodPrefab, DianliuFa->Position() + object().Rotation() * offset);
}

}  // namespace enemies
