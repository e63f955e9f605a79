/*
 * Runs particle systems for set times and checks how many particles live, when an effect counts as
 * over, and where a particle has flown. Positions are read back from the quads that the system
 * submits for drawing, so the tests see what a player would.
 */
#include "engine/render/particles.h"

#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

class ParticlesTest : public WorldTest {
 protected:
  // Where the first particle is drawn.
  Vec3 Drawn() const {
    // The identity view leaves positions in world space, and the tiny scale keeps particles some
    // metres away within the view. Corners 0 and 2 lie opposite each other, so their mean is the
    // centre.
    DrawQueue queue(View(Mat4(1), ComposeMatrix(kZero, kNoRotation, Vec3(0.001f))), {});
    system.Submit(queue);
    return (queue.quads.at(0)[0].position + queue.quads.at(0)[2].position) / 2.f;
  }

  Object& effect = Object::Create("effect");
  ParticleSystem& system = effect.Add<ParticleSystem>();
};

TEST_F(ParticlesTest, IsAliveUntilItsChildrensLastParticleDiesAndAgainWhenShown) {
  system.settings = {.burst = 5, .life = 0.2f};
  effect.AddChild("smoke").Add<ParticleSystem>().settings = {.delay = 0.5f, .burst = 1, .life = 0.5f};
  world.Run(0.4f);
  // The system's own five died at 0.2 s, but the child's particle is only born at 0.5 s and dies
  // at 1 s.
  EXPECT_EQ(system.Count(), 0);
  EXPECT_TRUE(system.IsAlive());
  world.Run(0.7f);
  EXPECT_FALSE(system.IsAlive());

  effect.SetActive(false);
  effect.SetActive(true);
  Step(2);
  EXPECT_EQ(system.Count(), 5);
}

TEST_F(ParticlesTest, ARateKeepsToScaledTimeUntilStopped) {
  // Looping carries the rate on past the 0.3 s, and a life of 10 s means that no death disturbs
  // the count.
  system.settings = {.rate = 20, .duration = 0.3f, .loops = true, .life = 10};
  world.Run(1);
  Time::SetScale(0);
  world.Run(1);
  EXPECT_NEAR(system.Count(), 20, 1);
  Time::SetScale(1);
  system.Stop();
  world.Run(1);
  EXPECT_NEAR(system.Count(), 20, 1);
}

TEST_F(ParticlesTest, FlyUnderGravityAndDragInTheirOwnSpace) {
  // Turned by 90 degrees the effect shoots along +x at 4 m/s. Gravity 10 pulls 10 / 2 = 5 m down
  // in a second, drag 1 shortens the way to 4 * (1 - 1/e) = 2.528, and a local particle follows
  // the effect to z = 7.
  const struct {
    float gravity, drag;
    bool isLocal;
    Vec3 afterASecond;
  } cases[] = {{10, 0, false, {4, -5, 0}}, {0, 1, false, {2.528f, 0, 0}}, {0, 0, true, {4, 0, 7}}};
  effect.SetLocalEuler({0, 90, 0});
  for (const auto& [gravity, drag, isLocal, afterASecond] : cases) {
    // A life of 1.01 s just outlasts the second measured; the step that opens the next case ends
    // it, so the first quad drawn is the new particle's.
    system.settings = {
        .life = 1.01f, .speed = 4, .coneAngle = 0, .gravity = gravity, .drag = drag, .isLocal = isLocal};
    effect.SetLocalPosition(kZero);
    Step();
    system.Emit(1);
    effect.SetLocalPosition({0, 0, 7});
    world.Run(1);
    EXPECT_TRUE(Near(Drawn(), afterASecond, 0.01f));
  }
}

}  // namespace
}  // namespace engine
