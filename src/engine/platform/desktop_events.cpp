/*
 * Pump refreshes the sizes and drains SDL's queue through Handle, which turns the events it knows
 * into calls on Input, Device and Store. Mouse and touch positions both go through ToScreen, which
 * gives pixels from the bottom left. Input only queues what it is fed here, so nothing changes for
 * the game until a step begins.
 */
#include "engine/core/store.h"
#include "engine/platform/desktop_events_internal.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// `fraction` of the window from its top left, as SDL counts.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

// Neighbouring key codes that stand for neighbouring keys.
struct KeyRun {
  // Both ends belong to the run, and Key must list its keys in the order of the codes: SDLK_3 lies
  // 3 past SDLK_0, so it becomes k0 + 3, which is k3.
  SDL_Keycode firstCode, lastCode;
  Key firstKey;
};
constexpr KeyRun kKeyRuns[] = {{SDLK_ESCAPE, SDLK_ESCAPE, Key::kBack},
                               {SDLK_AC_BACK, SDLK_AC_BACK, Key::kBack},
                               {SDLK_SPACE, SDLK_SPACE, Key::kSpace},
                               {SDLK_q, SDLK_q, Key::kQ},
                               {SDLK_0, SDLK_9, Key::k0},
                               {SDLK_F1, SDLK_F7, Key::kF1}};

void HandleKey(const SDL_KeyboardEvent& event) {
  // In the step of its press, a repeat would have to wait in Input's queue and hold up everything
  // behind it.
  if (event.repeat) return;
  const SDL_Keycode code = event.keysym.sym;
  for (const auto& [firstCode, lastCode, firstKey] : kKeyRuns) {
    if (code < firstCode || code > lastCode) continue;
    const auto key = static_cast<Key>(static_cast<int>(firstKey) + code - firstCode);
    Input::FeedKey(key, event.state == SDL_PRESSED);
  }
}

}  // namespace

void DesktopEvents::Pump(SDL_Window* window) {
  int width = 0;
  int height = 0;
  // The sizes come before the events, whose positions are scaled by them. In a window of 400 by
  // 200 points and 800 by 400 pixels, a click at (100, 50) is the fraction (0.25, 0.25) and lands
  // on pixel (200, 300).
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::SetSize(width, height);
  SDL_GetWindowSize(window, &width, &height);
  windowSize_ = Vec2(width, height);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Device::Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_MOUSEMOTION:
      return Input::FeedFingerMove(Input::kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      // Touch fingers stay in fingerIds_, but Input ignores their later moves and lifts once the
      // cancel has ended them.
      Input::FeedCancel();
      return Store::Sync();
  }
}

void DesktopEvents::HandleMouseButton(const SDL_MouseButtonEvent& event) const {
  if (event.button != SDL_BUTTON_LEFT) return;
  const auto feed = event.state == SDL_PRESSED ? Input::FeedFingerDown : Input::FeedFingerUp;
  feed(Input::kMouseFinger, MouseToScreen(event.x, event.y));
}

void DesktopEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers are not on the screen; they arrive as the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const std::pair finger(event.touchId, event.fingerId);
  const Vec2 position = ToScreen({event.x, event.y});
  // The counter rises only when the finger is new. The first gets 1, as 0 is the mouse, and a
  // number is not used again after the lift. A second down of a known finger is fed as a move
  // below.
  if (event.type == SDL_FINGERDOWN && fingerIds_.emplace(finger, lastFingerId_ + 1).second) {
    return Input::FeedFingerDown(++lastFingerId_, position);
  }
  const auto known = fingerIds_.find(finger);
  if (known == fingerIds_.end()) return;
  if (event.type != SDL_FINGERUP) return Input::FeedFingerMove(known->second, position);
  Input::FeedFingerUp(known->second, position);
  fingerIds_.erase(known);
}

Vec2 DesktopEvents::MouseToScreen(int x, int y) const { return ToScreen(Vec2(x, y) / windowSize_); }

}  // namespace engine
