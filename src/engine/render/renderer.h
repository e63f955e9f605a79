// Draws the world as it is now. It needs a Window, and changes nothing in the game.
#pragma once

#include <filesystem>

#include "engine/assets/picture.h"
#include "engine/render/gl.h"

namespace engine {

using FrameStatistics = gl::Statistics;

class Renderer {
 public:
  // The current camera's view and the canvas over it, at the Screen's size.
  static FrameStatistics DrawFrame();

  // Both draw a frame of their own.
  static Picture Screenshot();
  static void SaveScreenshot(const std::filesystem::path& file) { WritePng(Screenshot(), file); }
};

}  // namespace engine
