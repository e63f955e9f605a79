// Where things are drawn on the screen, for tests of what covers what.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/platform/screen.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"

// The room that a centred text's letters take on the screen, in pixels.
inline engine::Box2 LettersOf(const engine::Text& text) {
  const engine::Vec2 screen = engine::Screen::Size();
  const float pixelsPerUnit = std::min(screen.x / 960, screen.y / 540);  // the canvas is always in view
  const engine::Vec2 centre = engine::ScreenBox(text.object()).Center();
  const engine::Vec2 half = text.Measure() * pixelsPerUnit / 2.f;
  return {centre - half, centre + half};
}

// What it covers on the screen, in pixels; for a text that sizes itself, the room that its letters take.
inline engine::Box2 BoxOf(const engine::Object& found) {
  const engine::Box2 box = engine::ScreenBox(found);
  const auto* text = found.Get<engine::Text>();
  return text && box.IsEmpty() ? LettersOf(*text) : box;
}

inline engine::Box2 BoxOf(const char* name) {
  const engine::Object* found = engine::Object::FindInScene(name);
  return found ? BoxOf(*found) : engine::Box2{};
}

inline std::string Describe(const engine::Box2& box) {
  return fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}
