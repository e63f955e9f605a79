// The pooled templates that enemies spawn: blood, ice, sparks, coins and projectiles.
#pragma once

namespace content {

inline constexpr const char* kBlood = "Prefab/Enemy/Blood";
inline constexpr const char* kBloodBurst = "Prefab/Enemy/BloodBurst";
inline constexpr const char* kLimbBreak = "Prefab/Enemy/LimbBreak";
inline constexpr const char* kSparks = "Prefab/Enemy/ElectricSparks";
inline constexpr const char* kIceGas = "Prefab/Enemy/IceGas";
inline constexpr const char* kGoldDrop = "Prefab/Enemy/GoldDrop";  // carries a `GoldDrop`

// Each carries a `FlyBullet` and plays the sound of its launch.
inline constexpr const char* kSpit = "Prefab/Enemy/Spit";
inline constexpr const char* kSword = "Prefab/Enemy/Sword";
inline constexpr const char* kThrownBarrel = "Prefab/Enemy/ThrownBarrel";

void RegisterEnemyEffects();
void RegisterProjectiles();

}  // namespace content
