/*
 * Feeds fingers to a canvas and checks which control hears them, in what order, and what the
 * queries about touch and visibility answer. The tests with a Recorder compare the words it noted,
 * so a missing, extra or misplaced event shows. Boxes added later to the same parent lie on top,
 * and the overlap tests build on that. Points are in canvas units.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/controls.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Recorder : public Component, public PointerHandler {
 public:
  // Hands over what was heard and starts afresh, so each check covers only the events since the
  // last one.
  std::string Take() { return std::exchange(heard_, ""); }

 private:
  void OnPointerDown(const PointerEvent&) override { heard_ += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard_ += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard_ += "click "; }
  void OnPointerEnter(const PointerEvent&) override { heard_ += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard_ += "exit "; }

  std::string heard_;
};

class PointerTest : public CanvasTest {
 protected:
  // The order of these members matters: each is built from the ones above it.
  Object& page = AddBox(canvas, "page", {0, 0}, {600, 400});
  Object& control = AddBox(page, "control", {0, 0}, {100, 60});
  Button& button = control.Add<Button>();
  Recorder& recorder = control.Add<Recorder>();
};

TEST_F(PointerTest, OnlyAReleaseOverTheControlClicks) {
  Tap({40, 20});
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");

  Down({0, 0});
  EXPECT_TRUE(button.IsPressed());
  // The control reaches only to 50, so the finger leaves it here. The release still goes to the
  // control that was pressed, but without a click.
  Move({200, 0});
  Up({200, 0});
  EXPECT_EQ(recorder.Take(), "enter down exit up ");

  Down({0, 0});
  // A cancelled touch ends like a release, with the button let go, but must not click.
  Input::FeedCancel();
  Step();
  EXPECT_EQ(recorder.Take(), "enter down up exit ");
  EXPECT_FALSE(button.IsPressed());

  // A button that is not interactable keeps events from the other handlers on its object too, so
  // the recorder hears nothing.
  button.isInteractable = false;
  Tap({0, 0});
  EXPECT_EQ(recorder.Take(), "");
}

TEST_F(PointerTest, FingersAreIndependent) {
  auto& other = AddBox(page, "other", {200, 0}, {100, 60}).Add<Recorder>();
  Down({0, 0}, 1);
  Down({200, 0}, 2);
  Up({200, 0}, 2);
  EXPECT_EQ(other.Take(), "enter down up click exit ");
  // The first finger is still down: the second one's release must not end its press.
  EXPECT_EQ(recorder.Take(), "enter down ");
}

TEST_F(PointerTest, ASwipeTakesThePressOverButAWobbleDoesNot) {
  float from = 0, to = 0;
  // The drag area is on the parent, so the press goes to the control first and is taken from it
  // only when the finger has travelled far enough.
  auto& swipe = page.Add<DragArea>();
  swipe.onBegin = [&](const PointerEvent& event) { from = Canvas::FromScreen(event.position).x; };
  swipe.onEnd = [&](const PointerEvent& event) { to = Canvas::FromScreen(event.position).x; };

  Down({0, 0});
  Up({5, 0});
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");

  // Both points are on the control, so only the swipe can be the reason for the missing click. The
  // drag begins at the point of the press, not where it was recognised, hence the full 60.
  Down({30, 0});
  Up({-30, 0});
  EXPECT_EQ(recorder.Take(), "enter down up exit ");
  EXPECT_NEAR(from - to, 60, 0.01f);
}

TEST_F(PointerTest, TheTopmostObstacleGetsTheFinger) {
  Object& shade = AddBox(canvas, "shade", {0, 0}, {960, 540});
  EXPECT_TRUE(IsReachable(control));
  // Covering alone does not stop a finger; this flag does. The control then remains visible but is
  // out of reach, and the shade in front does not count as a control.
  shade.Get<Rect>()->blocksTouches = true;
  EXPECT_TRUE(IsVisible(control));
  EXPECT_FALSE(IsReachable(control));
  EXPECT_FALSE(IsOverControl(Canvas::ToScreen({0, 0})));
  Tap({0, 0});
  EXPECT_EQ(recorder.Take(), "");

  // A canvas of its own with a higher order lifts the page above the shade. Once its group takes
  // no touches, the finger falls through to the shade.
  page.Add<Canvas>().sortingOrder = 1;
  EXPECT_THAT(ReachableControls(), ElementsAre(Ref<Object>(control)));
  page.Add<CanvasGroup>().takesTouches = false;
  EXPECT_EQ(TouchTargetAt(Canvas::ToScreen({0, 0})), Ref<Object>(shade));
}

TEST_F(PointerTest, TheCanvasKeepsAFingerOnAButtonOrAShadeButNotOnTheWorldOrADragArea) {
  AddBox(canvas, "swipe", {0, 150}, {600, 100}).Add<DragArea>();
  AddBox(canvas, "shade", {250, -150}, {100, 100}).Get<Rect>()->blocksTouches = true;
  const struct {
    Vec2 point;
    bool isKept;
  } cases[] = {{{0, 0}, true}, {{250, -150}, true}, {{0, 150}, false}, {{-400, -200}, false}};
  for (const auto& c : cases) {
    button.isInteractable = !button.isInteractable;  // grey or not, it is a button
    Down(c.point, 3);
    // What the press landed on decides, even when the finger moves on: 200 units take it off the
    // button and off the shade, and both still keep it.
    Move(c.point + Vec2(200, 0), 3);
    EXPECT_EQ(IsFingerOnCanvas(3), c.isKept) << c.point.x << ", " << c.point.y;
    Up(c.point, 3);
    EXPECT_FALSE(IsFingerOnCanvas(3));
  }
}

TEST_F(PointerTest, TheTouchAreaTurnsWithTheObjectAndIsClipped) {
  const auto answers = [](Vec2 point) { return IsOverControl(Canvas::ToScreen(point)); };
  control.SetLocalEuler({0, 0, 90});
  // Turned by 90 degrees, the 100 x 60 control is 60 wide and 100 high: 45 is inside upwards but
  // outside sideways. A minimum of 100 widens the touch area to 50 each way.
  EXPECT_TRUE(answers({0, 45}));
  EXPECT_FALSE(answers({45, 0}));
  control.Get<Rect>()->minTouchSize = 100;
  EXPECT_TRUE(answers({45, 0}));

  page.Get<Rect>()->clipsChildren = true;
  // The control now spans 250 to 350, but the page clips at 300.
  control.SetLocalPosition({300, 0, 0});
  EXPECT_TRUE(answers({290, 0}));
  EXPECT_FALSE(answers({310, 0}));
}

TEST_F(PointerTest, HandlersMayFailOrDestroyTheirControl) {
  button.onClick = [] { throw std::runtime_error("broken"); };
  expectedFailures = 1;
  Tap({0, 0});
  // The exception must not cut the sequence short: the recorder still hears the click and the
  // exit.
  EXPECT_EQ(recorder.Take(), "enter down up click exit ");

  // The page takes the button and the recorder with it in the middle of the tap, so neither may be
  // used after this. The release has to cope with the missing target.
  button.onDown = [this] { page.Destroy(); };
  Tap({0, 0});
  EXPECT_TRUE(ReachableControls().empty());
}

TEST_F(CanvasTest, SliderFollowsTheFingerAndStopsAtItsEnds) {
  auto& slider = AddBox(canvas, "slider", {100, 0}, {200, 20}).Add<Slider>();
  slider.knob = slider.object().AddChild("knob");
  // The slider spans 0 to 200, so 50 is a quarter. The finger may then leave it: beyond the end,
  // the value stops at 1 and the knob at 200.
  Down({50, 0});
  EXPECT_NEAR(slider.Value(), 0.25f, 1e-3f);
  Move({400, 200});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_TRUE(Near(slider.knob->Position(), {200, 0, 0}));
}

TEST_F(CanvasTest, ListScrollsWithinItsContentAndHidesTheRest) {
  Object& window = AddBox(canvas, "window", {0, 0}, {200, 200});
  // Content of 600 in a window of 200 can sit between -200, with its top edges aligned, and 200,
  // with its bottom edges aligned.
  Object& content = AddBox(window, "content", {0, -200}, {200, 600});
  window.Add<ScrollView>().content = content.Get<Rect>();
  AddBox(content, "first", {0, 250}, {200, 40}).Add<Text>().text = "first";
  AddBox(content, "last", {0, -250}, {200, 40}).Add<Text>().text = "last";
  EXPECT_THAT(VisibleTexts(), ElementsAre("first"));

  Down({0, -50});
  Move({30, 10});
  // The finger rose by 60, from -200 to -140. Its sideways movement is ignored.
  EXPECT_TRUE(Near(content.Position(), {0, -140, 0}));
  Up({30, 90});
  // The finger's own travel of 140 would leave the content at -60. It coasts on after the release
  // and has to stop at its limit of 200.
  Step(60);
  EXPECT_TRUE(Near(content.Position(), {0, 200, 0}));
  EXPECT_THAT(VisibleTexts(), ElementsAre("last"));

  window.Add<CanvasGroup>().alpha = 0;
  EXPECT_TRUE(VisibleTexts().empty());
}

}  // namespace
}  // namespace engine
