// The three walkers and the hostile dog, with the effects and projectiles of all enemies.
#pragma once

namespace content {

void RegisterWalkers();

}  // namespace content
