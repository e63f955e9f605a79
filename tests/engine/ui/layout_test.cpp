/*
 * Checks where rectangles, grids and text end up, in canvas units with the origin at the centre
 * and y up. Screens and grids are arranged during a step, so those tests change something, step
 * and then read positions. Text is laid out or measured directly, without a step.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

TEST_F(CanvasTest, EdgesAreFollowedOnEveryScreen) {
  Object& panel = canvas.AddChild("panel");
  Rect& bar = *AddBox(panel, "bar", {0, -30}, {0, 60}).Get<Rect>();
  bar.SetAnchor(anchor::kTop);
  bar.StretchX(10);
  Object& corner = AddBox(bar.object(), "corner", {-40, 0}, {50, 50});
  corner.Get<Rect>()->SetAnchor(anchor::kRight);
  // Rectangles must follow the screen even while hidden, so that a panel is in place when it
  // opens.
  panel.SetActive(false);

  const struct {
    int width, height;
    Vec2 units;
  } screens[] = {{1024, 768, {960, 720}}, {2520, 1080, {1260, 540}}, {1280, 720, {960, 540}}};
  for (const auto& [width, height, units] : screens) {
    Screen::SetSize(width, height);
    Step();
    EXPECT_NEAR(bar.Size().x, units.x - 20, 0.01f);
    // The bar ends 10 short of the right edge and the corner sits 40 further in, hence 50. Its
    // height is that of the bar, 30 below the top.
    EXPECT_TRUE(Near(corner.Position(), {units / 2.f - Vec2(50, 30), 0}, 0.01f)) << width;
    EXPECT_TRUE(Near({Canvas::FromViewport({1, 0}), 0}, {units.x / 2, -units.y / 2, 0}, 0.01f));
  }
}

TEST_F(CanvasTest, GridClosesGapsAndCentresItsLastRow) {
  Object& grid = AddBox(canvas, "grid", {0, 0}, {0, 0});
  auto& layout = grid.Add<Layout>();
  layout.columns = 2;
  layout.spacing = {10, 20};
  for (int cell = 0; cell < 4; ++cell) AddBox(grid, "cell", {0, 0}, {100, 40});
  grid.Child(1).SetActive(false);
  Step();
  // The hidden cell takes no place, so three are left. A full row is 100 + 10 + 100 wide with
  // centres at -55 and 55, and two rows are 40 + 20 + 40 high with centres at 30 and -30. The last
  // cell is alone in its row and goes to the middle.
  EXPECT_TRUE(Near(grid.Child(0).Position(), {-55, 30, 0}));
  EXPECT_TRUE(Near(grid.Child(2).Position(), {55, 30, 0}));
  EXPECT_TRUE(Near(grid.Child(3).Position(), {0, -30, 0}));
}

TEST_F(CanvasTest, TextBreaksIntoLines) {
  const struct {
    const char* text;
    std::vector<int> lettersPerLine;
  } cases[] = {
      {"", {}},
      {"one\ntwo", {3, 3}},
      {"0000 000 00000", {7, 5}},
      {"000000000000", {8, 4}},
      {"引导教程不，需要", {4, 4}},  // the comma stays with the character before it
      {"a\xE4\xB8z\xFF", {4}},       // damaged UTF-8 swallows nothing
  };
  for (const auto& [text, expected] : cases) {
    const TextLayout layout(text, {.fontSize = 20, .wraps = true}, {102, 0});
    std::map<float, int> byDepth;
    // Letters of one line share their height. Negating it sorts the map from the top line down.
    // Spaces have no entry, which is why "0000 000" counts as 7.
    for (const auto& letter : layout.letters) ++byDepth[-letter.place.y];
    const auto counts = std::views::values(byDepth);
    EXPECT_EQ(std::vector(counts.begin(), counts.end()), expected) << text;
  }
}

TEST_F(CanvasTest, TextShrinksOnlyAsFarAsItMust) {
  auto& label = AddBox(canvas, "label", {0, 0}, {100, 30}).Add<Text>();
  label.text = "A rather long caption";
  EXPECT_GT(label.Measure().x, 150);
  label.shrinksToFit = true;
  EXPECT_THAT(label.Measure().x, testing::AllOf(testing::Gt(90), testing::Le(100)));
  label.text = "OK";
  // Shrinking is worked out for the text at hand and leaves fontSize alone: a short text is back
  // at full size.
  EXPECT_EQ(label.Measure().y, label.fontSize);
}

}  // namespace
}  // namespace engine
