/*
 * Keeps the picture's size in a service, at the defaults until SetSize replaces it.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

}  // namespace

int Screen::Width() { return Service<ScreenState>().width; }

int Screen::Height() { return Service<ScreenState>().height; }

Vec2 Screen::Size() { return Vec2(Width(), Height()); }

float Screen::Aspect() { return Size().x / Size().y; }

// Neither side goes below 1: a height of 0 is kept as 1, so Aspect never divides by zero.
void Screen::SetSize(int width, int height) {
  Service<ScreenState>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
