// The base of everything that is drawn on the canvas. Parents are drawn before their children and
// siblings in order, so the last one is on top. An object has at most one.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class Painter;

class Graphic : public Component {
 public:
  Color color = kWhite;  // multiplies what is drawn; the children are not affected

  // The object's Rect, which is added when it has none.
  Rect& GetRect();

  // Draws within `box`, the object's rectangle in its own space. It must change no game state.
  virtual void Paint(Painter& painter, const Box2& box) const = 0;

  // Whether it hides everything behind its whole rectangle.
  virtual bool IsOpaque() const { return false; }
};

// Fades an object together with everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool takesTouches = true;  // false lets fingers through the whole group
};

}  // namespace engine
