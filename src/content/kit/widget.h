// What the kit's builders return: a handle on a new canvas object, for placing and styling it in
// one expression. It converts to the object, to be a parent, and to a Ref to the object or to any
// of its components. It is only for use while a template is being built.
#pragma once

#include <concepts>
#include <functional>

#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace ui {

// The points of a rectangle: ui::kTopLeft, ui::kBottom, ui::kMiddle and so on.
using namespace engine::anchor;

inline constexpr float kSmallestTouchTarget = 56;

class Widget {
 public:
  // `face` is the descendant that stands for the widget, such as a bar's fill.
  explicit Widget(engine::Object& object, engine::Object* face = nullptr);

  operator engine::Object&() const { return *object_; }
  engine::Object* operator->() const { return object_; }

  template <typename T>
  operator engine::Ref<T>() const {
    if constexpr (std::same_as<T, engine::Object>) {
      return object_;
    } else {
      return Get<T>();
    }
  }

  // The face's T, or its own, or the first among its descendants: a button's Text is its caption.
  template <typename T>
  T& Get() const {
    T* found = std::same_as<T, engine::Rect> ? nullptr : face_->Get<T>();
    if (!found) found = object_->GetInChildren<T>(engine::Among::kAll);
    if (!found) throw engine::Error("{}: has no such component", object_->Path());
    return *found;
  }

  // ---- Place. Units are the canvas's, y up; a widget starts in the middle of its parent.

  Widget At(float x, float y) const;
  // From a point of the parent, which it then follows: At(ui::kTopRight, -50, -40).
  Widget At(engine::Vec2 anchor, float x, float y) const;
  Widget Size(float width, float height) const;
  Widget Size(float side) const { return Size(side, side); }
  Widget Pivot(engine::Vec2 point) const;  // the point of itself that At places
  // These span the parent. For a bar along an edge: .Size(0, 64).At(ui::kTop, 0, -32).StretchX()
  Widget Stretch(float margin = 0) const;
  Widget StretchX(float margin = 0) const;
  Widget StretchY(float margin = 0) const;
  Widget Span(engine::Vec2 from, engine::Vec2 to) const;  // fractions of the parent
  Widget Scale(float scale) const;
  Widget Turn(float degrees) const;  // anticlockwise
  Widget Mirror() const;

  // ---- State

  Widget Hidden() const;
  Widget BlocksTouches() const;
  Widget Clips() const;  // its children

  // ---- Pictures. Tint and Alpha colour a text as well.

  Widget Tint(engine::Color color) const;
  Widget Alpha(float alpha) const;
  Widget Additive() const;
  Widget Fit(engine::Image::Fit fit) const;
  Widget Fill(float amount, engine::Image::Fill from = engine::Image::Fill::kFromLeft) const;

  // ---- Text, or a widget's caption. A text too large for its Size shrinks.

  Widget FontSize(float size) const;
  Widget Font(engine::Typeface typeface) const;
  Widget Left() const { return Align(kLeft); }  // At then places its left end
  Widget Right() const { return Align(kRight); }
  Widget Align(engine::Vec2 point) const;
  Widget Wrap(float width, float height) const;
  Widget Printed(engine::Color color) const;  // plain, without the outline: for text on paper
  Widget Printed() const;                     // in ink

  // ---- Presses, bound directly. These make any widget a button.

  Widget OnClick(std::function<void()> action) const;
  Widget OnDown(std::function<void()> action) const;
  Widget OnUp(std::function<void()> action) const;
  Widget Pressable() const;

 private:
  engine::Rect& Rect() const { return object_->GetOrAdd<engine::Rect>(); }

  // Changes one field of a component.
  template <typename T, typename Owner, typename Value>
  Widget Set(Value Owner::*field, std::type_identity_t<Value> value) const {
    Get<T>().*field = std::move(value);
    return *this;
  }

  engine::Object* object_;
  engine::Object* face_;
};

}  // namespace ui
