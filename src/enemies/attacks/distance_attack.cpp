/*
 * Strikes once on enabling, for the role found among the object's parents. That role's type and
 * `selfType` must agree, or nothing happens. An enemy measures its distance to one victim, the
 * hostage or else the player, while a dog kills the enemy that its target belongs to.
 */
#include "enemies/attacks/distance_attack.h"

#include "battle/flow/hostage.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/config_records.h"
#include "enemies/bosses/boss_enemy.h"
#include "enemies/good_dog.h"
#include "framework/my_tool.h"

namespace enemies {

using namespace battle;
using namespace engine;

namespace {

constexpr float kExtraReach = 1;  // metres, against the player only

}  // namespace

void DistanceAttack::OnEnable() {
  isCanPlayAudio = true;
  setRoleHurt();
}

void DistanceAttack::setRoleHurt() {
  if (const auto enemy = roleBase.As<Enemy>(); enemy && selfType == SelfType::Enemy) Strike(*enemy);
  if (const auto dog = roleBase.As<GoodDog>(); dog && selfType == SelfType::GoodDog) Bite(*dog);
}

void DistanceAttack::Strike(Enemy& enemy) {
  AttackParam blow{.damage = static_cast<float>(enemy.Row().atk)};
  if (auto* boss = dynamic_cast<BossEnemy*>(&enemy)) {
    if (boss->isVoilent) blow.damage *= boss->violentDamageAdd;
    boss->PlayerSetEnemyStop();
  }

  const auto distanceTo = [&enemy](const Component& victim) {
    return Distance(enemy.Position(), victim.object().Position());
  };
  // A living hostage reference takes the player out of the choice, even when the hostage is out of
  // reach. With an `attackRadius` of 2 the hostage is hit up to 2 metres away, the player up to 3.
  if (Hostage::Instance) {
    if (distanceTo(*Hostage::Instance) <= enemy.attackRadius) Hostage::Instance->ReceiveAttack(blow);
  } else if (distanceTo(*Player::instance) <= enemy.attackRadius + kExtraReach &&
             !IsLevelKind(ChapterType::飞机关卡)) {
    Player::instance->ReceiveAttack(blow);
  }

  // A strike that finds the flag already false starts no second timer. For a `delayTime` of 2 the
  // flag returns after 1.4 seconds.
  if (!std::exchange(isCanPlayAudio, false)) return;
  const auto allowAudio = [this] { isCanPlayAudio = true; };
  framework::MyTool::SetCoroutine(*this, allowAudio, 0.7f * delayTime, true);
}

void DistanceAttack::Bite(const GoodDog& dog) {
  Enemy* prey = dog.target ? dog.target->GetInParents<Enemy>() : nullptr;
  AttackParam bite{.damage = kKillingDamage};
  if (prey && !prey->isDead) prey->ReceiveAttack(bite);
}

}  // namespace enemies
