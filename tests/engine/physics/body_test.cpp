/*
 * Checks how rigid bodies fly, land and rest, and which trigger entries are reported, by stepping
 * a world and comparing positions or recorded names. Sixty steps make a second, so a speed divided
 * by 60 is the distance covered in one step. Many speeds are chosen so that a body crosses thin
 * things between two steps, where a test of end positions alone would miss them. Listener collects
 * the reports for the trigger cases.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "support/solids.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using BodyTest = WorldTest;
using TriggerTest = WorldTest;

// Records each entry as a pair: met[i] names the object of the other collider, and places[i] is
// where the listener's own object stood when it was told.
struct Listener : Component {
  void OnTriggerEnter(Collider& other) override {
    met.push_back(other.object().name);
    places.push_back(object().Position());
  }
  std::vector<std::string> met;
  std::vector<Vec3> places;
};

RigidBody& AddPebble(Vec3 position, bool isTrigger = false) {
  auto& collider = AddSolid<SphereCollider>("pebble", position);
  collider.radius = 0.05f;
  collider.isTrigger = isTrigger;
  return collider.object().Add<RigidBody>();
}

TEST_F(BodyTest, ForcesGravityAndHeldAxesShapeTheFlight) {
  RigidBody& body = Object::Create("limb").Add<RigidBody>();
  body.mass = 2;
  body.useGravity = false;
  // Each push gives a speed for the second that follows. The impulse gives 4 / 2 = 2 m/s; the
  // force acts for one step, 120 / 60 / 2 = 1 m/s; the explosion, halfway out in its radius of 10,
  // gives 240 / 60 / 2 = 2 m/s.
  body.AddImpulse({4, 0, 0});
  body.AddForce({0, 120, 0});
  body.AddExplosionForce(480, {0, 0, -5}, 10);
  Step(60);
  EXPECT_TRUE(Near(body.object().Position(), {2, 1, 2}));

  body.useGravity = true;
  body.holdPosition = {.x = true, .z = true};
  Step(60);
  // At scale 0 the second lot of 60 steps moves nothing, so the expected height counts one second
  // of fall: 1 + 1 - 9.81 / 2.
  Time::SetScale(0);
  Step(60);
  EXPECT_TRUE(Near(body.object().Position(), {2, 2 - 9.81f / 2, 2}, 0.1f));

  body.object().SetActive(false);
  EXPECT_EQ(body.velocity, kZero);
}

TEST_F(BodyTest, AFastBodyLandsOnThinGroundAndFallsAgainWhenItsSupportGoes) {
  Object& ground = AddGround(140).object();
  RigidBody& pebble = AddPebble({3, 10, 1});
  pebble.bounciness = 0;
  // This is 1.5 m a step, fifteen times the pebble's width.
  pebble.velocity = {0, -90, 0};
  Step(180);
  EXPECT_NEAR(pebble.object().Position().y, 0.05f, 0.02f);
  EXPECT_EQ(pebble.velocity, kZero);

  // The pebble is at rest by now, so it has to start moving again without being touched.
  ground.Destroy();
  Step(60);
  EXPECT_LT(pebble.object().Position().y, -1);
}

TEST_F(BodyTest, NoTumblingBoxFallsThroughADistrictsGround) {
  AddGround(140);
  std::vector<Object*> boxes;
  for (int i = 0; i < 100; ++i) {
    auto& box = AddSolid<BoxCollider>("box", {i * 0.7f - 30, 1.5f + i % 4, i % 13 * 3 - 20});
    // Odd boxes are 2 cm thick and even ones 10 cm; one that slipped through the ground would end
    // below y = 0 and out of tolerance.
    box.size = Vec3(1, 1, 3) * (i % 2 ? 0.02f : 0.1f);
    box.object().SetRotation(Euler({i * 11, i * 29, 0}));
    box.object().Add<RigidBody>().velocity = {1, 1.4f, 1};
    boxes.push_back(&box.object());
  }
  Step(180);
  for (Object* box : boxes) EXPECT_NEAR(box->Position().y, 0.1f, 0.1f);
}

TEST_F(BodyTest, AKinematicFigureSetLooseDropsAsOneAndStopsWhenItsBodyIsRemoved) {
  AddSolid<BoxCollider>("floor", {0, -0.5f, 0}).size = {20, 1, 20};
  Object& figure = AddSolid<SphereCollider>("figure", {0, 4, 0}).object();
  figure.AddChild("head").Add<SphereCollider>().center = kForward;
  auto& body = figure.Add<RigidBody>();
  body.isKinematic = true;
  Step(10);
  EXPECT_TRUE(Near(figure.Position(), {0, 4, 0}));

  body.isKinematic = false;
  Step(180);
  EXPECT_NEAR(figure.Position().y, 0.5f, 0.02f);

  // With the body gone, the figure stays in the air where it is put, as gravity no longer moves
  // it.
  body.Remove();
  Step();
  figure.SetPosition({0, 4, 0});
  Step(10);
  EXPECT_TRUE(Near(figure.Position(), {0, 4, 0}));
}

TEST_F(TriggerTest, BothSidesHearOfEachEntryOnce) {
  AddGround(20);
  auto& volume = AddSolid<BoxCollider>("volume", kZero, "Trigger");
  volume.isTrigger = true;
  const auto& inVolume = volume.object().Add<Listener>();
  Object& figure = Object::Create("figure");
  figure.Add<RigidBody>().isKinematic = true;
  figure.AddChild("leg").Add<CapsuleCollider>();
  // The listener sits beside the body while the collider is on a child, and still hears of what
  // the child meets.
  const auto& onFigure = figure.Add<Listener>();
  Step(5);
  EXPECT_THAT(inVolume.met, ElementsAre("leg"));
  EXPECT_THAT(onFigure.met, ElementsAre("volume"));

  // The count is checked before each move, so it must still be 1 after the jump from 1.1 to -5:
  // being set down on the far side is no entry.
  for (const float x : {1.1f, -5.f, -0.9f}) {  // out, across, in
    EXPECT_EQ(inVolume.met.size(), 1u);
    figure.SetPosition({x, 0, 0});
    Step();
  }
  EXPECT_EQ(inVolume.met.size(), 2u);
  // Switching the volume off and on between two steps makes the leg, which never left, count as a
  // new entry.
  volume.SetEnabled(false);
  volume.SetEnabled(true);
  Step();
  EXPECT_EQ(inVolume.met.size(), 3u);
}

TEST_F(TriggerTest, AFlyingSolidMeetsATriggerThatAFigureCarries) {
  Object& figure = Object::Create("figure");
  figure.layer = LayerNumber("Enemy");
  figure.Add<RigidBody>().isKinematic = true;
  figure.AddChild("leg").Add<CapsuleCollider>();
  Object& reach = figure.AddChild("reach");
  reach.Add<SphereCollider>().isTrigger = true;
  const auto& onFigure = figure.Add<Listener>();
  RigidBody& stone = AddPebble({0, 0, -3});
  stone.useGravity = false;
  // At 2 m a step the stone would stand at z = -1 and then 1, so the entry has to be found on the
  // way between them.
  stone.velocity = {0, 0, 120};
  const auto& onStone = stone.object().Add<Listener>();
  Step(3);
  EXPECT_THAT(onStone.met, ElementsAre("reach"));
  EXPECT_THAT(onFigure.met, ElementsAre("pebble"));
}

TEST_F(TriggerTest, WhatIsMadeInsideIsReportedInTheNextStep) {
  struct Spawner : Listener {
    void OnStart() override { AddSolid<SphereCollider>("spawn", kZero); }
  };
  auto& volume = AddSolid<BoxCollider>("volume", kZero);
  volume.isTrigger = true;
  const auto& spawner = volume.object().Add<Spawner>();
  Step();
  // The sphere made in OnStart is not yet reported after the first step.
  EXPECT_THAT(spawner.met, ElementsAre());
  Step();
  EXPECT_THAT(spawner.met, ElementsAre("spawn"));
}

TEST_F(TriggerTest, FastBodiesMeetThinThingsInOrderAndWhereTheyAre) {
  AddGround(140);
  auto& sheet = AddSolid<BoxCollider>("sheet", {0, 0.5f, 0}, "Trigger");
  sheet.size = {9, 0.01f, 9};
  sheet.isTrigger = true;
  RigidBody& grenade = AddPebble({1, 7, 2}, true);
  // About 4 m a step takes the grenade from 7 to 3 and then past both sheet and ground in one
  // step, so their order has to come from the path.
  grenade.velocity = {0, -240, 0};
  const auto& fuse = grenade.object().Add<Listener>();
  RigidBody& stone = AddPebble({-2, 0.3f, 0});
  stone.velocity = {0, 240, 0};
  const auto& onStone = stone.object().Add<Listener>();
  Step(5);
  // Stops the test here if an entry is absent, since places[1] below would then be out of range.
  ASSERT_THAT(fuse.met, ElementsAre("sheet", "ground"));
  // The place is the point of contact, one radius above the ground, not where the step would have
  // ended.
  EXPECT_TRUE(Near(fuse.places[1], {1, 0.05f, 2}, 0.01f));
  EXPECT_THAT(onStone.met, ElementsAre("sheet"));
}

}  // namespace
}  // namespace engine
