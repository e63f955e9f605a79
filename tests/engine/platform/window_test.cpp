/*
 * Pushes SDL events through a real offscreen window and checks what reaches Input, then runs the
 * main loop until a quit event. Deliver takes an event the whole way: into SDL's queue, out of it
 * by the window, and into the game's state by a step.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/main_loop.h"

namespace engine {
namespace {

class WindowTest : public testing::Test {
 protected:
  void Deliver(SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents();
    world.Step();
  }

  Window window{{.width = 400, .height = 200, .offscreen = true}};
  World world;
};

TEST_F(WindowTest, TheMouseAndTouchesAreFingersCountedFromTheBottomLeft) {
  Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
  EXPECT_TRUE(Input::Touches().empty());
  // SDL counts mouse pixels from the top, so y = 50 in a window 200 high becomes 150. Its touches
  // are fractions of the window: (0.5, 1) is half of 400 across and at the very bottom, (200, 0).
  Deliver(
      {.button = {
           .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 50}});
  Deliver({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 9, .fingerId = 0, .x = 0.5f, .y = 1}});
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 150));
  EXPECT_EQ(Input::Touches()[1].position, Vec2(200, 0));

  Deliver({.tfinger = {.type = SDL_FINGERUP, .touchId = 9, .fingerId = 0}});
  // The lifted finger stays listed for the step in which it ends, and the mouse button is not
  // affected by it.
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::kEnded);
  EXPECT_TRUE(Input::MouseHeld());

  const std::pair<SDL_Keycode, Key> keys[] = {
      {SDLK_ESCAPE, Key::kBack}, {SDLK_9, Key::k9}, {SDLK_F7, Key::kF7}};
  for (const auto& [code, key] : keys) {
    Deliver({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}});
    EXPECT_TRUE(Input::KeyPressed(key)) << code;
  }
}

TEST_F(WindowTest, TheMainLoopRunsUntilTheWindowIsClosed) {
  int frames = 0;
  RunMainLoop(world, window, [&] {
    SDL_Event close{SDL_QUIT};
    if (++frames == 3) SDL_PushEvent(&close);
    return false;
  });
  // The loop may or may not run one more frame before it notices the quit event, so both counts
  // are accepted.
  EXPECT_TRUE(frames == 3 || frames == 4) << frames;
}

}  // namespace
}  // namespace engine
