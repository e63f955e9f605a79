// The gun in the player's hand, as the in-battle screen asks for it.
#pragma once

#include "battle/camera/camera_manager.h"
#include "battle/guns/gun_property.h"
#include "battle/guns/player_gun.h"

namespace hud {

// Null before the first gun, during a throw and once the level's scene is gone.
inline const battle::GunProperty* HeldGun() {
  return battle::CameraManager::instance ? battle::GunController().curGunProperty.Get() : nullptr;
}

}  // namespace hud
