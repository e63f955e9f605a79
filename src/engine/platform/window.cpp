#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <optional>

#include "engine/core/error.h"
#include "engine/platform/desktop_events_internal.h"
#include "engine/platform/device.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 270;

// Owns SDL's video subsystem.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise report each tap as a click too, and each click as a tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Off screen nobody reads the quit event that SDL makes of Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no display: {}", SDL_GetError());
    if (FellBackToOffscreen()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw Error("no display: neither X11 nor Wayland answers");
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

 private:
  static bool FellBackToOffscreen() {
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  }
};

// Software OpenGL allocates scratch memory every frame. When glibc hands it back to the system each
// time, a frame takes twice as long.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// The part of the display that the desktop leaves to windows, less the window's frame. Nothing when the
// display cannot tell.
std::optional<SDL_Rect> RoomFor(SDL_Window* window) {
  SDL_Rect room;
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &room) != 0 || room.w <= 0 || room.h <= 0) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);  // zeros when unknown
  return SDL_Rect{room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};
}

// A window larger than the room would hide the screen's edges and the controls along them.
WindowSettings FittedToDisplay(WindowSettings settings) {
  if (settings.fullscreen || settings.offscreen) return settings;
  if (const std::optional<SDL_Rect> room = RoomFor(nullptr)) {
    settings.width = std::min(settings.width, room->w);
    settings.height = std::min(settings.height, room->h);
  }
  return settings;
}

// Once the window shows, its frame is known: shrinks and moves it so that the frame fits too.
void KeepOnDisplay(SDL_Window* window) {
  const std::optional<SDL_Rect> room = RoomFor(window);
  if (!room) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width <= room->w && height <= room->h) return;
  width = std::min(width, room->w);
  height = std::min(height, room->h);
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, room->x + (room->w - width) / 2, room->y + (room->h - height) / 2);
}

}  // namespace

struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  bool Open(const WindowSettings& settings, int samples) {
    context.reset();
    window.reset();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                         SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
  }

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  DesktopEvents events;
};

Window::Window(const WindowSettings& wanted) : native_(std::make_unique<Native>(wanted.offscreen)) {
  KeepFreedMemory();
  const WindowSettings settings = FittedToDisplay(wanted);
  // Only a context can tell what draws it, so the first window may be a trial.
  const bool smooth = !settings.offscreen && native_->Open(settings, kSamples) && !gl::IsSoftware();
  if (!smooth && !native_->Open(settings, 0)) throw Error("no OpenGL ES 3: {}", SDL_GetError());
  if (settings.offscreen) return;
  SDL_SetWindowMinimumSize(native_->window.get(), kMinimumWidth, kMinimumHeight);
  SDL_ShowWindow(native_->window.get());
  if (!settings.fullscreen) KeepOnDisplay(native_->window.get());
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::PumpEvents() {
  native_->events.Pump(native_->window.get());
  if (Device::KeepsScreenAwake()) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::Present() { SDL_GL_SwapWindow(native_->window.get()); }

void Window::Finish() { glFinish(); }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED; }

}  // namespace engine
