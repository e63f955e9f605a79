// The base of everything that a camera shows: meshes, sprites, lines, trails and particles. It is
// drawn while it is enabled and its object is active.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

class Drawable : public Component {
 public:
  Color tint{1, 1, 1, 1};  // multiplies the colour; lowering its alpha fades anything out
  int sortingOrder = 0;    // among see-through things, a higher order is drawn over a lower one

  // Hands what is to be seen now to a frame that is being drawn.
  virtual void Submit(DrawQueue& queue) const = 0;
};

}  // namespace engine
