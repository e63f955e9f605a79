// What is on the canvas now, as a player sees and reaches it. Points and boxes are in screen
// pixels from the bottom left; lists are in drawing order, the topmost last.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace engine {

// The upright box round an object's rectangle.
Box2 ScreenBox(const Object& object);

// Shown on the canvas, not faded out, and not wholly off the screen or clipped away. It may still
// be covered.
bool IsVisible(const Object& object);
std::vector<Ref<Object>> VisibleObjects();
std::vector<std::string> VisibleTexts();  // empty ones left out

// The object on which a finger would land, if any.
Ref<Object> TouchTargetAt(Vec2 point);
// Whether a finger there would reach a pointer or drag handler.
bool IsOverControl(Vec2 point);

// Visible, and a finger at its middle lands on nothing drawn over it but its own children.
bool IsReachable(const Object& object);
// The reachable objects that have a pointer or drag handler, but for disabled buttons.
std::vector<Ref<Object>> ReachableControls();

}  // namespace engine
