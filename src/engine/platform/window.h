// The desktop window with its OpenGL ES 3 context, which is current for as long as the window lives.
// Whatever holds GPU resources (the World) must be destroyed before it.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/screen.h"

namespace engine {

struct WindowSettings {
  std::string title = "";
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullscreen = false;
  bool offscreen = false;  // draws into framebuffer 0 as usual, but needs no display
};

class Window {
 public:
  // Framebuffer 0 has 24 bits of depth, 8 of stencil and, on a real GPU, 4x multisampling. A window on a
  // display is made no larger than the part of it that the desktop leaves to windows.
  // Throws Error when there is no display or no OpenGL ES 3. Needs no World.
  explicit Window(const WindowSettings& settings);
  ~Window();

  // Hands the desktop's events to the current World: Input, Screen, Device::Quit, the store's sync.
  void PumpEvents();
  void Present();  // shows what was drawn, in step with the display
  void Finish();   // waits until the GPU has drawn everything, for measuring
  bool IsMinimised() const;

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace engine
