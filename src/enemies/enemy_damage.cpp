// What hits and the player's skills do to an enemy.
#include "battle/battle_screen.h"
#include "battle/flow/enemy_head_lock.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/scenery/skinned_mesh_combine.h"
#include "data/player_records.h"
#include "enemies/effects/enemy_voice.h"
#include "enemies/effects/hit_flinch.h"
#include "enemies/effects/severable.h"
#include "enemies/enemy.h"
#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "framework/pools/pool.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using framework::SoundManager;

namespace {

constexpr int kPigHeadHurt = 7;

}  // namespace

// A bite or a blast names no point.
Vec3 Enemy::WoundPoint(const AttackParam& ap) const {
  return ap.hitPoint == kZero ? DianliuFa->Position() : ap.hitPoint;
}

// `isWillDead` decides here whether the hit counts as a kill, so the damage must have been dealt
// before this runs. A helmet hit gets its sound and flinch but no blood, and once the head has
// come off in death, further hits are ignored.
void Enemy::ReceiveAttack(AttackParam& ap) {
  if (isShowHeadDead) return;
  const Vec3 wound = WoundPoint(ap);
  if (auto* voice = object().Get<EnemyVoice>()) voice->Hit(ap.enemySite);
  if (auto* flinch = object().GetInChildren<HitFlinch>()) flinch->Hit(wound);
  if (ap.enemySite == EnemySite::Helmet) return;

  if (ap.enemySite == EnemySite::Head) {
    SpawnEffect(GameManager::instance->headbloodEffect, wound, object().Rotation());
    if (isWillDead) ShowHeadKill();
    return;
  }
  const bool isBlast = ap.gunType == data::GameGunType::榴弹枪;
  SpawnEffect(isBlast ? bloodBurstPrefab : BloodPrefab, wound, object().Rotation());
  // Several pellets can strike a dying enemy in one blast. The exchange lets only the first of
  // them report the kill.
  if (isWillDead && std::exchange(isShowNomoreDead, false)) {
    BattleScreen::current->ShowScoreAndHead(false, oneShowHeadKill);
  }
}

// The head comes off whenever a dying enemy is hit there, but a kill that a body pellet of the same blast
// has counted already is not counted again: the kills shown never exceed the enemies.
void Enemy::ShowHeadKill() {
  RemovePart(enemyHead);
  Show(bloodDrop);
  for (const Part& part : {pigHeadTf, headAccessories, redEyeTf}) Hide(part);

  SoundManager& sounds = *SoundManager::self;
  PlayAny(sounds.headShootAudioClip);
  if (CoinToss()) sounds.SetPlayPlayerSpeak(Random::Pick(sounds.headShootPlayerAc));

  isShowHeadDead = true;
  // The head is already off by now, and only the score is skipped when a body hit has reported
  // this kill.
  if (!std::exchange(isShowNomoreDead, false)) return;
  BattleScreen::current->SetCreatHurtMess(headPoint->Position(), *headPoint);
  BattleScreen::current->ShowScoreAndHead(true, oneShowHeadKill);
}

void Enemy::RemovePart(const Part& part) {
  if (!part) return;
  const auto* severable = part->Get<Severable>();
  // The loose copy must be thrown before the part is destroyed, as `Severable` sits on that part.
  // A part that is not visible throws nothing.
  if (severable && part->IsActiveInScene()) severable->Fling(-object().Forward());

  auto* combiner = object().Get<SkinnedMeshCombine>();
  if (!combiner) return Hide(part);
  // The part has to be gone at once, because `Combine` runs next and is to build the body's mesh
  // without it.
  part->DestroyNow();
  combiner->Combine();
}

void Enemy::HideBody() { animator->object().SetActive(false); }

// A shield lets only the `shieldDamage` share through and soaks up the rest. With damage 10 and a
// share of 0.3, health loses 3 and the shield 7. If the shield had only 5 left, it ends at -2, and
// that shortfall is passed on, so health loses 5 and the shield is set to 0.
void Enemy::ReduceHp(const AttackParam& ap) {
  float lost = ap.damage;
  if (curShieldNum > 0) {
    lost = ap.shieldDamage * ap.damage;
    curShieldNum -= ap.damage - lost;
    if (curShieldNum <= 0) lost -= std::exchange(curShieldNum, 0);
  }
  curHp -= lost;
  // A frozen enemy still loses health, but its arms and legs take no damage of their own from
  // hits.
  if (!isBeForzen) ReduceSiteHp(ap.enemySite, lost);
}

bool Enemy::SurvivesHit(const AttackParam& ap) {
  ReduceHp(ap);
  if (curHp > 0) return true;
  // Marked before the death type is set, since a type that leads straight to removal makes
  // `IsLastKill` look at `isWillDead`, and this enemy must no longer count as alive there.
  MarkToDie();
  SetDeadType(ap);
  return false;
}

void Enemy::ReduceSiteHp(EnemySite site, float reduce) {
  if (site == EnemySite::LeftArm) leftArmHp -= reduce;
  if (site == EnemySite::RightArm) rightArmHp -= reduce;
  if (site == EnemySite::LeftLeg) leftLegHp -= reduce;
  if (site == EnemySite::RightLeg) rightLegHp -= reduce;
}

bool Enemy::IsElectricEnemyContainsThis(const Object& obj) {
  // The list can hold references that have become null, so each is tested before its object's
  // address is compared.
  return std::ranges::any_of(BattleScreen::current->ElectricEnemys,
                             [&obj](const Ref<Enemy>& enemy) { return enemy && &enemy->object() == &obj; });
}

void Enemy::LeaveElectricChain() {
  if (BattleScreen::current) std::erase(BattleScreen::current->ElectricEnemys, Ref(this));
}

bool Enemy::IsLockTarget() const { return LevelManager::instance->curLockedEnemy.Get() == this; }

void Enemy::SetBeLock(bool isLock) {
  isLocked = isLock;
  // The marker is taken from a pool, so the reference is cleared as it is hidden. A second unlock,
  // such as the one in `SetDead`, then cannot hide a marker that may be serving another enemy.
  if (!isLock) Hide(std::exchange(lockIma, nullptr));
}

void Enemy::SetLockIma() {
  const GameManager& game = *GameManager::instance;
  lockIma = game.UIPool->SetSpawn(game.enemyLockedIma, headPoint->Position(), kNoRotation, nullptr);
  lockIma->Get<EnemyHeadLock>()->WorldBiontTF = headPoint;
}

// Freezing and thawing share this path. The old gas is hidden in both cases, so freezing an enemy
// that is already frozen does not leave two clouds.
void Enemy::ForzenEnemy(bool isForzen, float forzeTm, float hpReducePer) {
  isBeForzen = isForzen;
  for (const Part& shell : iceBodys) Show(shell, isForzen);
  Hide(std::exchange(iceGas, nullptr));
  if (!isForzen) return;

  SetInterrupt(forzeTm, true);
  // Each freeze takes a share of what is left: with 0.2, health of 100 falls to 80 and then to 64.
  // A share below 1 therefore never kills by itself.
  for (float* health : {&curHp, &leftArmHp, &rightArmHp, &leftLegHp, &rightLegHp}) *health *= 1 - hpReducePer;
  iceGas = SpawnEffect(iceGasPrefab, Position());
}

void Enemy::SetInterrupt(float interruptTm, bool isStart) {
  animator->SetEnabled(!isStart);
  if (!isStart) return;
  // A new stop replaces the running one and does not add to it: 3 seconds begun 2 seconds into an
  // earlier stop end 3 seconds from now.
  curInterruptTm = Time::Now();
  InterruptTime = interruptTm;
}

// Once the stop is over, every call switches the animator on again. Code that wants it to stay off
// has to go through `SetInterrupt`, or the next step undoes it.
void Enemy::UpdateInterruptTM() {
  if (Time::Now() <= curInterruptTm + InterruptTime) return;
  SetInterrupt(0, false);
  if (isBeForzen) ForzenEnemy(false, 0, 0);
}

void Enemy::SetEnemyPigHead(float tm) {
  // The time is only tested for its sign: above zero puts the pig head on, and zero or less takes
  // it off. Nothing here counts it down. The effect at the end is spawned either way.
  isBecomePig = tm > 0;
  Show(pigHeadTf, isBecomePig);
  if (isBecomePig && (monsterType == EnemyType::普通怪 || monsterType == EnemyType::远程怪)) {
    // Must be set before the change of state, which would otherwise draw a random hurt clip.
    curHurtI = kPigHeadHurt;
    ChangerEnemyState(EnemyState::受伤);
  }
  SpawnEffect(GameManager::instance->pigHeadShowObj, headPoint->Position());
}

}  // namespace enemies
