// Models, animation, navigation, physics and drawing together, on the game's own assets.
#include "content/enemies/figure.h"
#include "content/levels/district.h"
#include "engine/animation/state_machine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace content {
namespace {

using namespace engine;

// A base class rather than a member, and named before WorldTest, so that the window is there
// before the world is built and outlasts it.
struct WithWindow {
  Window window{{.width = 640, .height = 360, .offscreen = true}};
};

// The camera looks north up the old town's high street.
class StreetScene : protected WithWindow, public WorldTest {
 protected:
  // The scene is switched off while it is filled, so that its parts come to life together with
  // everything in place. The camera stands 4 m back from the street point at eye height, and one
  // second passes before a test begins.
  StreetScene() {
    Screen::SetSize(640, 360);
    RegisterScenery();
    scene.SetActive(false);
    AddDistrict(scene, "old_town");
    camera.object().SetPosition(kStreet + Vec3(0, 1.5f, -4));
    scene.SetActive(true);
    world.Run(1);
  }

  // The walker starts out facing its goal and plays a single walking state while the agent moves
  // it at 1 m/s. The object belongs to the scene; the Figure returned is a handle to it.
  Figure AddWalker(Vec3 from, Vec3 to) {
    Figure figure(scene.AddChild("walker"), "thin_walker");
    figure.root.SetPosition(from);
    figure.root.SetRotation(LookRotation(to - from));
    figure.AddHitShapes();
    figure.Animate([](StateGraph& graph) { graph.Add("Walk0"); });
    auto& agent = figure.root.Add<NavAgent>();
    agent.speed = 1;
    agent.SetDestination(to);
    return figure;
  }

  // The viewport counts upwards from the bottom and the picture's rows downwards from the top,
  // hence 1 - y: a height of 0.75 in 360 rows is row 90. The place must be in view, or the pixel
  // lies outside the picture.
  Vec3 ColorAt(Vec3 place) const {
    const Picture picture = Renderer::Screenshot();
    const Vec3 point = camera.WorldToViewport(place);
    const Pixel pixel = picture.At(point.x * picture.width, (1 - point.y) * picture.height);
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.f;
  }

  // Members are built in this order, and the camera is added to the scene, so the scene must stay
  // above it.
  const Vec3 kStreet = DistrictPlaces("old_town")["high_street"].As<Vec3>();
  Object& scene = Object::Create("scene");
  Camera& camera = scene.AddChild("camera").Add<Camera>();
};

TEST_F(StreetScene, FiguresWalkRoundAnObstacleOnLightmappedGround) {
  constexpr float kRadius = 0.8f;
  const Vec3 obstacle = kStreet + kForward * 3.f;
  Object& post = scene.AddChild("post");
  post.SetPosition(obstacle);
  post.Add<NavObstacle>().radius = kRadius;
  // The straight ways run 0.6 m to either side of the post's centre, inside its 0.8 m radius, so
  // neither walker can arrive without going round.
  const Vec3 goals[] = {kStreet + kRight * 0.6f, kStreet - kRight * 0.6f};
  const Figure walkers[] = {AddWalker(goals[0] + kForward * 6.f, goals[0]),
                            AddWalker(goals[1] + kForward * 7.f, goals[1])};

  float nearest = kEndless;
  // 900 steps are 15 s at 60 a second, ample for about 7 m at 1 m/s and the detour.
  for (int step = 0; step < 15 * 60; ++step) {
    Step();
    for (const Figure& walker : walkers) {
      nearest = std::min(nearest, glm::length(Flat(walker.root.Position() - obstacle)));
    }
  }
  EXPECT_GT(nearest, kRadius);
  for (int i : {0, 1}) EXPECT_TRUE(Near(walkers[i].root.Position(), goals[i], 0.4f));

  const Vec3 ground = kStreet + kRight * 2.f;
  const Vec3 lit = ColorAt(ground);
  // One black texel reads black wherever the ground looks it up. If the ground then turns black,
  // its light came from the lightmap.
  const auto darkness = std::make_shared<const Texture>(Picture::Filled(1, 1, ToPixel(kBlack)));
  scene.GetInChildren<Environment>()->lightmaps = {darkness};
  EXPECT_FALSE(Near(lit, kZero, 0.1f));
  EXPECT_TRUE(Near(ColorAt(ground), kZero, 0.02f));
}

TEST_F(StreetScene, ARayPicksTheLimbThatIsDrawnThere) {
  struct Limb {
    const char *tag, *mesh;
    float side;  // of the screen: the figure faces the camera, so its left is on the right
  };
  constexpr Limb kLimbs[] = {{"LeftArm", "left_arm", 1},
                             {"RightArm", "right_arm", -1},
                             {"LeftLeg", "left_leg", 1},
                             {"RightLeg", "right_leg", -1}};
  // Walking towards the camera from 1 m beyond the street point, it covers at most 1.6 m over the
  // four limbs and stays more than 3 m from the eye.
  const Figure walker = AddWalker(kStreet + kForward, kStreet - kForward * 3.f);
  const Vec3 eye = camera.object().Position();

  for (const Limb& limb : kLimbs) {
    SCOPED_TRACE(limb.tag);
    world.Run(0.4f);
    const Vec3 aim = walker.HitShapes(limb.tag).at(0)->object().Position();  // the hand or the shin
    // Multiplying by the side lets one test serve both halves: a right arm at 0.45 gives -0.05
    // times -1, which is above 0.
    EXPECT_GT((camera.WorldToViewport(aim).x - 0.5f) * limb.side, 0);
    const std::optional<Hit> hit = RayCast(eye, aim - eye);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().tag, limb.tag);

    // Full green flash hides the shading, so the pixel shows whether this mesh is drawn where the
    // ray hit. It is cleared afterwards so that the next limb is judged by its own flash.
    Color& flash = walker.Node(limb.mesh).Get<MeshRenderer>()->flash;
    flash = {0, 1, 0, 1};
    EXPECT_TRUE(Near(ColorAt(aim), {0, 1, 0}, 0.02f));
    flash = Color(0);
  }
}

}  // namespace
}  // namespace content
