// Aids for the editor mode. Call them from `OnDrawDebug`; they show over the scenery for that frame.
#pragma once

#include "engine/core/math.h"

namespace engine {

class View;

void DebugLine(Vec3 from, Vec3 to, Color color);
void DebugWireCube(Vec3 center, Vec3 size, Color color);
void DebugCube(Vec3 center, Vec3 size, Color color);

// For the renderer: asks the components for their shapes and draws them.
void PaintDebugShapes(const View& view);

}  // namespace engine
