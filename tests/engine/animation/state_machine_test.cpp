/*
 * Drives a StateMachine over a small graph in steps of 1/60 second and checks which states it
 * enters and where it puts the "arm" node. Requests made through SetInteger, SetBool or Play wait
 * for the next step, when Recorder logs the entering, updating and leaving of states. The step
 * that enters a state leaves its time at 0, which is why several tests take one step more than the
 * time they mean.
 */
#include "engine/animation/state_machine.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Events = std::vector<std::string>;

class Recorder : public StateBehaviour {
 public:
  explicit Recorder(Events* events) : events_(*events) {}
  void OnEnter(StateMachine&, const StateInfo& state) override { events_.push_back("+" + state.name); }
  void OnUpdate(StateMachine&, const StateInfo& state) override { events_.push_back(state.name); }
  void OnExit(StateMachine&, const StateInfo& state) override { events_.push_back("-" + state.name); }

 private:
  Events& events_;
};

// One second in which "arm" goes from x = 0 to x = `to`.
std::shared_ptr<const Clip> Slide(std::string name, float to) {
  return std::make_shared<Clip>(Clip(name).Move("arm", {{0, kZero}, {1, {to, 0, 0}}}, Interpolation::Linear));
}

class StateMachineTest : public WorldTest {
 protected:
  void SetUp() override {
    graph->Add(Clip("Idle", 1)).Loop().When("Mood", 0).With<Recorder>(&events);
    graph->AddVariants("Walk", 2).ChosenBy("WalkI").When("Mood", 1).Loop().Fade(0).With<Recorder>(&events);
    // Hurt has no condition, so it takes a Play to reach it. It shows the clip of Walk1, twice as
    // fast.
    graph->Add("Hurt", "Walk1").Speed(2).Fade(0).With<Recorder>(&events);
    machine.graph = graph;
    // The slides keep y at 0, so a y of 5 shows that no clip holds the arm.
    arm.SetLocalPosition({0, 5, 0});
  }

  Events EventsOfStep() {
    events.clear();
    Step();
    return events;
  }

  // Declared before the graph, whose recorders refer to it, so that it is destroyed after them.
  Events events;
  std::shared_ptr<StateGraph> graph =
      std::make_shared<StateGraph>("figure.glb", Clips{Slide("Walk0", 1), Slide("Walk1", 2)});
  Object& figure = Object::Create("figure");
  Object& arm = figure.AddChild("spine").AddChild("arm");
  StateMachine& machine = figure.Add<StateMachine>();
};

TEST_F(StateMachineTest, ParametersChooseStatesAndVariantsButNeverReenter) {
  EXPECT_THAT(EventsOfStep(), ElementsAre("+Idle"));
  machine.SetInteger("Mood", 1);
  EXPECT_TRUE(machine.CurrentState().IsName("Idle"));
  EXPECT_THAT(EventsOfStep(), ElementsAre("-Idle", "+Walk0"));
  machine.SetInteger("Mood", 1);
  EXPECT_THAT(EventsOfStep(), ElementsAre("Walk0"));
  // The index 3 is beyond the two variants and still yields the second.
  machine.SetInteger("WalkI", 3);
  EXPECT_THAT(EventsOfStep(), ElementsAre("-Walk0", "+Walk1"));
}

TEST_F(StateMachineTest, PlayRestartsAndYieldsToConditions) {
  machine.SetInteger("Mood", 4);
  machine.Play("Hurt");
  EXPECT_THAT(EventsOfStep(), ElementsAre("+Hurt"));
  Step(10);
  machine.Play("Hurt");
  EXPECT_THAT(EventsOfStep(), ElementsAre("-Hurt", "+Hurt"));
  EXPECT_EQ(machine.CurrentState().normalizedTime, 0);

  machine.Play("Hurt");
  // Both requests wait for the same step: the condition wins and Hurt is not entered again.
  machine.SetInteger("Mood", 1);
  EXPECT_THAT(EventsOfStep(), ElementsAre("-Hurt", "+Walk0"));
}

TEST_F(StateMachineTest, AStateThatConditionsMayNotLeavePlaysThroughAndGoesOn) {
  auto camera = std::make_shared<StateGraph>("camera");
  camera->Add(Clip("Still")).When("IsMove", false).From({"Sway"});
  camera->Add(Clip("Sway", 1)).When("IsMove", true).From({"Still"});
  camera->Add(Clip("Recoil", 0.5f)).Then("Still");
  machine.graph = camera;
  machine.SetBool("IsMove", true);
  machine.Play("Recoil");
  // The first step enters Recoil and 29 more make 0.483 of its 0.5 seconds. Three more reach
  // 0.533, past the end: Then leads to Still, and IsMove from there on to Sway.
  Step(30);
  EXPECT_EQ(machine.CurrentState().name, "Recoil");
  Step(3);
  EXPECT_EQ(machine.CurrentState().name, "Sway");
}

TEST_F(StateMachineTest, TimeGrowsPastOneWhileThePoseLoopsOrHolds) {
  struct {
    const char* state;
    float speed, timeScale, normalizedTime, x;
  } cases[] = {{"Walk0", 1, 1, 1.25f, 0.25f},
               {"Hurt", 1, 1, 2.5f, 2},
               {"Walk0", 2, 0.2f, 0.5f, 0.5f},
               {"Hurt", 1, 0, 0, 0}};
  machine.SetInteger("Mood", 4);
  for (const auto& c : cases) {
    machine.speed = c.speed;
    Time::SetScale(c.timeScale);
    machine.Play(c.state);
    // 75 steps are 1.25 seconds. Walk0 loops to x = 0.25; Hurt doubles the time to 2.5 and holds
    // at x = 2; speed 2 at scale 0.2 gives 1.25 * 2 * 0.2 = 0.5.
    Step(1 + 75);
    EXPECT_NEAR(machine.CurrentState().normalizedTime, c.normalizedTime, 1e-4) << c.state;
    EXPECT_TRUE(Near(arm.LocalPosition(), {c.x, 0, 0})) << c.state;
  }
}

TEST_F(StateMachineTest, DisablingHoldsAndHidingStartsOver) {
  machine.SetInteger("Mood", 4);
  machine.Play("Walk0");
  Step(1 + 15);
  machine.SetEnabled(false);
  Step(20);
  machine.SetEnabled(true);
  // 15 steps before the pause and 15 after it make 0.5 seconds; the 20 while disabled count for
  // nothing.
  Step(15);
  EXPECT_TRUE(Near(arm.LocalPosition(), {0.5f, 0, 0}));

  machine.Play("Hurt");  // a pooled figure forgets what it was told before it was hidden
  figure.SetActive(false);
  figure.SetActive(true);
  EXPECT_THAT(EventsOfStep(), ElementsAre("+Idle"));
  EXPECT_TRUE(Near(arm.LocalPosition(), {0, 5, 0}));
}

TEST_F(StateMachineTest, FadesUnkeyedNodesToRestAndLetsGoOfDetachedOnes) {
  graph->Add(Clip("Stand")).Fade(0.5f);
  machine.SetInteger("Mood", 4);
  machine.Play("Hurt");
  Step(40);
  machine.Play("Stand");
  // Halfway through the fade, x has gone from 2 to 1 and y from 0 to 2.5, half of its rest at 5.
  Step(1 + 15);
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 2.5f, 0}));

  arm.SetParent(nullptr);
  Step(30);
  EXPECT_TRUE(Near(arm.Position(), {1, 2.5f, 0}));
}

TEST_F(StateMachineTest, BadNamesAndKeysAreRefused) {
  EXPECT_THAT([&] { graph->Add("Run"); },
              ThrowsMessage<Error>(HasSubstr("figure.glb: the state 'Run' names the missing clip 'Run'")));
  EXPECT_THROW(machine.Play("Run"), Error);
  EXPECT_THROW(Clip("Bad").Move("", {{1, kZero}, {0.5f, kOne}}), Error);
  EXPECT_THROW(Clip("Bad").Move("", {{0, {NAN, 0, 0}}}), Error);
}

TEST(Clip, SmoothKeysNeverOvershootAndTurnsTakeTheShortWay) {
  const Clip clip = Clip("Swing")
                        .Move("", {{0, kZero}, {0.1f, kRight}, {0.2f, 1.1f * kRight}, {2, kZero}})
                        .Turn("", {{0, {0, 350, 0}}, {2, {0, 10, 0}}});
  for (float time = 0; time < 2; time += 0.01f) {
    // This keeps x within 0 to 1.1, the range of the keys; a curve that overshot would rise above
    // 1.1 after the third key.
    EXPECT_THAT(clip.Tracks()[0].Sample(time).x, testing::FloatNear(0.55f, 0.5501f));
  }
  const Vec4 turn = glm::normalize(clip.Tracks()[1].Sample(1));
  // The middle of 350 and 10 degrees is 0 by the short way, 180 by the long one.
  EXPECT_TRUE(Near(Quat(turn.w, turn.x, turn.y, turn.z) * kForward, kForward));
}

}  // namespace
}  // namespace engine
