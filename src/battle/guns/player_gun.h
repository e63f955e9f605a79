// The player's gun controller: the gun in hand, its magazine and its state.
#pragma once

#include "engine/scene/object.h"

namespace battle {

// Also the names of a gun's animation states.
enum class GunState { Idle, Shoot, ShowPre, ShowOver, RefreshBullet, ShootReady };

class PlayerGun : public engine::Component {
 public:
  GunState curGunStateType = GunState::Idle;
  int curBulletNum = 0;

  void StartSwitch(int gunI, bool isForcibly, bool isrecet);
};

// A trigger on the route that hands the player a gun.
class GunSwitchTrigger : public engine::Component {
 public:
  int GunI = 0;
};

}  // namespace battle
