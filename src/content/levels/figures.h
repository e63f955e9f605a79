// The templates of the level's own figures: the player, his plane and the hostage.
#pragma once

#include "engine/scene/object.h"

namespace content {

inline constexpr float kEyeHeight = 1.65f;  // metres

// The player's collider and the route's triggers are this small, so that he stops exactly on a point.
inline constexpr float kPlayerRadius = 0.002f;

// "Battle/Player", "Battle/Plane" and "Battle/Hostage".
void RegisterLevelFigures();

// The plane's model, with its propeller turning.
engine::Object& AddPlaneModel(engine::Object& parent);

}  // namespace content
