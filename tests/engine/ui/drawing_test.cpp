/*
 * Draws canvases into an offscreen window and checks either the pixels or the patches, the
 * rasterised pictures and letters that the painter keeps on shared sheets. Pixel tests read the
 * red channel at points given in canvas units. Cache tests draw a frame, note the patch count,
 * change something and draw again: a higher count means that something had to be rasterised.
 * Patches are made when a frame is drawn or the canvas is warmed up, so the order of DrawFrame,
 * Step and PatchCount calls matters in these tests.
 */
#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"
#include "engine/ui/text.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

// A base, so that the window outlives the world. A pixel is a canvas unit.
struct CanvasWindow {
  // The size has to match the Screen::SetSize call and the centre of 480, 270 used in RedsAt.
  Window window{{.width = 960, .height = 540, .offscreen = true}};
};

// Bases are built in the order listed and destroyed in reverse, so CanvasWindow has to stay in
// front of CanvasTest.
class CanvasDrawing : CanvasWindow, public CanvasTest {
 protected:
  CanvasDrawing() {
    Screen::SetSize(960, 540);
    // The folder is a member, so it is ready before this body runs. Sprites named by file are
    // looked up in it.
    SetAssetFolder(assets.Path());
  }

  Image& AddImage(Object& parent, Vec2 place, Vec2 size, Sprite sprite = Sprite::Solid()) {
    auto& image = AddBox(parent, "image", place, size).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
  }

  static std::vector<int> RedsAt(std::initializer_list<glm::ivec2> points) {
    const Picture shot = Renderer::Screenshot();
    std::vector<int> reds;
    // Canvas points count from the centre with y up, pixels from the top left with y down: {90,
    // 90} is pixel 570, 180.
    for (const glm::ivec2 point : points) reds.push_back(shot.At(480 + point.x, 270 - point.y).r);
    return reds;
  }

  ScratchFolder assets;
};

using testing::ElementsAre;

TEST_F(CanvasDrawing, FillsUncoverFromTheirSide) {
  Image& image = AddImage(canvas, {0, 0}, {200, 200});
  // Of 200 units, 0.3 uncovers 60, which takes in the points 10 units from the starting side and
  // leaves out those opposite. As a turn it is 108 degrees from the top, past the corner at 45 but
  // short of the one at 135.
  image.fillAmount = 0.3f;
  const std::pair<Image::Fill, std::vector<int>> cases[] = {
      {Image::Fill::kFromLeft, {0, 0, 255, 255}}, {Image::Fill::kFromRight, {255, 255, 0, 0}},
      {Image::Fill::kFromTop, {255, 0, 0, 255}},  {Image::Fill::kFromBottom, {0, 255, 255, 0}},
      {Image::Fill::kClockwise, {255, 0, 0, 0}},  {Image::Fill::kAnticlockwise, {0, 0, 0, 255}}};
  for (const auto& [fill, expected] : cases) {
    image.fill = fill;
    // The corners are read clockwise from the top right, which is the order of the expected
    // values.
    EXPECT_EQ(RedsAt({{90, 90}, {90, -90}, {-90, -90}, {-90, 90}}), expected) << static_cast<int>(fill);
  }
}

TEST_F(CanvasDrawing, BordersKeepTheirWidth) {
  // The black rectangle leaves red rims of 6 at the left and right, 8 at the top and 3 at the
  // bottom. They lie inside the 10 unit borders, so they must not grow with the picture.
  assets.Write("frame.svg", R"(<svg width="30" height="30" data-border="10 10 10 10">
      <rect width="30" height="30" fill="#f00"/><rect x="6" y="8" width="18" height="19"/></svg>)");
  AddImage(canvas, {0, 0}, {400, 200}, "frame.svg");
  // At 4 units from the left edge the rim is red and at 8 it is over. At 6 units the top is still
  // red but the bottom is not, so the two cannot have been swapped. Plain stretching would make
  // the left rim 80 wide.
  EXPECT_THAT(RedsAt({{-196, 0}, {-192, 0}, {0, 94}, {0, -94}, {0, -99}}), ElementsAre(255, 0, 255, 0, 255));
}

TEST_F(CanvasDrawing, GroupsFadeAndClip) {
  Object& group = AddBox(canvas, "group", {0, 0}, {100, 100});
  group.Get<Rect>()->clipsChildren = true;
  group.Add<CanvasGroup>().alpha = 0.4f;
  AddImage(group, {0, 0}, {300, 300});
  AddImage(group, {25, 0}, {50, 50}).isAdditive = true;
  // White at 0.4 gives 255 * 0.4 = 102. The additive image covers the right half and adds another
  // 102, which makes 204. The point at 60 lies beyond the group's edge at 50, so it is clipped.
  EXPECT_THAT(RedsAt({{-25, 0}, {25, 0}, {60, 0}}), ElementsAre(102, 204, 0));
}

TEST_F(CanvasDrawing, PicturesAndTextShareOneDraw) {
  for (int row = 0; row < 10; ++row) {
    // Picture and text alternate from row to row, so a single draw is possible only if both use
    // the same sheet and state.
    auto& label = AddImage(canvas, {0, row * 20}, {100, 18}).object().AddChild("label").Add<Text>();
    label.text = fmt::format("Row {} 关卡", row);
    label.outline = 0.1f;
  }
  EXPECT_EQ(Renderer::DrawFrame().draws, 1);
}

TEST_F(CanvasDrawing, AFullSheetLosesNoPicture) {
  for (int index = 0; index < 60; ++index) {
    // A red of its own for each picture shows which one is drawn at a point, so a lost or mixed up
    // patch is noticed.
    const Pixel shade{static_cast<uint8_t>(index + 1), 0, 0, 255};
    AddImage(canvas, {index * 10 - 280, 0}, {300, 300}, Sprite(Picture::Filled(250, 250, shade)));
  }
  // Pictures are 300 wide, start 10 apart and cover the earlier ones. At -425 there is only the
  // first. At -125 the topmost is index 30, whose left edge is at -130, so the red is 31. At 400
  // it is the last, with 60.
  EXPECT_THAT(RedsAt({{-425, 0}, {-125, 0}, {400, 0}}), ElementsAre(1, 31, 60));
}

// Tall and short pictures in turn: a row as tall as its tallest would leave half the sheet empty.
TEST_F(CanvasDrawing, PicturesOfMixedHeightsShareASheet) {
  for (int index = 0; index < 200; ++index) {
    // The pictures need 50 * (100 * 100 + 100 * 12) = 560,000 pixels, but 1,000,000 if the short
    // ones took up rows 100 tall.
    const int height = index % 2 ? 12 : 100;
    const Pixel shade{static_cast<uint8_t>(index + 1), 0, 0, 255};
    AddImage(canvas, {0, 0}, {50, height}, Sprite(Picture::Filled(50, height, shade)));
  }
  Renderer::DrawFrame();
  EXPECT_EQ(Service<Painter>().Patches().SheetCount(), 1u);
}

// A screen with a page that it shows later, made as a template so that it can be readied in advance.
Template ScreenWithPage(std::string name, std::string picture) {
  // The name is captured by value because the builder runs at a later time, when this function has
  // returned.
  return Template::Register("UI/" + name, [picture](Object& root) {
    root.Add<Rect>().SetSize({960, 540});
    Object& page = root.AddChild("page");
    // A hidden page is not drawn with the screen, so its picture and letters would first be needed
    // when it is shown.
    page.SetActive(false);
    page.Add<Rect>().SetSize({900, 500});
    page.Add<Image>().sprite = picture;
    Object& label = page.AddChild("label");
    label.Add<Rect>().SetSize({300, 40});
    label.Add<Text>().text = "Paused 0123";
  });
}

// Comparing this before and after a frame tells whether the frame had to rasterise anything new.
size_t PatchCount() { return Service<Painter>().Patches().Count(); }

TEST_F(CanvasDrawing, AReadiedScreenOpensWithNothingToRasterise) {
  // Two files, so that readying one screen does not ready the picture of the other. Their captions
  // are the same, which leaves the picture to make the difference.
  for (const char* file : {"ground.svg", "other.svg"})
    assets.Write(file, R"(<svg width="900" height="500"><rect width="900" height="500"/></svg>)");
  const Template readied = ScreenWithPage("Readied", "ground.svg");
  const Template unready = ScreenWithPage("Unready", "other.svg");
  WarmUpCanvas(readied);
  Renderer::DrawFrame();

  for (const auto& [screen, isReadied] : {std::pair{readied, true}, {unready, false}}) {
    Object& shown = screen.Instantiate(&canvas);
    Renderer::DrawFrame();
    // Taken after a frame with the screen open and its page hidden, so what the screen itself
    // needs is not counted against the page.
    const size_t before = PatchCount();
    shown.Child(0).SetActive(true);
    Renderer::DrawFrame();
    // The unready screen is the counter-check: its count has to change, or the equality for the
    // readied one would prove nothing.
    EXPECT_EQ(PatchCount() == before, isReadied) << screen.Name();
    shown.Destroy();
    Step();
  }
}

// Pages side by side in a clipping window, as a paged map is: only the first is in view when it opens.
TEST_F(CanvasDrawing, AReadiedScreenPagesWithNothingToRasterise) {
  for (const char* file : {"first.svg", "second.svg"})
    assets.Write(file, R"(<svg width="300" height="200"><rect width="300" height="200"/></svg>)");
  const Template paged = Template::Register("UI/Paged", [](Object& root) {
    root.Add<Rect>().SetSize({960, 540});
    Object& window = root.AddChild("window");
    window.Add<Rect>().SetSize({300, 200});
    window.Get<Rect>()->clipsChildren = true;
    Object& strip = window.AddChild("strip");
    // The second page is 900 to the right of a window that reaches only to 150. The captions have
    // no letter or digit in common, so the second cannot profit from the first being drawn.
    for (const auto& [x, picture, caption] :
         {std::tuple{0.f, "first.svg", "Old 12"}, {900.f, "second.svg", "Far 34"}}) {
      Object& page = AddBox(strip, "page", {x, 0}, {300, 200});
      page.Add<Image>().sprite = picture;
      AddBox(page, "label", {0, 0}, {200, 40}).Add<Text>().text = caption;
    }
  });
  WarmUpCanvas(paged);
  Renderer::DrawFrame();

  Object& shown = paged.Instantiate(&canvas);
  Renderer::DrawFrame();
  const size_t before = PatchCount();
  // Child(0) of the root is the window and its child is the strip. Moving the strip by -900 puts
  // the second page where the first was.
  shown.Child(0).Child(0).SetLocalPosition({-900, 0, 0});
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), before);
}

TEST_F(CanvasDrawing, ReadiedBackdropsStayUntilForgotten) {
  assets.Write("backdrop.svg", R"(<svg width="1900" height="1000"><rect width="1900" height="1000"/></svg>)");
  // The screen is never instantiated, so its patches are held by the warm-up alone and not by
  // being drawn.
  WarmUpCanvas(ScreenWithPage("Backdrop", "backdrop.svg"));
  Renderer::DrawFrame();
  const size_t readied = PatchCount();

  Step(Time::kStepsPerSecond * 200);  // longer than anything unused is kept
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), readied);
  ForgetWarmCanvas();
  // Without the warm-up's hold, two seconds unused are enough for patches to go.
  Step(Time::kStepsPerSecond * 2);
  Renderer::DrawFrame();
  EXPECT_LT(PatchCount(), readied);
}

// Switching to the next set of readied screens lets go of what the covered screens drew, at once and
// on every sheet, but keeps what is on show: it moves onto one sheet and looks as it did.
TEST_F(CanvasDrawing, ScreensThatAreNoLongerDrawnAreLetGoAtTheSwitch) {
  assets.Write("menu.svg", R"(<svg width="600" height="400"><rect width="600" height="400"/></svg>)");
  assets.Write("spinner.svg", R"(<svg width="60" height="40"><rect width="60" height="40" fill="#f00"/>
                                   <rect width="30" height="10" fill="#00f"/></svg>)");
  Text& panel = AddBox(canvas, "panel", {0, -200}, {200, 40}).Add<Text>();
  panel.text = "Loading";
  Object& menu = AddImage(canvas, {0, 0}, {600, 400}, "menu.svg").object();
  // Six letters in each of 16 sizes, from 80 to 230, fill the sheets between the panel's letters
  // and the spinner.
  for (int size = 80; size < 240; size += 10) {  // more letters than one sheet holds
    Text& title = AddBox(menu, "title", {0, 0}, {960, 300}).Add<Text>();
    title.text = "ABCDEF";
    title.fontSize = static_cast<float>(size);
  }
  AddImage(canvas, {300, -200}, {60, 40}, "spinner.svg");  // on a later sheet than the panel's letters
  Renderer::DrawFrame();
  const PatchCache& patches = Service<Painter>().Patches();
  const size_t shown = PatchCount(), sheets = patches.SheetCount();
  // With a single sheet there would be nothing to bring together, and the checks below would pass
  // without testing it.
  ASSERT_GT(sheets, 1u);
  menu.SetActive(false);
  // The menu's patches have to go undrawn for a few frames before they count as no longer on show,
  // while the panel and the spinner are drawn in each.
  for (int step = 0; step < 4; ++step) {
    Renderer::DrawFrame();
    Step();
  }
  const Picture before = Renderer::Screenshot();
  ForgetWarmCanvas();
  // Checked without a frame in between: the call itself has to let the patches go.
  EXPECT_LT(PatchCount(), shown);
  EXPECT_LT(patches.SheetCount(), sheets);
  EXPECT_EQ(patches.SheetCount(), 1u);
  const size_t kept = PatchCount();
  // The screenshot draws from the moved patches, so equal pixels show that the letters and the
  // spinner came through unharmed.
  EXPECT_TRUE(Renderer::Screenshot().pixels == before.pixels);
  EXPECT_EQ(PatchCount(), kept);  // the panel's letters were not made again
}

// Also where a canvas unit is not a whole number of pixels, as at 1280 x 720.
TEST_F(CanvasDrawing, APictureShrunkToHalfKeepsItsPixels) {
  assets.Write("badge.svg", R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50"/></svg>)");
  Image& badge = AddImage(canvas, {0, 0}, {100, 100}, "badge.svg");
  Renderer::DrawFrame();
  const size_t whole = PatchCount();
  // Reduced to 0.45 the badge is still drawn from the patch made at full size. Doubled, it needs
  // more pixels than that patch has, so one more is made.
  badge.object().SetLocalScale(Vec3(0.45f));
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), whole);
  badge.object().SetLocalScale(Vec3(2));
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), whole + 1);

  // The second round starts with a new badge, and its baseline is counted after its first frame at
  // the new size. A unit is now 1280 / 960 = 1.33 pixels, which makes the badge 133.3 pixels wide.
  badge.object().Destroy();
  Step();
  Screen::SetSize(1280, 720);
  Image& atHd = AddImage(canvas, {0, 0}, {100, 100}, "badge.svg");
  Renderer::DrawFrame();
  const size_t wholeAtHd = PatchCount();
  atHd.object().SetLocalScale(Vec3(0.45f));
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), wholeAtHd) << "at 1280 x 720";
  atHd.object().SetLocalScale(Vec3(2));
  Renderer::DrawFrame();
  EXPECT_EQ(PatchCount(), wholeAtHd + 1) << "at 1280 x 720";
}

TEST_F(CanvasDrawing, MissingOrMalformedPicturesAreErrors) {
  assets.Write("broken.svg", "<svg");
  // The error comes from making the sprite, before anything is drawn with it.
  EXPECT_THROW(Sprite("absent.png"), Error);
  EXPECT_THROW(Sprite("broken.svg"), Error);
}

}  // namespace
}  // namespace engine
