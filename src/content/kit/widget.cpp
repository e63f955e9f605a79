/*
 * Setters that can be chained, so that a screen's builder places and dresses an object in one
 * expression. A Widget is only a handle: each setter is const, changes the object or its
 * components and returns a copy of the handle. Calls run from left to right, and where two set the
 * same property the later one wins, so their order matters for Tint and Alpha or for Stretch and
 * Fit.
 */
#include "content/kit/widget.h"

#include "content/kit/palette.h"

namespace ui {

using namespace engine;

// Without a face the object is its own, so face_ is never null.
Widget::Widget(Object& object, Object* face) : object_(&object), face_(face ? face : &object) {}

Widget Widget::At(float x, float y) const {
  Rect().SetAnchoredPosition({x, y});
  return *this;
}

// The position counts from the anchor, so the anchor is set first. At(x, y) alone keeps the anchor
// from before.
Widget Widget::At(Vec2 anchor, float x, float y) const {
  Rect().SetAnchor(anchor);
  return At(x, y);
}

Widget Widget::Size(float width, float height) const {
  Rect().SetSize({width, height});
  return *this;
}

Widget Widget::Pivot(Vec2 point) const {
  Rect().SetPivot(point);
  return *this;
}

Widget Widget::Stretch(float margin) const { return StretchX(margin).StretchY(margin); }

Widget Widget::StretchX(float margin) const {
  Rect().StretchX(margin);
  // A picture that keeps its proportions would not fill the new width. Other fits stay, so a
  // covering backdrop still covers. StretchY has no such step: stretched in height alone, a
  // picture keeps its proportions.
  Image* image = object_->Get<Image>();
  if (image && image->fit == Image::Fit::kKeepAspect) image->fit = Image::Fit::kStretch;
  return *this;
}

Widget Widget::StretchY(float margin) const {
  Rect().StretchY(margin);
  return *this;
}

Widget Widget::Span(Vec2 from, Vec2 to) const {
  Rect().Span({from, to});
  return *this;
}

Widget Widget::Scale(float scale) const {
  // Multiplies the present scale, so Scale(0.5) twice gives 0.25 and a mirrored widget stays
  // mirrored. Turn, by contrast, replaces the angle.
  object_->SetLocalScale(object_->LocalScale() * scale);
  return *this;
}

Widget Widget::Turn(float degrees) const {
  object_->SetLocalEuler({0, 0, degrees});
  return *this;
}

Widget Widget::Mirror() const {
  // A second Mirror turns it back. Children are flipped too, so lettering inside would read
  // backwards.
  object_->SetLocalScale(object_->LocalScale() * Vec3(-1, 1, 1));
  return *this;
}

Widget Widget::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Widget Widget::BlocksTouches() const {
  Rect().blocksTouches = true;
  return *this;
}

Widget Widget::Clips() const {
  Rect().clipsChildren = true;
  return *this;
}

Widget Widget::Tint(Color color) const {
  // The foot of a Heading has a tint of its own, which would otherwise mix with the new colour.
  if (Text* text = face_->Get<Text>()) text->footTint = kWhite;
  return Set<Graphic>(&Graphic::color, color);
}

Widget Widget::Alpha(float alpha) const {
  // Keeps red, green and blue as they are and replaces only the alpha.
  return Set<Graphic>(&Graphic::color, {Vec3(Get<Graphic>().color), alpha});
}

Widget Widget::Additive() const { return Set<Image>(&Image::isAdditive, true); }

Widget Widget::Fit(Image::Fit fit) const { return Set<Image>(&Image::fit, fit); }

Widget Widget::Fill(float amount, Image::Fill from) const {
  return Set<Image>(&Image::fill, from).Set<Image>(&Image::fillAmount, amount);
}

Widget Widget::FontSize(float size) const { return Set<Text>(&Text::fontSize, size); }

Widget Widget::Font(Typeface typeface) const { return Set<Text>(&Text::typeface, typeface); }

Widget Widget::Align(Vec2 point) const {
  // The pivot follows the alignment, so a left-aligned text starts at the point given to At and
  // grows to the right. Where the text is only a child, as in a Ribbon, the widget's own pivot
  // stays.
  if (object_->Get<Text>()) Pivot(point);
  return Set<Text>(&Text::align, point);
}

Widget Widget::Wrap(float width, float height) const {
  return Size(width, height).Set<Text>(&Text::wraps, true);
}

Widget Widget::Printed(Color color) const {
  Text& text = Get<Text>();
  text.color = color;
  // White takes away the golden foot of a Heading, which would discolour the print. Outline and
  // shadow go as well, so what is left is flat lettering.
  text.footTint = kWhite;
  text.outline = 0;
  text.shadow = Vec2(0);
  return *this;
}

Widget Widget::Printed() const { return Printed(kInk); }

Widget Widget::OnClick(std::function<void()> action) const {
  // Pressable comes first because the Button must exist before its action is set. A second OnClick
  // replaces the first action.
  return Pressable().Set<Button>(&Button::onClick, std::move(action));
}

Widget Widget::OnDown(std::function<void()> action) const {
  return Pressable().Set<Button>(&Button::onDown, std::move(action));
}

Widget Widget::OnUp(std::function<void()> action) const {
  return Pressable().Set<Button>(&Button::onUp, std::move(action));
}

Widget Widget::Pressable() const {
  Rect().minTouchSize = kSmallestTouchTarget;
  // Reuses a Button that is there already, so OnDown and OnUp can be chained on one widget and
  // share it.
  object_->GetOrAdd<Button>();
  return *this;
}

}  // namespace ui
