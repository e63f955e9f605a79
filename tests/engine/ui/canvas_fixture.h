// A canvas, and fingers that are placed in canvas units.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "support/world_test.h"

class CanvasTest : public WorldTest {
 protected:
  using Vec2 = engine::Vec2;

  // The canvas object exists by now, because member initialisers run before the constructor's
  // body.
  CanvasTest() { canvas.Add<engine::Canvas>(); }

  static engine::Object& AddBox(engine::Object& parent, std::string name, Vec2 place, Vec2 size) {
    // The place is relative to the parent and marks the centre of the box, with y pointing up.
    engine::Object& box = parent.AddChild(std::move(name));
    box.Add<engine::Rect>().SetSize(size);
    box.SetLocalPosition({place, 0});
    return box;
  }

  void Down(Vec2 point, int finger = 0) { Feed(engine::Input::FeedFingerDown, point, finger); }
  void Move(Vec2 point, int finger = 0) { Feed(engine::Input::FeedFingerMove, point, finger); }
  void Up(Vec2 point, int finger = 0) { Feed(engine::Input::FeedFingerUp, point, finger); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  engine::Object& canvas = engine::Object::Create("Canvas");

 private:
  // Converts the point to screen coordinates and then steps the world once, so a press has been
  // handled before the next event or check. A Tap therefore takes two steps, and a swipe made of
  // Down and Up covers its whole distance in one.
  void Feed(void (*feed)(int, Vec2), Vec2 point, int finger) {
    feed(finger, engine::Canvas::ToScreen(point));
    Step();
  }
};
