// Turns SDL's events into the engine's input. Private to the window.
#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/core/math.h"

namespace engine {

class DesktopEvents {
 public:
  void Pump(SDL_Window* window);

 private:
  void Handle(const SDL_Event& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event) const;
  void HandleFinger(const SDL_TouchFingerEvent& event);
  Vec2 MouseToScreen(int x, int y) const;

  Vec2 windowSize_{1};  // in the desktop's points, which on a HiDPI display are not pixels
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
  int lastFingerId_ = 0;
};

}  // namespace engine
