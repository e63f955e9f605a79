/*
 * Renders small scenes into an offscreen window and compares single pixels, draw counts and draw
 * order with values worked out by hand. A test fills the scene under one root, then Shows takes a
 * screenshot, which draws a frame, and reads one point of it. Materials are mostly unlit, so that
 * a pixel has the plain colour of its box and blending can be computed exactly. Draw counts come
 * from the statistics that DrawFrame returns.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_stage.h"
#include "engine/render/draw_queue.h"
#include "engine/render/environment.h"
#include "engine/render/line.h"
#include "engine/render/merge.h"
#include "engine/render/pass_timer.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/canvas.h"
#include "support/world_test.h"

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// One row of pixels.
TexturePtr Stripes(std::initializer_list<Color> colors) {
  Picture picture{static_cast<int>(colors.size()), 1};
  for (Color color : colors) picture.pixels.push_back(ToPixel(color));
  return std::make_shared<const Texture>(picture);
}

// Being the first base of the fixture, this is built before the world and destroyed after it, so a
// window exists for as long as anything may draw.
struct WithWindow {
  Window window{{.width = 320, .height = 180, .offscreen = true}};
};

// The camera stands at the origin and looks along +z.
class RendererTest : protected WithWindow, public WorldTest {
 protected:
  RendererTest() { Screen::SetSize(320, 180); }

  MeshRenderer& AddBox(Object& parent, Vec3 position, Color color, float size = 1) {
    auto& box = parent.AddChild("box").Add<MeshRenderer>();
    box.object().SetLocalPosition(position);
    box.mesh = BoxMesh(Vec3(size));
    box.materials = {{.color = color, .isUnlit = true}};
    return box;
  }

  // Whether that point of the viewport has that colour.
  static testing::AssertionResult Shows(Vec2 point, Vec3 color) {
    const Picture picture = Renderer::Screenshot();
    // Viewport points count from the bottom and picture rows from the top, hence the flip. A point
    // must have x below 1 and y above 0, or it would fall just past the last column or row.
    const Pixel pixel = picture.At(point.x * picture.width, (1 - point.y) * picture.height);
    return Near(Vec3(pixel.r, pixel.g, pixel.b) / 255.f, color, 0.02f);
  }

  const Vec2 kMiddle{0.5f, 0.5f};
  Object& scene = Object::Create("scene");
  Camera& camera = scene.AddChild("camera").Add<Camera>();
  Environment& environment = scene.Add<Environment>();
};

TEST_F(RendererTest, ThingsShowWhereTheCameraSaysAndAreNotMirrored) {
  const Vec3 place{3, 1, 6};
  AddBox(scene, place, kRed);
  const Vec3 point = camera.WorldToViewport(place);
  // With 60 degrees of view and an aspect of 16:9, x is 0.5 + (3 / 6) / (tan 30 * 16 / 9) / 2 =
  // 0.7436. A mirrored picture would have the box at 0.2564. The third number is the depth.
  EXPECT_TRUE(Near(point, {0.7436f, 0.6443f, 6}));
  EXPECT_TRUE(Shows(point, kRed));
  EXPECT_TRUE(Near(camera.ScreenToWorld(camera.WorldToScreen(place)), place));
}

TEST_F(RendererTest, TheDeepestCameraTakesOverAndTheSkyTurnsWithIt) {
  // The middle of the picture lies straight ahead. A quarter turn to the right looks at 0.75 of
  // its width, which is blue; a sky that turned the wrong way would show the red at 0.25.
  environment.sky = Stripes({kRed, kRed, kRed, kGreen, kGreen, kBlue, kBlue, kBlue});
  EXPECT_TRUE(Shows(kMiddle, kGreen));
  Object& shot = scene.AddChild("shot");
  shot.Add<Camera>().depth = 1;
  shot.SetLocalEuler({0, 90, 0});
  EXPECT_TRUE(Shows(kMiddle, kBlue));
  shot.SetActive(false);
  EXPECT_TRUE(Shows(kMiddle, kGreen));
}

// Below the horizon a sky shows its picture's last row, whether the clear paints it as one colour or
// the sky is drawn all round.
TEST_F(RendererTest, TheSkyShowsItsLastRowBelowTheHorizonAndItsPictureAbove) {
  const auto sky = [](std::initializer_list<Color> lastRow) {
    Picture picture{static_cast<int>(lastRow.size()), 4};
    picture.pixels.assign(lastRow.size() * 3, ToPixel(kRed));
    for (Color color : lastRow) picture.pixels.push_back(ToPixel(color));
    return std::make_shared<const Texture>(picture);
  };
  struct Case {
    TexturePtr sky;
    std::optional<Color> flatBelow;
    Vec3 belowAhead, belowBehind;
  };
  // The first last row is of one colour and so has a flat colour; the second is green in the
  // middle, which is ahead, and blue at both ends, which meet behind.
  const Case cases[] = {
      {sky({kGreen, kGreen, kGreen, kGreen}), kGreen, kGreen, kGreen},
      {sky({kBlue, kGreen, kGreen, kBlue}), std::nullopt, kGreen, kBlue},
  };
  AddBox(scene, {0, 0, 20}, kWhite, 2).object().SetLocalPosition({0, -3, 20});
  for (const Case& test : cases) {
    environment.sky = test.sky;
    EXPECT_EQ(test.sky->BottomColor(), test.flatBelow);
    for (auto [yaw, below] : {std::pair{0.f, test.belowAhead}, {180.f, test.belowBehind}}) {
      camera.object().SetLocalEuler({40, yaw, 0});
      EXPECT_TRUE(Shows(kMiddle, below)) << yaw;
      camera.object().SetLocalEuler({-40, yaw, 0});
      EXPECT_TRUE(Shows(kMiddle, kRed)) << yaw;
    }
    // Looking 8 degrees down, the eye's ray is about 2.7 below the camera at the box's near face,
    // z = 19, and so within its height from -4 to -2. At 40 degrees it passes far under the box.
    camera.object().SetLocalEuler({8, 0, 0});  // scenery stands in front of the lower half
    EXPECT_TRUE(Shows(kMiddle, kWhite));
  }
  EXPECT_EQ(Texture(Picture{}).BottomColor(), std::nullopt);
}

// The ground is drawn after what stands or lies on it, however near it is, so that where they cover it
// its pixels fail the depth test; a flat roof over the eye is no ground, nor is a mat smaller than it.
TEST_F(RendererTest, TheBroadestFlatThingBelowTheEyeIsDrawnLastOfTheScenery) {
  camera.object().SetLocalPosition({0, 1.7f, 0});
  camera.object().SetLocalEuler({20, 0, 0});
  // The ground's top is at y = 0, right under the eye, so sorting by distance would draw it early.
  // The roof is broader, 300 against 200, but lies above the eye at 1.7.
  MeshRenderer& ground = AddBox(scene, {0, -0.005f, 0}, kGreen);
  ground.mesh = BoxMesh({200, 0.01f, 200});
  MeshRenderer& mat = AddBox(scene, {0, 0.005f, 2}, kRed);
  mat.mesh = BoxMesh({2, 0.01f, 2});
  MeshRenderer& roof = AddBox(scene, {0, 4, 6}, kBlue);
  roof.mesh = BoxMesh({300, 0.01f, 300});
  MeshRenderer& wall = AddBox(scene, {0, 2, 9}, kWhite, 3);

  DrawQueue queue(View(camera.ViewMatrix(), Perspective(camera.fieldOfView, 0.1f, 100)), {});
  queue.AddFamily(scene);
  std::vector<const Mesh*> order;
  // The boxes differ in size and so in mesh, which lets the mesh pointers stand for the order.
  for (const MeshDraw& draw : ScenePainter::SortOpaque(queue).rigid) order.push_back(draw.mesh.get());
  EXPECT_THAT(order,
              testing::ElementsAre(mat.mesh.get(), roof.mesh.get(), wall.mesh.get(), ground.mesh.get()));
  EXPECT_TRUE(Shows(Vec2(camera.WorldToViewport({0, 0, 2})), kRed));
  EXPECT_TRUE(Shows(Vec2(camera.WorldToViewport({1.5f, 0, 2})), kGreen));
}

TEST_F(RendererTest, SceneryIsLitByItsLightmapAreaThenGlowsThenFades) {
  environment.lightmaps = {Stripes({kBlack, kBlack, Color(0.25f), Color(0.25f)})};
  MeshRenderer& wall = AddBox(scene, {0, 0, 10.5f}, kWhite);
  wall.materials = {{.color = {0.8f, 0.4f, 0, 1}, .emission = {0, 0, 0.2f, 1}}};
  wall.lightmapIndex = 0;
  // Scale 0.2 and offset 0.7 map the wall to 0.7 to 0.9 of the lightmap's width, inside its lit
  // half.
  wall.lightmapScaleOffset = {0.2f, 1, 0.7f, 0};
  // The lightmap counts double: 0.25 * 2 = 0.5 of the colour gives (0.4, 0.2, 0), and the emission
  // is added unlit.
  EXPECT_TRUE(Shows(kMiddle, {0.4f, 0.2f, 0.2f}));

  Flash({.position = {0, 0, 10}, .color = Color(0.5f), .seconds = 0.1f});
  EXPECT_TRUE(Shows(kMiddle, {0.8f, 0.4f, 0.2f}));
  world.Run(0.2f);
  environment.fog = {.color = kBlue, .start = 5, .end = 15};
  // The flash is over by now. The wall's face is at 10, halfway between 5 and 15, so half its
  // colour mixes with half of the fog's blue.
  EXPECT_TRUE(Shows(kMiddle, {0.2f, 0.1f, 0.6f}));
}

TEST_F(RendererTest, TintFlashFadeAndOffsetChangeOneRenderer) {
  AddBox(scene, {0, 0, 9}, kBlue);
  MeshRenderer& box = AddBox(scene, {0, 0, 4}, kWhite);
  box.materials[0].texture = Stripes({kWhite, kWhite, kWhite, kGreen});
  box.tint = {1, 0, 0, 0.5f};
  EXPECT_TRUE(Shows(kMiddle, {0.5f, 0, 0.5f}));
  box.tint = kWhite;
  // The middle of the box samples 0.5 + 0.45 = 0.95 across the texture, the green stripe. The
  // flash then replaces a quarter of that with red.
  box.materials[0].textureOffset.x = 0.45f;
  box.flash = {1, 0, 0, 0.25f};
  EXPECT_TRUE(Shows(kMiddle, {0.25f, 0.75f, 0}));
}

TEST_F(RendererTest, BonesMoveASkinEvenFromOutOfView) {
  Mesh mesh = *BoxMesh(kOne);
  mesh.bindPoses = {Mat4(1), Mat4(1)};
  // The weights add up to 255, almost evenly split, so bones at x = -30 and 30 leave the box about
  // 0.12 left of the middle. Neither bone is in view, so culling by a bone's position would lose
  // the skin.
  mesh.boneWeights.assign(mesh.positions.size(), {.bones = {0, 1}, .weights = {128, 127}});
  auto& skin = scene.Add<SkinnedRenderer>();
  skin.mesh = Share(mesh);
  skin.materials = {{.color = kRed, .isUnlit = true}};
  skin.bones = {scene.AddChild("left"), scene.AddChild("right")};
  skin.bones[0]->SetLocalPosition({-30, 0, 5});
  skin.bones[1]->SetLocalPosition({30, 0, 5});
  EXPECT_TRUE(Shows(kMiddle, kRed));
}

TEST_F(RendererTest, TheGunShowsOverAWallAtAnyZoomAndItsPointsCanBeFoundInTheWorld) {
  // The wall's face is at z = 0.3, nearer than the muzzle at 1, so plain depth testing would hide
  // the gun.
  AddBox(scene, {0, 0, 2.3f}, kBlue, 4);
  auto& view = scene.AddChild("hands").Add<FirstPersonView>();
  const Vec3 muzzle{0.4f, -0.2f, 1};
  AddBox(view.object(), muzzle, kRed, 0.05f);
  for (float fieldOfView : {60.f, 15.f}) {
    camera.fieldOfView = fieldOfView;
    EXPECT_TRUE(Shows(camera.WorldToViewport(view.ToWorld(muzzle)), kRed)) << fieldOfView;
  }
}

TEST_F(RendererTest, BatchingSavesDrawsButStillCulls) {
  for (float z : {8.f, 10.f, 12.f, -40.f, -42.f}) AddBox(scene, {3, 0, z}, kGreen);
  EXPECT_EQ(Renderer::DrawFrame().draws, 3);
  BatchStatic(scene);
  const FrameStatistics batched = Renderer::DrawFrame();
  EXPECT_EQ(batched.draws, 1);
  // Three boxes of 12 triangles are left; the two behind the camera are culled although they were
  // batched as well.
  EXPECT_EQ(batched.triangles, 36);
  EXPECT_TRUE(Shows(camera.WorldToViewport({3, 0, 8}), kGreen));
}

TEST_F(RendererTest, SpritesBlendFromFarToNearInOneDrawAndLinesAddLight) {
  const TexturePtr plain = Stripes({kWhite});
  for (auto [z, color] : {std::pair{3.f, kRed}, {6.f, kGreen}}) {
    auto& sprite = scene.AddChild("sprite").Add<SpriteRenderer>();
    sprite.object().SetLocalPosition({0, 0, z});
    sprite.look.texture = plain;
    sprite.tint = {Vec3(color), 0.5f};
  }
  EXPECT_EQ(Renderer::DrawFrame().draws, 1);
  auto& line = scene.Add<LineRenderer>();
  line.look.texture = plain;
  line.points = {{-1, 0, 2}, {1, 0, 2}};
  line.tint = kBlue;
  // Green goes first and red halves it, giving (0.5, 0.25, 0); the other order would swap the two.
  // The line adds its blue without covering anything.
  EXPECT_TRUE(Shows(kMiddle, {0.5f, 0.25f, 1}));
}

// Off the middle at 20 to 22 m, pictures alternate from far to near; in the middle, a near sprite of the
// first picture covers a far one of the second.
TEST_F(RendererTest, SpritesCloseTogetherAreDrawnAPictureAtATimeButFarApartKeepTheirOrder) {
  // The pictures look alike but are separate textures, so sprites that use different ones cannot
  // share a draw.
  const TexturePtr first = Stripes({kWhite}), second = Stripes({kWhite});
  const auto addSprite = [&](Vec3 position, const TexturePtr& picture, Color color) {
    auto& sprite = scene.AddChild("sprite").Add<SpriteRenderer>();
    sprite.object().SetLocalPosition(position);
    sprite.look.texture = picture;
    sprite.tint = {Vec3(color), 0.5f};
  };
  for (float z : {20.2f, 20.6f, 21.f, 21.4f})
    addSprite({6, 0, z}, z < 20.5f || z == 21.f ? first : second, kBlue);
  addSprite({0, 0, 6}, second, kGreen);
  addSprite({0, 0, 3}, first, kRed);
  // Strictly by distance the pictures alternate and six sprites would take six draws. The four far
  // ones take one per picture, and the two in the middle keep one each.
  EXPECT_EQ(Renderer::DrawFrame().draws, 4);
  EXPECT_TRUE(Shows(kMiddle, {0.5f, 0.25f, 0}));
}

TEST_F(RendererTest, ASpriteIsCutDownToWhatItsPictureCoversWithoutMoving) {
  Picture picture = Picture::Filled(32, 32);
  for (int y = 20; y < 28; ++y) {
    for (int x = 4; x < 12; ++x) picture.At(x, y) = ToPixel(kRed);
  }
  auto& sprite = scene.AddChild("sprite").Add<SpriteRenderer>();
  sprite.object().SetLocalPosition({0, 0, 4});
  sprite.size = {2, 2};
  sprite.look.texture = std::make_shared<const Texture>(picture);
  // The red block spans 4 to 12 across and 20 to 28 down, and two pixels are added on each side. A
  // picture that covers nothing keeps its whole area.
  EXPECT_EQ(sprite.look.texture->CoveredArea(), Vec4(2, 18, 14, 30) / 32.f);  // with a margin
  EXPECT_EQ(Texture(Picture::Filled(4, 4)).CoveredArea(), Vec4(0, 0, 1, 1));
  // The block's centre is at (8, 24) of 32 pixels, which on a sprite 2 wide and high is (-0.5,
  // -0.5) from its middle. Cutting the quad down must not shift that.
  EXPECT_TRUE(Shows(camera.WorldToViewport({-0.5f, -0.5f, 4}), kRed));
  EXPECT_TRUE(Shows(camera.WorldToViewport({0.5f, 0.5f, 4}), kBlack));
}

TEST_F(RendererTest, PassesAreTimedOnlyWhenAskedAndAPassWithinAnotherIsPartOfIt) {
  environment.sky = Stripes({kRed});
  AddBox(scene, {0, 0, 5}, kGreen);
  EXPECT_TRUE(Renderer::DrawFrame().passMs.empty());
  TimePasses(true);
  const FrameStatistics timed = Renderer::DrawFrame();
  {
    // These run after the frame's numbers were copied, so they show up in the service's statistics
    // and not in the copy.
    TimedPass outer("outer");
    TimedPass inner("inner");
  }
  TimePasses(false);
  std::vector<std::string> passes;
  for (const auto& [pass, ms] : timed.passMs) passes.push_back(pass);
  EXPECT_THAT(passes, testing::ElementsAre("canvas", "clear", "effects", "figures", "first_person", "scenery",
                                           "sky"));
  const auto& afterwards = Service<FrameStatistics>().passMs;
  EXPECT_TRUE(afterwards.contains("outer"));
  EXPECT_FALSE(afterwards.contains("inner"));
  for (const auto& [pass, ms] : timed.passMs) EXPECT_GE(ms, 0) << pass;
}

TEST_F(RendererTest, AStageKeepsItsPlaceAndOrderOnTheCanvasAtAnyAspect) {
  // Fog that is complete after 1 m would turn the boxes blue if it reached the stages.
  environment.fog = {.color = kBlue, .end = 1};
  Object& canvas = Object::Create("Canvas");
  canvas.Add<Canvas>();
  const auto addStage = [&](Color color, float z) -> Object& {
    Object& stage = canvas.AddChild("stage");
    stage.SetLocalPosition({-400, 200, 0});
    stage.Add<CanvasStage>();
    AddBox(stage, {0, 0, z}, color, 20);
    return stage;
  };
  addStage(kRed, -100);
  // The pop-up's box lies deeper, at 100 against -100, yet has to cover the other: the order of
  // the stages on the canvas decides, not depth.
  Object& popUp = addStage(kGreen, 100);
  for (int width : {320, 180}) {
    Screen::SetSize(width, 180);
    Step();
    const Vec2 place = Canvas::ToScreen({-400, 200}) / Screen::Size();
    popUp.SetActive(true);
    EXPECT_TRUE(Shows(place, kGreen)) << width;
    popUp.SetActive(false);
    EXPECT_TRUE(Shows(place, kRed)) << width;
  }
}

}  // namespace
}  // namespace engine
