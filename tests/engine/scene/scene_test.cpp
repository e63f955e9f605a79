/*
 * Checks the life of objects and components: the order of callbacks, when destruction takes hold,
 * failures, scene loading, poses and routines. Components write what happens to them into a diary,
 * which a test reads and empties after each stage. Sixty steps make a second, so waiting times are
 * checked to the step.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

struct Diarist : Component {
  Diarist(Diary& diary, std::string who) : diary(diary), who(std::move(who)) {}

  void OnCreate() override { diary.push_back(who + " create"); }
  void OnEnable() override { diary.push_back(who + " enable"); }
  void OnStart() override { diary.push_back(who + " start"); }
  void OnUpdate() override { diary.push_back(who + " update"); }
  void OnLateUpdate() override { diary.push_back(who + " late"); }
  void OnDisable() override { diary.push_back(who + " disable"); }

  Diary& diary;
  std::string who;
};

struct Updater : Component {
  explicit Updater(std::function<void()> action) : action(std::move(action)) {}
  void OnUpdate() override { action(); }
  std::function<void()> action;
};

struct Notes {
  Diary diary;  // outlives the world
};

// Notes comes before WorldTest so that the diary is destroyed last; components may still write to
// it while the world is torn down.
struct SceneTest : Notes, WorldTest {
  Diary Read() { return std::exchange(diary, {}); }
  static Component& Host() { return Object::Create("host").Add<Component>(); }
};

TEST_F(SceneTest, ACopyIsCreatedParentsFirstStartsOnTheNextStepAndIsDisabledAtOnce) {
  const Template family("Family", [this](Object& root) {
    // The child gets its component first, so the order expected below comes from the hierarchy and
    // not from the order of adding. Building the template itself calls nothing.
    root.AddChild("child").Add<Diarist>(diary, "child");
    root.Add<Diarist>(diary, "parent");
    EXPECT_TRUE(diary.empty());
  });
  Object& copy = family.Instantiate();
  EXPECT_THAT(Read(), ElementsAre("parent create", "parent enable", "child create", "child enable"));
  Step();
  EXPECT_THAT(Read(), ElementsAre("parent start", "child start", "parent update", "child update",
                                  "parent late", "child late"));
  copy.SetActive(false);
  Step();
  // Switched off by itself, the child stays off when its parent returns. The parent is enabled
  // again but not started a second time.
  copy.Child(0).SetActive(false);
  copy.SetActive(true);
  Step();
  EXPECT_THAT(Read(), ElementsAre("parent disable", "child disable", "parent enable", "parent update",
                                  "parent late"));
  EXPECT_NE(family.Instantiate().name, copy.name);
}

TEST_F(SceneTest, ReferencesExpireAtTheEndOfTheStepAndNeverComeBack) {
  const Ref<Object> parent = Object::Create("parent");
  const Ref<Component> component = parent->AddChild("child").Add<Component>();
  parent->Destroy();
  EXPECT_TRUE(parent && component);
  Step();
  // New objects in the freed slots must not bring the old references back to life.
  for (int i = 0; i < 8; ++i) Host();  // takes their slots
  EXPECT_FALSE(parent || component);
  EXPECT_THROW(parent->Position(), std::logic_error);

  const Ref<Object> timed = Object::Create("timed");
  timed->Destroy(0.5f);
  // Half a second is 30 steps, so the object is still there after 29.
  Step(29);
  EXPECT_TRUE(timed);
  Step();
  EXPECT_FALSE(timed);
}

TEST_F(SceneTest, AFailingCallbackIsCountedAndTheStepGoesOnButAnErrorEndsIt) {
  int updates = 0;
  // Using an empty reference throws a logic error, which the step catches and counts; an Error
  // passes through to the caller.
  Object::Create("bad").Add<Updater>([] { Ref<Object>()->Destroy(); });
  Object::Create("good").Add<Updater>([&] { ++updates; });
  Step(2);
  EXPECT_EQ(updates, 2);
  Object::Create("fatal").Add<Updater>([] { Template::Load("No/Such"); });
  EXPECT_THROW(Step(), Error);
  // The bad component fails in each of the three steps, the aborted one included.
  expectedFailures = 3;
}

TEST_F(SceneTest, ALoadTakesStepsAndSparesOnlyKeptObjects) {
  Scene::Register("Next", [](Object& scene) { scene.AddChild("new").AddChild("part"); });
  const Ref<Object> kept = Object::Create("kept"), old = Object::Create("old");
  kept->KeepAcrossScenes();
  Scene::Load("Next");
  Step();
  EXPECT_TRUE(old && Scene::IsLoading());
  Step(5);
  EXPECT_TRUE(kept && !old && Object::FindInScene("new/part"));
  // These are the kept object, "new" and its "part"; the scene's root is not counted.
  EXPECT_EQ(Scene::ObjectCount(), 3);
  EXPECT_THROW(Scene::Load("Nowhere"), Error);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePlace) {
  EXPECT_TRUE(Near(Euler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(Euler({90, 0, 0}) * kForward, -kUp));
  EXPECT_TRUE(Near(ToEuler(Euler({-20, 200, 30})), {340, 200, 30}, 0.01f));

  Object& parent = Object::Create("parent");
  Object& child = parent.AddChild("child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(child.Position(), {0, 0, 1}));
  parent.SetLocalPose({5, 0, 0}, Euler({0, 90, 0}), Vec3(2));
  // The child's 1 m forward is doubled and turned towards +x: 5 + 2 = 7.
  EXPECT_TRUE(Near(child.Position(), {7, 0, 0}));
  child.SetParent(nullptr);
  EXPECT_TRUE(Near(child.LocalPosition(), {7, 0, 0}));
  EXPECT_TRUE(Near(child.Forward(), kRight));
}

// The text is taken by value because it has to live in the routine across the wait.
Routine Note(Diary* diary, Wait wait, std::string text) {
  co_await wait;
  diary->push_back(text);
}

TEST_F(SceneTest, RoutinesWaitInGameTimeOrRealTime) {
  Component& host = Host();
  host.Start(Note(&diary, Seconds(0.5f), "game"));
  host.Start(Note(&diary, RealSeconds(0.5f), "real"));
  Time::SetScale(0);
  Step(29);
  EXPECT_TRUE(diary.empty());
  Step();
  EXPECT_THAT(Read(), ElementsAre("real"));
  Time::SetScale(0.5f);
  // At half speed 0.5 s of game time takes 60 steps, and the 30 steps at scale 0 count for
  // nothing.
  Step(59);
  EXPECT_TRUE(diary.empty());
  Step();
  EXPECT_THAT(Read(), ElementsAre("game"));
}

Routine HideOwnHost(Diary* diary, Ref<Object> host) {
  diary->push_back("first slice");
  co_await Note(diary, NextStep(), "inner");
  // Hiding the host ends the routine, though only at its next wait: the line after this is still
  // written, while showing the host again does not revive it.
  host->SetActive(false);
  host->SetActive(true);
  diary->push_back("rest of the slice");
  co_await Note(diary, NextStep(), "never");
}

TEST_F(SceneTest, ARoutineStopsForGoodWithItsHostButNotInMidSlice) {
  Component& host = Host();
  const RoutineHandle handle = host.Start(HideOwnHost(&diary, host.object()));
  // Starting a routine runs it up to its first wait at once, before any step.
  EXPECT_THAT(Read(), ElementsAre("first slice"));
  Step(5);
  EXPECT_THAT(Read(), ElementsAre("inner", "rest of the slice"));
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
