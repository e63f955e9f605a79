/*
 * Builds small widgets that several menu pages share. RedPoint places its picture first and then
 * passes it to Throbbing, which adds the motion to that same widget and returns it, so that
 * further calls can be chained on the result.
 */
#include "content/menus/menu_parts.h"

#include "framework/effects/motions.h"

namespace content {

using engine::Object;

ui::Widget ShortcutButton(Object& parent, std::string name, std::string_view icon, std::string caption,
                          ui::Paint paint) {
  const ui::Widget button = ui::IconButton(parent, std::move(name), icon, paint);
  // The caption is the button's child, so it moves and hides with it.
  ui::Caption(button, "caption", std::move(caption)).FontSize(19).At(0, -33);
  return button;
}

ui::Widget RedPoint(Object& control, std::string name) {
  const ui::Widget point = ui::Picture(control, std::move(name), ui::Icon("alert")).Size(24);
  return Throbbing(point.At(ui::kTopRight, -8, -8).Hidden(), 1.2f, 0.5f);
}

ui::Widget Throbbing(ui::Widget widget, float scale, float seconds) {
  auto& throb = widget->Add<framework::DoScale>();
  throb.ScaleV3 = engine::Vec3(scale);
  throb.Time = seconds;
  throb.IsLoop = throb.isUnscaled = true;
  return widget;
}

}  // namespace content
