// Walkers in an empty street.
#pragma once

#include "enemies/normal_enemy.h"
#include "special_enemy_test.h"

namespace enemies {

class Walkers : public SpecialEnemyTest {
 protected:
  static engine::Ref<NormalEnemy> Walker(float ahead,
                                         battle::EnemyClass entry = {.enemyComeState = EnemyState::行走},
                                         const std::string& kind = "thin_walker") {
    // entry is a copy, so one EnemyClass can serve several calls; any CreatPos it brings is
    // replaced.
    entry.CreatPos = Point(ahead);
    return Spawn<NormalEnemy>(kind, entry);
  }

  // Unlike Hit, this names the gun and leaves the site and shieldDamage at AttackParam's defaults.
  static void Shoot(Enemy& enemy, data::GameGunType gun, float damage) {
    battle::AttackParam ap{.gunType = gun, .damage = damage};
    enemy.ReceiveAttack(ap);
  }
};

}  // namespace enemies
