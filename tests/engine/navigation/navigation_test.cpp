/*
 * Checks path queries on a NavMesh and the walking of NavAgents across it, in a world advanced
 * step by step. AddYard supplies the ground, house and fence whose sizes give the expected
 * positions, and AddWalker the agents that move among them. Sixty steps make a second, which ties
 * the step counts to speeds and distances. The last case makes its own worlds, since it has to run
 * one scene twice.
 */
#include "engine/core/error.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "support/solids.h"
#include "support/world_test.h"

namespace engine {
namespace {

// A yard of 30 m with a house from (-4, -2) to (4, 2), and a fence that shuts off all beyond x = 10.
NavMesh& AddYard() {
  Object& yard = AddGround(30).object();
  // The box is centred on the ground, so its height of 8 puts the roof at y = 4, with as much
  // again below.
  yard.AddChild("house").Add<BoxCollider>().size = {8, 8, 4};
  auto& fence = yard.AddChild("fence").Add<BoxCollider>();
  fence.center = {10, 0.5f, 0};
  fence.size = {0.2f, 1, 30};
  return yard.Add<NavMesh>();
}

NavAgent& AddWalker(Vec3 position) {
  Object& walker = Object::Create("walker");
  walker.SetPosition(position);
  return walker.Add<NavAgent>();
}

class NavigationTest : public WorldTest {
 protected:
  // The base class is constructed before this member, so AddYard runs after WorldTest has been set
  // up.
  NavMesh& mesh = AddYard();
};

TEST_F(NavigationTest, QueriesKnowWallsAndWays) {
  EXPECT_TRUE(Near(mesh.NearestPoint({-7, 1, 7}), {-7, 0, 7}));
  EXPECT_TRUE(Near(mesh.NearestPoint({-90, 0, 0}), {-14.5f, 0, 0}, 0.5f));
  EXPECT_FALSE(mesh.Contains(kZero));
  EXPECT_TRUE(mesh.Contains({0, 4, 0}));  // the roof
  EXPECT_FALSE(mesh.HasPath({7, 0, 0}, {13, 0, 0}));
  // Cutting the corners exactly would give 2 * 5.66 + 4 = 15.3, which is out of tolerance; keeping
  // about half a metre off the walls gives 16.4.
  EXPECT_NEAR(mesh.PathLength({0, 0, -6}, {0, 0, 6}).value(), 16.5f, 1);
  // A mesh with no colliders to build from throws when queried, rather than answering no.
  EXPECT_THROW(Object::Create("void").Add<NavMesh>().Contains(kZero), Error);
}

TEST_F(NavigationTest, ALowCeilingIsWalkedNeitherUnderNorOn) {
  Object& lid = AddGround(4).object();
  lid.SetLocalPose({-9, 0.9f, 9}, Euler({180, 0, 0}), kOne);
  lid.SetParent(&mesh.object());
  EXPECT_FALSE(mesh.Contains({-9, 0, 9}, 2));
}

TEST_F(NavigationTest, AKeyedMeshOutlastsItsScene) {
  mesh.cacheKey = "yard";
  Step();
  mesh.object().Destroy();
  Step();
  // With no colliders of its own, this mesh can answer only from what was kept under the key.
  auto& again = Object::Create("no colliders").Add<NavMesh>();
  again.cacheKey = "yard";
  EXPECT_TRUE(again.Contains({-7, 0, 7}));
}

TEST_F(NavigationTest, AnAgentWalksRoundAHouseAtItsSpeedFacingTheWayItGoes) {
  NavAgent& agent = AddWalker({0, 0, -6});
  agent.speed = agent.acceleration = 2;
  agent.SetDestination({0, 0, 6});
  // Half a second at an acceleration of 2 gives 1 m/s; after the next 60 steps the speed would be
  // 3, but is held at 2.
  Step(30);
  EXPECT_NEAR(glm::length(agent.Velocity()), 1, 0.05f);
  Step(60);
  EXPECT_NEAR(glm::length(agent.Velocity()), 2, 0.05f);
  EXPECT_LT(Angle(agent.object().Forward(), agent.Velocity()), 5);
  for (int step = 0; step < 500; ++step) {
    Step();
    const Vec3 at = agent.object().Position();
    ASSERT_TRUE(std::abs(at.x) > 4.2f || std::abs(at.z) > 2.2f) << step;
  }
  EXPECT_TRUE(Near(agent.object().Position(), {0, 0, 6}, 0.05f));
}

TEST_F(NavigationTest, PlacesOffTheMeshAndGoalsOutOfReachGiveWayToTheNearest) {
  NavAgent& agent = AddWalker({-40, 3, 9});
  Step();
  EXPECT_TRUE(Near(agent.object().Position(), {-14.5f, 0, 9}, 0.5f));
  agent.SetDestination({13, 0, 9});
  world.Run(9);
  // The goal lies behind the fence, whose near face is at x = 9.9, so the agent stops just short
  // of it.
  EXPECT_TRUE(Near(agent.object().Position(), {9.3f, 0, 9}, 0.5f));
}

TEST_F(NavigationTest, TheGameMayShoveAnAgentButNotThroughAWall) {
  NavAgent& agent = AddWalker({0, 0, -5});
  for (int step = 0; step < 60; ++step) {
    // Sixty shoves of 0.1 add up to 6 m, which would end at z = 1, inside the house, if the wall
    // at z = -2 did not hold.
    agent.object().Translate({0, 0, 0.1f});
    Step();
  }
  EXPECT_TRUE(Near(agent.object().Position(), {0, 0, -2.6f}, 0.3f));

  agent.SetDestination({0, 0, -9});
  // Disabling drops the destination: once enabled again beyond the house, the agent stays where it
  // was put instead of setting off for z = -9.
  agent.SetEnabled(false);
  agent.object().SetPosition({0, 0, 8});
  agent.SetEnabled(true);
  Step(30);
  EXPECT_TRUE(Near(agent.object().Position(), {0, 0, 8}));
}

TEST_F(NavigationTest, AgentsPassEachOtherAndObstacles) {
  for (const float speed : {0.5f, 5.f}) {
    Object& post = Object::Create("post");
    post.SetPosition({-9, 0, 3});
    post.Add<NavObstacle>();
    Object* walkers[2];
    for (const int side : {0, 1}) {
      NavAgent& agent = AddWalker({-9, 0, side ? 6 : -6});
      agent.speed = agent.acceleration = speed;
      agent.SetDestination({-9, 0, side ? -6 : 6});
      walkers[side] = &agent.object();
    }
    // The straight way is 12 m: at 0.5 m/s that takes 24 s of the 34 allowed, which leaves time to
    // speed up and to go round.
    for (int step = 0; step < 60 * (2 + 16 / speed); ++step) {
      Step();
      ASSERT_GT(Distance(walkers[0]->Position(), walkers[1]->Position()), 0.7f);
      for (Object* walker : walkers) ASSERT_GT(Distance(walker->Position(), post.Position()), 0.7f);
    }
    EXPECT_TRUE(Near(walkers[0]->Position(), {-9, 0, 6}, 0.1f)) << speed;
    EXPECT_TRUE(Near(walkers[1]->Position(), {-9, 0, -6}, 0.1f)) << speed;
    for (Object* object : {&post, walkers[0], walkers[1]}) object->DestroyNow();
  }
}

TEST(Motion, ACrowdAndItsDebrisRepeatExactlyWhereverTheyLieInMemory) {
  // Declared outside the lambda so that the blocks outlive the first run and shift where the
  // second run's objects are allocated. The places are then compared exactly, with no tolerance.
  std::vector<std::unique_ptr<char[]>> litter;
  const auto run = [&] {
    World world;
    AddYard();
    std::vector<Object*> things;
    for (int i = 0; i < 20; ++i) {
      NavAgent& agent = AddWalker({i % 5 - 2, 0, -5 - i / 5});
      agent.SetDestination({0, 0, 6});
      Object& brick = AddSolid<BoxCollider>("brick", {i - 10, 3, -4}).object();
      brick.Add<RigidBody>().velocity = {1, 0, i};
      things.insert(things.end(), {&agent.object(), &brick});
      litter.push_back(std::make_unique<char[]>(64 * i));
    }
    world.Run(4);
    std::vector<Vec3> places;
    for (Object* thing : things) places.push_back(thing->Position());
    return places;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
