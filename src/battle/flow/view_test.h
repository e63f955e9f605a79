// Whether the player can see something.
#pragma once

#include "engine/scene/object.h"

namespace battle {

// True when `point` is on the screen and a ray towards it meets nothing, or meets `owner` first, on the
// enemy layer.
bool IsPointInView(engine::Vec3 point, const engine::Object& owner);

}  // namespace battle
