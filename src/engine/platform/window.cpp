#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>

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

Window::Window(const WindowSettings& settings) : native_(std::make_unique<Native>(settings.offscreen)) {
  KeepFreedMemory();
  // Only a context can tell what draws it, so the first window may be a trial.
  const bool smooth = !settings.offscreen && native_->Open(settings, kSamples) && !gl::IsSoftware();
  if (!smooth && !native_->Open(settings, 0)) throw Error("no OpenGL ES 3: {}", SDL_GetError());
  if (settings.offscreen) return;
  SDL_SetWindowMinimumSize(native_->window.get(), kMinimumWidth, kMinimumHeight);
  SDL_ShowWindow(native_->window.get());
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
