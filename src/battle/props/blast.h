// What the blast of a barrel or of the alarm bomb does to enemies.
#pragma once

#include "battle/attack_param.h"

namespace battle {

// Kills each living enemy within `radius`, invincible or not; a boss loses a fifth of his full health
// instead, and a fat walker half.
void BlastEnemies(engine::Vec3 centre, float radius, data::GameGunType gunType = {});

}  // namespace battle
