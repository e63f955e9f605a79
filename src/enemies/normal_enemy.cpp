/*
 * Gives the walking enemy a helmet and limbs with health of their own. TakeDamage books the
 * damage, ReactToHit chooses the flinch, ShowWound takes off what is spent, and Kill picks the way
 * to die. They are tied together by isLegBroken, which turns the next hit into the last and
 * changes the death that follows. canhaiBaozha is the burst shared by launcher, electric and trap
 * deaths.
 */
#include "enemies/normal_enemy.h"

#include <limits>

#include "battle/battle_screen.h"
#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/guns/player_gun.h"
#include "enemies/effects/bomm_enemy.h"
#include "enemies/effects/monster_helmet.h"
#include "enemies/helpers.h"
#include "engine/core/random.h"
#include "framework/sound_manager.h"
#include "rewards/tasks/task_manager.h"

namespace enemies {

using namespace battle;
using namespace engine;
using enum EnemyState;

namespace {

constexpr int kHeadHurt = 1, kLeftArmHurt = 2, kRightArmHurt = 3, kLegHurt = 4;
constexpr int kLauncherId = 17;
constexpr float kHelmetShare = 0.8f;  // of its health
constexpr float kTrapRespite = 3;     // seconds after the shake

bool IsLeg(EnemySite site) { return site == EnemySite::LeftLeg || site == EnemySite::RightLeg; }

}  // namespace

void NormalEnemy::SpawnInit(EnemyClass& entry) {
  NavEnemy::SpawnInit(entry);
  if (entry.isHaveHelmet) Show(helmetTf);
  helmetHp = curHp * kHelmetShare;
}

void NormalEnemy::Act() {
  NavEnemy::Act();
  // A fall that something cuts short must not leave it invincible for good.
  if (isLegBroken && curState != 受伤) isInvincible = false;
}

// One that stands where it was, by the player or by a spent alarm bomb, sets off for the hostage unless she
// is within its reach: while she lives its blows hurt nobody else, so it would stand there striking at air.
void NormalEnemy::ChooseTarget() {
  if (LevelManager::instance->curCombatMode == CombatMode::人质模式 && Hostage::Instance) {
    target = Hostage::Instance->object();
    if (DistanceToTarget() <= attackRadius) return;
  } else {
    target = Player::instance->object();
  }
  LeaveGoal();
}

void NormalEnemy::CheckIsArriveGoal() {
  // Arriving during the alarm pause would set isArriveGoal, and the SetEnemyStop(false) at its end
  // would then not start the agent.
  if (isArriveGoal || isStayForFirebalBoom || DistanceToTarget() > attackRadius) return;
  Arrive();
  FaceLevel(target->Position());
}

void NormalEnemy::CheckAttack() {
  if (!IsLevelKind(ChapterType::金猪关卡)) AttackWhenReady();
}

// ---- Hits

bool NormalEnemy::TakeDamage(AttackParam& ap) {
  // When IsLockTarget holds, a fat one with an HP of 300 takes at least 150, so a hit of 40
  // becomes 150; the others take the largest float.
  if (IsLockTarget()) ap.damage = IsFat() ? std::max(ap.damage, HP / 2) : std::numeric_limits<float>::max();
  if (ap.enemySite == EnemySite::Helmet && helmetHp > 0) {
    // The helmet swallows the whole hit: with 80 left, a hit of 200 takes nothing from the body,
    // and only the next one goes through.
    helmetHp -= ap.damage;
  } else {
    ReduceHp(ap);
  }
  // Once a leg is gone a hit returns true even with health left.
  return curHp <= 0 || isLegBroken;
}

void NormalEnemy::ReactToHit(const AttackParam& ap) {
  const bool isBusy = curState == 死亡 || curState == 出场 || curState == 技能 || curState == 起身;
  // A fat one reacts to electricity alone, in whatever state it is; the others finish their busy
  // states first and do not flinch at a hit on the helmet.
  if (IsFat() ? !IsElectric(ap) : isBusy || ap.enemySite == EnemySite::Helmet) return;
  IsElectric(ap) ? Electrify() : CheckHurtType(ap);
}

void NormalEnemy::CheckHurtType(const AttackParam& ap) {
  if (IsLeg(ap.enemySite)) {
    // A leg hit matters only when the leg's health is spent and it is still on. ChcekHurtEnemySite
    // takes the leg off, so the fall has to be asked for before that.
    if (!SpentLimb(ap.enemySite)) return;
    curHurtI = kLegHurt;
  }
  if (ap.enemySite == EnemySite::Body) ChooseBodyHurt(ap);
  if (ap.enemySite == EnemySite::Head) curHurtI = kHeadHurt;
  if (ap.enemySite == EnemySite::LeftArm) curHurtI = kLeftArmHurt;
  if (ap.enemySite == EnemySite::RightArm) curHurtI = kRightArmHurt;
  // Comes last so that it overrides the variant chosen for the site, with 5, 6 or 7.
  if (ap.gunType == data::GameGunType::榴弹枪) curHurtI = Random::Range(5, 8);
  ChangerEnemyState(受伤);
}

void NormalEnemy::Hurt(int variant) {
  curHurtI = variant;
  ChangerEnemyState(受伤);
}

void NormalEnemy::ShowWound(AttackParam& ap) {
  ChcekHurtEnemySite(ap);
  Enemy::ReceiveAttack(ap);
  if (ap.enemySite == EnemySite::Head && isWillDead) Hide(helmetTf);
}

// ---- Limbs and the helmet

const NormalEnemy::Limb* NormalEnemy::SpentLimb(EnemySite site) const {
  const std::tuple<EnemySite, const Limb*, float> limbs[] = {{EnemySite::LeftArm, &leftArm, leftArmHp},
                                                             {EnemySite::RightArm, &rightArm, rightArmHp},
                                                             {EnemySite::LeftLeg, &leftLeg, leftLegHp},
                                                             {EnemySite::RightLeg, &rightLeg, rightLegHp}};
  for (const auto& [zone, limb, health] : limbs) {
    if (zone == site && health <= 0 && limb->Tf && limb->Tf->IsActive()) return limb;
  }
  return nullptr;
}

void NormalEnemy::ChcekHurtEnemySite(const AttackParam& ap) {
  if (IsElectric(ap)) return;
  if (ap.enemySite == EnemySite::Helmet && helmetHp <= 0 && helmetTf && helmetTf->IsActive()) {
    // Clearing helmetTf lets the helmet fall only once, and a later Hide passes over it.
    std::exchange(helmetTf, nullptr)->Get<MonsterHelmet>()->SetInit(Position());
  }

  const Limb* limb = SpentLimb(ap.enemySite);
  if (!limb) return;
  LoseLimb(*limb, ap);
  // ReactToHit passes over a fat one's ordinary hits, so its flinch at a lost limb is asked for
  // here. The same goes for a leg lost during the entrance or while getting up.
  const bool hasNotFlinched = IsFat() && !isWillDead;
  if (IsLeg(ap.enemySite)) {
    rewards::CountTask(rewards::TaskAwrdType::ShotLegsNum);
    if (hasNotFlinched || curState == 出场 || curState == 起身) Hurt(kLegHurt);
    isLegBroken = isInvincible = true;  // after the fall is asked for: later hurts find it lying
  } else {
    rewards::CountTask(rewards::TaskAwrdType::ShotArmsNum);
    (limb == &leftArm ? isLeftArmBroken : isRightArmBroken) = true;
    if (hasNotFlinched) Hurt(kLeftArmHurt);
  }
}

void NormalEnemy::LoseLimb(const Limb& limb, const AttackParam& ap) {
  BattleScreen::current->SetCreatHurtMess(ap.hitPoint, *headPoint);
  Hide(limb.weapon);
  Show(limb.brokenBlood);
  RemovePart(limb.Tf);
  for (const auto& collider : limb.colliders) collider->SetEnabled(false);
  SpawnEffect(limbBreakPrefab, ap.hitPoint);
}

// ---- Deaths

void NormalEnemy::Kill(const AttackParam& ap) {
  // Dogs are sorted out first, so the launcher does not burst them.
  if (IsDog() || ap.isSpecialDead) return SetDeadType(ap);
  if (!IsElectric(ap) && GunController().curGunI == kLauncherId) return canhaiBaozha();
  CommonEnemy::Kill(ap);
}

void NormalEnemy::SetDeadType(const AttackParam& ap) {
  // One with a broken leg is lying already, so unless it is frozen it goes straight to the final
  // state.
  if (isBeForzen || !isLegBroken) return CommonEnemy::SetDeadType(ap);
  ChangerEnemyState(销毁);
  SetEnemyStop(true);
}

void NormalEnemy::EndElectricDeath(const AttackParam&) {
  if (IsAddElectricSkill) {
    LeaveElectricChain();
    BattleScreen& screen = *BattleScreen::current;
    // Tested after this one has left the chain, so the last to leave ends the skill.
    if (screen.ElectricEnemys.empty()) screen.IsOpenElectricGunSkill = false;
  }
  canhaiBaozha();
}

void NormalEnemy::canhaiBaozha() {
  // The final state is set at the end of the burst, so a second call stops here and leaves no
  // second remains.
  if (curState == 销毁) return;
  SetPlayDeadMusic();
  PlayAny(framework::SoundManager::self->headShootAudioClip);
  if (Object* remains = SpawnEffect(BoomenemyPartial, DianliuFa->Position(), object().Rotation())) {
    const bool hasHead =
        curSpecialMonsterId == SpecialMonsterId::带四肢 && enemyHead && enemyHead->IsActive();
    Show(remains->Get<BommEnemy>()->head.object, hasHead);
  }
  HideBody();
  SetEnemyStop(true);
  ChangerEnemyState(销毁);
}

// ---- Traps

void NormalEnemy::SurviveTrap(PropType trap) {
  if (IsDog() && trap == PropType::风车) return ChangerEnemyState(受伤);
  CommonEnemy::SurviveTrap(trap);
  Start(PropHurtEnemy());
}

Routine NormalEnemy::PropHurtEnemy() {
  // With a shake of 2 seconds the flag is cleared after 5.
  co_await Seconds(LaserDamageShaketime + kTrapRespite);
  ISReceivePropDamage = false;
}

void NormalEnemy::EndTrapDeath() { IsDog() ? ChangerEnemyState(销毁) : canhaiBaozha(); }

}  // namespace enemies
