// The in-battle screen's template, and the small templates that it and the enemies spawn.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace content {

void RegisterHud();

// The digit pictures that the screen takes from the game manager's pool.
std::vector<engine::Template> PooledHudTemplates();

}  // namespace content
