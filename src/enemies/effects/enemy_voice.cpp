#include "enemies/effects/enemy_voice.h"

#include "enemies/helpers.h"
#include "engine/core/time.h"

namespace enemies {

using engine::Time;

namespace {

// Seconds. A blast of pellets lands with one thud, and a burst of fire draws one cry.
constexpr double kThudGap = 0.05, kCryGap = 0.7;

}  // namespace

void EnemyVoice::Hit(battle::EnemySite site) {
  if (Time::Now() < nextThud) return;
  nextThud = Time::Now() + kThudGap;
  if (site == battle::EnemySite::Helmet) return PlayAny(helmet);
  PlayAny(flesh);

  if (enemy->isWillDead || enemy->isBeForzen || Time::Now() < nextCry) return;
  nextCry = Time::Now() + kCryGap;
  PlayAny(hurt);
}

void EnemyVoice::OnLateUpdate() {
  if (std::exchange(heardState, enemy->curState) == enemy->curState) return;
  if (heardState == EnemyState::攻击) PlayAny(attack);
  if (heardState == EnemyState::挑衅 || heardState == EnemyState::起身) PlayAny(roar);
  if (heardState == EnemyState::死亡) PlayAny(death);
}

}  // namespace enemies
