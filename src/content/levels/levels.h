// The battle's scenes, one a district, and the managers that outlive them.
#pragma once

#include "engine/scene/object.h"

namespace content {

void RegisterLevels();

// For the menu scene: the game manager with its pools, and the level manager with its table.
void AddBattleManagers(engine::Object& scene);

}  // namespace content
