// The area that a canvas object takes up. The object's own transform places it, in canvas units
// with y up, so tweens and re-parenting work as on any other object.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// An upright rectangle.
struct Box2 {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const;
  Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Box2 Overlap(const Box2& other) const;
};

// Anchors and pivots: fractions of a rectangle from its bottom left.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// The local position is always that of the pivot, measured from the parent's pivot. Anchors say
// how the object is moved and stretched when the parent's rectangle changes size. An object
// without a Rect is as large as its parent, and one without a parent as large as the canvas.
class Rect : public Component {
 public:
  // Stops fingers even though nothing on it handles them, as a dialog's backing does. An object
  // with a pointer or drag handler always stops them; all others let them through.
  bool blocksTouches = false;
  bool clipsChildren = false;
  float minTouchSize = 0;  // a small control answers within a square this wide

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);  // grows and shrinks about the pivot
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);  // the pivot stays where it is and the rectangle shifts
  Box2 LocalBox() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }

  // Follows that point of the parent from now on, and keeps its anchored position.
  void SetAnchor(Vec2 point);
  // The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 offset);

  // Spans the parent, but for a margin at both ends, from now on.
  void StretchX(float margin = 0) { StretchAxis(0, margin); }
  void StretchY(float margin = 0) { StretchAxis(1, margin); }
  // Covers that part of the parent, given in fractions of it, from now on.
  void Span(const Box2& fractions);

  // Any object's rectangle in its own space, whether or not it has a Rect.
  static Box2 BoxOf(const Object* object);
  // Moves and stretches the children of an object whose rectangle has changed.
  static void Reflow(Object& parent, const Box2& before, const Box2& after);

 private:
  Vec2 AnchorPoint(const Box2& parent) const;
  void StretchAxis(int axis, float margin);
  void Reshape(Vec2 size, Vec2 pivot);

  Vec2 size_{0};
  Vec2 pivot_ = anchor::kMiddle;
  Box2 anchors_{anchor::kMiddle, anchor::kMiddle};
};

}  // namespace engine
