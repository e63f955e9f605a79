// The flat layer over the 3D view. It is at least 960 x 540 units, with the origin in the middle
// and y up; a wider or taller screen adds units at the edges. Keep its root object at the world's
// origin, without a Rect: then the world position of everything on it is its place on the canvas.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

// Puts an object and everything below it on the canvas. On an object that is already on it, it
// makes a layer that is drawn, and touched, by its own sorting order.
class Canvas : public Component {
 public:
  static constexpr float kWidth = 960;
  static constexpr float kHeight = 540;

  int sortingOrder = 0;  // higher is on top; equal orders keep the order of the tree

  // The sorting order of the layer that an object is drawn in.
  static int SortingOrderOf(const Object& object);

  static Vec2 Size();  // of the whole screen, in units
  static float PixelsPerUnit();

  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 point);
  static Vec2 FromViewport(Vec2 fraction);
  // A screen point in the space in which the children of `parent` have their local positions.
  static Vec2 FromScreen(Vec2 pixels, const Object& parent);

  // Moves what is anchored to the screen's edges after a change of size. A phase of the step.
  static void FollowScreen();

 private:
  void OnCreate() override;
};

}  // namespace engine
