// The size of the picture, in pixels. It exists without a window, so steps never need one.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();  // width over height

  // Called by the window when it is resized, and by scripted runs.
  static void SetSize(int width, int height);
};

}  // namespace engine
