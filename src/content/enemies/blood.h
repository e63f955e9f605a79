// The particles of wounds.
#pragma once

#include "engine/render/particles.h"

namespace content {

// Drops, a splash and a mist, `size` metres across, each time the effect is shown.
void AddBloodSplash(engine::Object& effect, float size, int drops);

// A hidden child of `bone` that pumps blood along `direction` for a while once it is shown.
engine::Object& AddBleeding(engine::Object& bone, engine::Vec3 direction, float speed);

}  // namespace content
