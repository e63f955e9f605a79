/*
 * Keeps canvas rectangles and their children in step. A change of size or pivot goes through
 * Reshape, which hands the boxes before and after to Reflow; that moves each child and resizes it
 * through SetSize, and so the change travels down the tree.
 */
#include "engine/ui/rect.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Box2 Centered(Vec2 size) { return {-size / 2.f, size / 2.f}; }

}  // namespace

bool Box2::Contains(Vec2 point) const {
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

// Boxes that lie apart give a max below min, left as it is for callers to detect.
Box2 Box2::Overlap(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

void Rect::SetSize(Vec2 size) { Reshape(size, pivot_); }

void Rect::SetPivot(Vec2 pivot) { Reshape(size_, pivot); }

void Rect::Reshape(Vec2 size, Vec2 pivot) {
  const Box2 before = LocalBox();
  size_ = size;
  pivot_ = pivot;
  Reflow(object(), before, LocalBox());
}

// With anchors from 0 to 1 and a pivot at 0.25, a parent from -100 to 100 gives -50.
Vec2 Rect::AnchorPoint(const Box2& parent) const { return parent.At(anchors_.At(pivot_)); }

void Rect::SetAnchor(Vec2 point) {
  // Read before the anchors change, since it is measured from them.
  const Vec2 offset = AnchoredPosition();
  anchors_ = {point, point};
  SetAnchoredPosition(offset);
}

Vec2 Rect::AnchoredPosition() const {
  return Vec2(object().LocalPosition()) - AnchorPoint(BoxOf(object().Parent()));
}

void Rect::SetAnchoredPosition(Vec2 offset) {
  object().SetLocalPosition({AnchorPoint(BoxOf(object().Parent())) + offset, object().LocalPosition().z});
}

void Rect::Span(const Box2& fractions) {
  anchors_ = fractions;
  SetAnchoredPosition(Vec2(0));
  SetSize(BoxOf(object().Parent()).Size() * fractions.Size());
}

void Rect::StretchAxis(int axis, float margin) {
  const Box2 span = BoxOf(object().Parent()).Grown(Vec2(-margin));
  anchors_.min[axis] = 0;
  anchors_.max[axis] = 1;

  Vec3 position = object().LocalPosition();
  // In a centred parent 300 wide, a margin of 20 leaves -130 to 130: a pivot at 0 goes to -130 and
  // the size becomes 260.
  position[axis] = span.At(pivot_)[axis];
  object().SetLocalPosition(position);

  Vec2 size = size_;
  size[axis] = span.Size()[axis];
  SetSize(size);
}

Box2 Rect::BoxOf(const Object* object) {
  if (!object) return Centered(Canvas::Size());
  if (const Rect* rect = object->Get<Rect>()) return rect->LocalBox();
  return Centered(BoxOf(object->Parent()).Size());
}

void Rect::Reflow(Object& parent, const Box2& before, const Box2& after) {
  if (before.min == after.min && before.max == after.max) return;
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Object& child = parent.Child(index);
    Rect* rect = child.Get<Rect>();
    if (!rect) {
      // Such a child has no pivot to shift, so its box is centred, as in BoxOf, and changes with
      // the size alone.
      Reflow(child, Centered(before.Size()), Centered(after.Size()));
      continue;
    }
    const Vec2 shift = rect->AnchorPoint(after) - rect->AnchorPoint(before);
    child.SetLocalPosition(child.LocalPosition() + Vec3(shift, 0));
    // Anchors that span the parent take up its whole growth: from 200 to 300, a child 180 wide
    // becomes 280. Anchors that meet in a point leave the size alone.
    rect->SetSize(rect->size_ + rect->anchors_.Size() * (after.Size() - before.Size()));
  }
}

}  // namespace engine
