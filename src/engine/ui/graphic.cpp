/*
 * Hands a graphic the Rect it is laid out by.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"

namespace engine {

Rect& Graphic::GetRect() { return object().GetOrAdd<Rect>(); }

}  // namespace engine
