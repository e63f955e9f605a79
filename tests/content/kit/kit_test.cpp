/*
 * Checks that a widget converts to the component or object a panel asks for, and that an open
 * dialog leaves its own close button as the one reachable control.
 */
#include "content/kit/kit.h"

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/queries.h"

namespace {

using engine::Ref;
using Kit = CanvasTest;

TEST_F(Kit, WidgetsConvertToThePartThatAPanelWants) {
  const ui::Widget buy = ui::Button(canvas, "buyBtn", "gold", "500", ui::Paint::kGold);
  const Ref<engine::Text> price = buy;
  const Ref<engine::Image> face = buy;
  // A bar converts to the image of its moving part, not to its frame.
  const Ref<engine::Image> fill = ui::Bar(canvas, "bar");
  EXPECT_EQ(price->text, "500");
  EXPECT_EQ(face->object().name, "buyBtn");
  EXPECT_EQ(fill->object().name, "fill");
  // A button has no slider, and asking for one throws instead of giving an empty reference.
  EXPECT_THROW(buy.Get<engine::Slider>(), engine::Error);
}

TEST_F(Kit, ADialogShutsOffTheScreenBehindIt) {
  ui::IconButton(canvas, "backBtn", "back").At(ui::kTopLeft, 44, -44);
  engine::Object& card = ui::Dialog(canvas, {420, 380});
  ui::Title(card, "titleText", "REWARD");
  const Ref<engine::Object> close = ui::CloseButton(card, "closeBtn");
  EXPECT_THAT(engine::ReachableControls(), testing::ElementsAre(close));
}

}  // namespace
