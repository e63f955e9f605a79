/*
 * Moves a thrown ball toward the player until it touches him or its health runs out. SetInit ties
 * it to its thrower, so either ending also changes the clown's state: a touch sends him back to
 * running, a kill makes him flinch.
 */
#include "enemies/clowns/clown_enemy_ball.h"

#include "battle/flow/player.h"
#include "enemies/clowns/clown_enemy.h"
#include "enemies/helpers.h"
#include "engine/core/time.h"
#include "framework/sound_manager.h"

namespace enemies {

using namespace engine;
using battle::Player;
using framework::SoundManager;

namespace {

constexpr float kHealthShare = 0.4f;  // of the player's full health

}  // namespace

void ClownEnemyBall::SetInit(ClownEnemy& enemy) {
  curEnemy = enemy;
  // A clown with 500 full health and a share of 0.1 gives a ball of 50.
  curHp = enemy.HP * hpPercent;
}

void ClownEnemyBall::OnEnable() {
  if (Player::instance) object().LookAt(Player::instance->Position());
}

void ClownEnemyBall::OnUpdate() {
  if (!Player::instance) return object().SetActive(false);
  Player& player = *Player::instance;
  const float stride = moveSpeed * Time::Delta();
  object().SetPosition(MoveTowards(object().Position(), player.Position(), stride));
  // Measured after the move, so the ball hits once no more than one step's travel is left. At 5
  // metres a second and 0.02 s steps, that is 0.1 m.
  if (curHp <= 0 || Distance(object().Position(), player.Position()) > stride) return;

  object().SetActive(false);
  if (curEnemy) curEnemy->ChangerEnemyState(EnemyState::跑步);
  battle::AttackParam blow{.damage = player.HP * kHealthShare};
  player.ReceiveAttack(blow);
}

void ClownEnemyBall::ReceiveAttack(float damage) {
  curHp -= damage;
  if (curHp > 0) return redBody->SetActive(true);

  object().SetActive(false);
  if (curEnemy) {
    curEnemy->curHurtI = 1;
    curEnemy->ChangerEnemyState(EnemyState::受伤);
  }
  SpawnEffect(destroyEffect, object().Position());
  SoundManager::self->SetEffectAC(SoundManager::self->oilBoxDeadAudioClip);
}

}  // namespace enemies
