/*
 * Casts rays, lines and capsules at small scenes of colliders and checks the reported point,
 * normal, distance, order and owner. Expected values are worked out from the sizes of the shapes.
 * Results that are lists are compared by object name through Names, nearest first. Steps are taken
 * only where something must be animated or destroyed before the next query.
 */
#include <gmock/gmock.h>

#include "engine/animation/state_machine.h"
#include "engine/physics/physics.h"
#include "support/solids.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using CastTest = WorldTest;

std::vector<std::string> Names(const std::vector<Hit>& hits) {
  std::vector<std::string> names;
  for (const Hit& hit : hits) names.push_back(hit.collider->object().name);
  return names;
}

TEST_F(CastTest, RaysFindTheSurfaceOfEveryKindOfCollider) {
  AddGround(140);
  Object& box = AddSolid<BoxCollider>("box", {10, 2, 0}).object();
  // The quarter turn about y lays the stretched side along z, so the face met by the ray is 4 / 2
  // = 2 m before the centre. Ignoring the turn or the scale would give 0.5.
  box.SetLocalPose({10, 2, 0}, Euler({0, 90, 0}), {4, 1, 1});
  AddSolid<SphereCollider>("sphere", {20, 2, 0}).object().SetLocalScale(2);
  AddSolid<CapsuleCollider>("capsule", {30, 2, 0}).Span(kZero, {3, 0, 0}, 0.25f);
  struct {
    // Directions need not have unit length: the first is 7 long, yet the distance expected is the
    // plain 50 m down to the ground.
    Vec3 origin, direction, point, normal;
  } cases[] = {{{3, 50, -4}, {0, -7, 0}, {3, 0, -4}, kUp},
               {{10, 2, -9}, kForward, {10, 2, -2}, -kForward},
               {{20.6f, 2, -90}, kForward, {20.6f, 2, -0.8f}, {0.6f, 0, -0.8f}},
               {{32.5f, 9, 0}, -kUp, {32.5f, 2.25f, 0}, kUp}};
  for (const auto& c : cases) {
    const std::optional<Hit> hit = RayCast(c.origin, c.direction);
    ASSERT_TRUE(hit) << c.origin.x;
    EXPECT_TRUE(Near(hit->point, c.point, 0.005f));
    EXPECT_TRUE(Near(hit->normal, c.normal, 0.01f));
    EXPECT_NEAR(hit->distance, Distance(c.origin, c.point), 0.005f);
    EXPECT_FALSE(LineCast(c.origin, c.point - 0.02f * Normalized(c.direction)));
  }
  EXPECT_FALSE(RayCast({21.02f, 2, -9}, kForward));
}

TEST_F(CastTest, CastsSkipWhatTheyStartInAndWhatTheMaskLeavesOut) {
  auto& far = AddSolid<BoxCollider>("far", {0, 0, 9}, "Ground");
  far.isStatic = true;
  AddSolid<BoxCollider>("box around", kZero);
  AddSolid<SphereCollider>("sphere around", kZero);
  AddSolid<SphereCollider>("player", {0, 0, 2}, "Player");
  AddSolid<SphereCollider>("volume", {0, 0, 3}, "Trigger");
  AddSolid<SphereCollider>("off", {0, 0, 4}).SetEnabled(false);
  AddSolid<SphereCollider>("pickup", {0, 0, 5}, "Ground").isTrigger = true;
  // With its radius of 0.5 this sphere stays 0.9 away from the axis: a probe of radius 1 touches
  // it, while one of 0.8 or a bare ray passes by.
  AddSolid<SphereCollider>("aside", {1.4f, 0, 7}, "Enemy");

  EXPECT_THAT(Names(RayCastAll(kZero, kForward)), ElementsAre("pickup", "far"));
  // A reach of 8 ends before the far box, whose face is at 8.5. Asking for all layers adds the
  // player but still not the volume.
  EXPECT_THAT(Names(RayCastAll(kZero, kForward, 8, kAllLayers)), ElementsAre("player", "pickup"));
  EXPECT_THAT(Names(CapsuleCastAll(kZero, kForward / 2.f, 1, kForward)),
              ElementsAre("pickup", "aside", "far"));
  EXPECT_THAT(Names(CapsuleCastAll(kZero, kForward / 2.f, 0.8f, kForward, 1000, MaskOf("Enemy"))),
              ElementsAre());

  // Scenery that is switched off and on again is found again, on its own layer alone.
  far.SetEnabled(false);
  EXPECT_THAT(Names(RayCastAll(kZero, kForward, kEndless, MaskOf("Ground"))), ElementsAre("pickup"));
  far.SetEnabled(true);
  EXPECT_THAT(Names(RayCastAll(kZero, kForward, kEndless, MaskOf("Ground"))), ElementsAre("pickup", "far"));
  EXPECT_THAT(Names(RayCastAll(kZero, kForward, kEndless, MaskOf("Enemy"))), ElementsAre());
}

TEST_F(CastTest, ACapsuleMeetsRoundLimbsWhereTheyAre) {
  // The probe's leading ball starts at z = 0.5 and stops when its centre is the sum of both radii
  // away: 5 - 0.5 - (0.5 + 1) = 3 for the ball. Alongside, 0.6 off the axis, a sum of 0.7 leaves a
  // depth of sqrt(0.49 - 0.36). A zero normal is not checked.
  struct {
    Vec3 from, to;
    float radius;
    std::optional<float> distance;  // that the probe travels, or no hit
    Vec3 normal;
  } cases[] = {{{0, 0, 5}, {0, 0, 5}, 1, 3, -kForward},                             // a ball
               {{-2, 0, 10}, {2, 0, 10}, 0.25f, 8.75f, -kForward},                  // a limb across
               {{0.6f, 0, 20}, {0.6f, 0, 22}, 0.2f, 19.5f - std::sqrt(0.13f), {}},  // one alongside
               {{0.8f, 0, 20}, {0.8f, 0, 22}, 0.2f, {}, {}},                        // just aside
               {{0, 0, -4}, {0, 0, -2}, 0.2f, {}, {}}};                             // behind
  for (const auto& c : cases) {
    Object& limb = Object::Create("limb");
    limb.layer = LayerNumber("Enemy");
    limb.Add<CapsuleCollider>().Span(c.from, c.to, c.radius);
    const std::vector<Hit> hits = CapsuleCastAll(kZero, kForward / 2.f, 0.5f, kForward, 100, MaskOf("Enemy"));
    ASSERT_EQ(hits.size(), c.distance ? 1u : 0u) << c.from.z;
    if (c.distance) {
      EXPECT_NEAR(hits[0].distance, *c.distance, 0.005f) << c.from.z;
      if (c.normal != kZero) {
        EXPECT_TRUE(Near(hits[0].normal, c.normal, 0.01f)) << c.from.z;
      }
    }
    // Destruction takes hold with the step; until then this limb would turn up in the next case
    // too.
    limb.Destroy();
    Step();
  }
}

TEST_F(CastTest, ARayPicksTheLimbOfAMovingFigureWhereItIsNow) {
  Object& figure = Object::Create("figure");
  Object& shoulder = figure.AddChild("shoulder");
  Object& hand = shoulder.AddChild("hand");
  hand.SetLocalPosition({0, -2, 0});
  hand.Add<SphereCollider>().radius = 0.1f;
  figure.Add<RigidBody>().isKinematic = true;
  auto graph = std::make_shared<StateGraph>("figure");
  // By the end of the clip the shoulder is 6 up and turned by 90 degrees, which swings the hand
  // from (0, -2) below it to (2, 0) beside it, so to (2, 6) in the world.
  graph->Add(Clip("Rise")
                 .Turn("shoulder", {{0, kZero}, {1, {0, 0, 90}}})
                 .Move("shoulder", {{0, kZero}, {1, {0, 6, 0}}}));
  figure.Add<StateMachine>().graph = graph;
  Step();
  EXPECT_TRUE(RayCast({0, -2, -5}, kForward));

  Step(70);
  EXPECT_TRUE(RayCast({2, 6, -5}, kForward));
  figure.SetPosition({40, 0, 0});
  // No step lies between the move and this ray, so the new pose has to count at once.
  const std::optional<Hit> hit = RayCast({42, 6, -5}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->object(), &hand);
  EXPECT_EQ(hit->object.Get(), &figure);

  // Detached first, the hand is not destroyed with the figure and keeps its place in the world.
  // With no body above it, it is then reported as its own object.
  hand.SetParent(nullptr);
  figure.Destroy();
  Step();
  EXPECT_EQ(RayCast({42, 6, -5}, kForward).value().object.Get(), &hand);
}

}  // namespace
}  // namespace engine
