// A battle in an empty street, for the enemies that need points of their own.
#pragma once

#include <gtest/gtest.h>

#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "playtest/battle.h"

namespace enemies {

class SpecialEnemyTest : public testing::Test {
 protected:
  // curMoveSpeed is zeroed to keep the hero where he is, since tests measure distances from him.
  // HP and curHp are made equal so that HealthLost starts at 0, and large so that he outlasts many
  // strikes.
  SpecialEnemyTest() {
    data::PlayerState().isNeedGuide = false;
    playtest::EnterLevel(session, 2);
    session.Wait(0.1f);
    Hero().curMoveSpeed = 0;
    Hero().HP = Hero().curHp = 10000;
  }

  static battle::Player& Hero() { return *battle::Player::instance; }
  static float HealthLost() { return Hero().HP - Hero().curHp; }

  // The offsets become a world position once, by where he stands and faces at the call: moving him
  // later leaves the point behind.
  static engine::Object& Point(float ahead, float right = 0) {
    engine::Object& point = engine::Object::Create("point");
    point.SetPosition(Hero().object().ToWorld({right, 0, ahead}));
    return point;
  }

  // entry is a copy, so setting isAttackPlayer leaves the caller's alone. Its CreatPos must be set
  // already, as the body is placed there before SpawnInit runs.
  template <typename Kind = Enemy>
  static engine::Ref<Kind> Spawn(const std::string& name, battle::EnemyClass entry) {
    entry.isAttackPlayer = true;
    auto& body = engine::Template::Load("Enemies/" + name).Instantiate(entry.CreatPos->Position());
    body.Get<Enemy>()->SpawnInit(entry);
    return body.Get<Kind>();
  }

  static void Hit(Enemy& enemy, float damage, battle::EnemySite site = battle::EnemySite::Body) {
    battle::AttackParam ap{.damage = damage, .shieldDamage = 1, .enemySite = site};
    enemy.ReceiveAttack(ap);
  }

  bool Reaches(const engine::Ref<Enemy>& enemy, EnemyState state, float seconds = 10) {
    return session.WaitFor([&] { return enemy->curState == state; }, seconds);
  }

  bool IsRemoved(const engine::Ref<Enemy>& enemy, float seconds = 10) {
    return session.WaitFor([&] { return !enemy; }, seconds);
  }

  playtest::Session session;
};

}  // namespace enemies
