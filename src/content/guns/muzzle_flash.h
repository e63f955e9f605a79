// The look of a shot leaving the barrel: flame, light and a streak towards what is aimed at.
#pragma once

#include "engine/scene/object.h"

namespace content {

enum class Streak { kNone, kTracer, kLightning };

// Adds a hidden flash, `size` metres across, that plays once each time it is shown.
engine::Object& AddMuzzleFlash(engine::Object& muzzle, float size, Streak streak);

}  // namespace content
