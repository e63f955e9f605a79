// Aids for the editor mode. Each shows for the step in which it is called, over everything else.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

void DebugLine(Vec3 from, Vec3 to, Color color);
void DebugWireCube(Vec3 center, Vec3 size, Color color);
void DebugCube(Vec3 center, Vec3 size, Color color);

}  // namespace engine
