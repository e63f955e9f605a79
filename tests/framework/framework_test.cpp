/*
 * Exercises the game framework on a running world: panels and their back key, pauses, coroutines,
 * scene loading, pools, effects, text, logging and modules. The fixture builds the "UI/Canvas"
 * objects that panels are opened under, and tests register templates under "UI/" plus the panel's
 * name for OpenUI to find. Much of the state sits in shared instances such as UIManager and
 * CoroutineController, so tests reach the same objects as the code they call. Actions that take
 * time are checked by stepping the world.
 */
#include <gmock/gmock.h>

#include "engine/assets/files.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/life_timers.h"
#include "framework/effects/motions.h"
#include "framework/extras/localization_manager.h"
#include "framework/extras/message_center.h"
#include "framework/extras/modules.h"
#include "framework/my_tool.h"
#include "framework/panels/back_key.h"
#include "framework/panels/base_ui.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/panel_loading.h"
#include "framework/panels/ui_manager.h"
#include "framework/pools/pool.h"
#include "framework/time_scale.h"
#include "framework/widgets/number_controller.h"
#include "framework/widgets/typed_text.h"
#include "support/scratch_folder.h"
#include "support/world_test.h"

using namespace engine;
using namespace framework;
using testing::ElementsAre;

namespace {

struct FrameworkTest : WorldTest {
  FrameworkTest() {
    Object& screens = Object::Create("UI");
    screens.Add<UIStart>();
    screens.AddChild("Canvas").Add<Canvas>();
  }

  void PressBack() {
    // A key press is two events, and a step follows each so that the press is handled before the
    // release.
    for (const bool down : {true, false}) {
      Input::FeedKey(Key::kBack, down);
      Step();
    }
  }

  UIManager& panels = UIManager::mInstance();
};

struct ClosingPanel : BackKeyPanel {
  explicit ClosingPanel(EnumUIType type) : type(type) {}
  // Closes the panel by its type, so the tests can see from the open panels which one the back key
  // reached.
  void SetBack() override { CloseUI(type); }
  EnumUIType type;
};

TEST_F(FrameworkTest, TheBackKeyClosesTheNewestPanelUnlessTheGameIsLoading) {
  using enum EnumUIType;
  for (const EnumUIType type : {TaskPanel, BoxPanel}) {
    Template::Register("UI/" + ToString(type), [type](Object& root) { root.Add<ClosingPanel>(type); });
  }
  Template::Register("UI/PanelLoading", [](Object&) {});
  // Five requests make three panels: TaskPanel is opened only once, and LevelModelPanel has no
  // template here.
  for (const EnumUIType type : {BoxPanel, TaskPanel, TaskPanel, LevelModelPanel, PanelLoading}) OpenUI(type);
  EXPECT_EQ(panels.mParent().ChildCount(), 3);
  // Nothing may close while the loading panel is up, so both other panels are still open
  // afterwards.
  PressBack();
  CloseUI(PanelLoading);
  EXPECT_THAT(panels.OpenPanels(), ElementsAre(TaskPanel, BoxPanel));
  PressBack();
  EXPECT_THAT(panels.OpenPanels(), ElementsAre(BoxPanel));
  PressBack();
  EXPECT_EQ(panels.mParent().ChildCount(), 0);
}

TEST_F(FrameworkTest, PanelsOpenOnlyUnderACanvasAndFindANewOneByName) {
  Template::Register("UI/TaskPanel", [](Object&) {});
  Object::FindInScene("UI")->DestroyNow();
  OpenUI(EnumUIType::TaskPanel);
  EXPECT_FALSE(IsOpen(EnumUIType::TaskPanel));
  // This child has no Canvas component: the manager finds it by its path, and must not hold on to
  // the destroyed one.
  Object::Create("UI").AddChild("Canvas");
  OpenUI(EnumUIType::TaskPanel);
  ASSERT_TRUE(IsOpen(EnumUIType::TaskPanel));
  EXPECT_EQ(panels.GetUIObject(EnumUIType::TaskPanel)->Parent(), Object::FindInScene("UI/Canvas"));
}

TEST_F(FrameworkTest, TheClickLockReopensInAPauseAndAfterAFailingHandler) {
  Object& button = Object::Create("button");
  int clicks = 0;
  BindClick(button, [&] {
    // Counted before it throws, so the failing click is one of the two expected below.
    if (++clicks == 1) throw std::runtime_error("the first click fails");
  });
  TimeScale::SetPause(true);
  // The taps are 4 steps apart and one of the three falls into the lock. If a pause or the
  // exception kept the lock shut, the count would stay at 1.
  for (int tap = 0; tap < 3; ++tap) {
    EventTriggerListener::Get(button).onClick.CallEventHandle(button, {});
    Step(4);
  }
  EXPECT_EQ(clicks, 2);
  expectedFailures = 1;
}

TEST_F(FrameworkTest, PausesNestAndHoldOnlyGameTimeActions) {
  std::string ran;
  // A release without a pause must not be counted. Otherwise the first release below would already
  // end both pauses.
  TimeScale::SetPause(false);
  TimeScale::SetPause(true);
  TimeScale::SetPause(true);
  auto& host = CoroutineController::mInstance();
  const auto note = [&](const char* text) { return [&ran, text] { ran += text; }; };
  MyTool::SetCoroutine(host, note("game"), 0.1f);
  // With no delay and in unscaled time, the action runs within the call, as the next check shows.
  MyTool::SetCoroutine(host, note("now "), 0, true);
  EXPECT_EQ(ran, "now ");
  Time::SetScale(0.5f);  // slow motion begun under a pause is the caller's own
  // One of two pauses is left, so this release must not touch the time scale, which the test has
  // set to 0.5.
  TimeScale::SetPause(false);
  EXPECT_EQ(Time::Scale(), 0.5f);
  Time::SetScale(0);
  world.Run(1);
  EXPECT_EQ(ran, "now ");
  // The last release lets game time run again, and the 0.1 s wait, held until now, can run out.
  TimeScale::SetPause(false);
  world.Run(0.1f);
  EXPECT_EQ(ran, "now game");
}

TEST_F(FrameworkTest, TheSharedHostTakesTheObjectOfItsNameAndOutlivesSceneLoads) {
  Object& host = Object::Create("DDOLGameObject");
  host.KeepAcrossScenes();
  auto& controller = CoroutineController::mInstance();
  // The shared instance adds itself to an object that already has its name instead of making a
  // second one.
  EXPECT_EQ(&controller.object(), &host);
  Scene::Register("Next", [](Object&) {});
  Scene::LoadNow("Next");
  Step();
  // The same address after the load means that the controller, and the coroutines it hosts, were
  // not replaced.
  EXPECT_EQ(&CoroutineController::mInstance(), &controller);
}

TEST_F(FrameworkTest, TheLoadingPanelCountsToNinetyNineThenLoadsAndCloses) {
  Template::Register("UI/PanelLoading", [](Object& root) {
    auto& panel = root.Add<PanelLoading>();
    panel.talks.assign(PanelLoading::kTipCount, "tip");
    panel.progressImg = root.AddChild("progressImg").Add<Image>();
    panel.progressNum = root.AddChild("progressNum").Add<Text>();
    panel.talk = root.AddChild("talk").Add<Text>();
    // The panel gets an object for every reference that this test can set, so that it can run
    // through its whole sequence.
    for (auto* end : {&panel.particle_load, &panel.lightTf, &panel.particle_end}) *end = root.AddChild("end");
  });
  Scene::Register("Next", [](Object&) {});
  CoroutineController::mInstance().Start(PanelLoading::OpenAndLoad("Next"));
  const auto shown = [&] { return panels.GetUI<PanelLoading>(EnumUIType::PanelLoading)->progressNum->text; };
  // The first text is taken before any step, so the index of a text is the number of steps taken:
  // texts[4] is what shows after four.
  std::vector<std::string> texts{shown()};
  while (texts.size() < 60) {
    Step();
    texts.push_back(shown());
  }
  EXPECT_EQ(texts.front(), "2%");
  EXPECT_EQ(texts[4], "9%");
  EXPECT_EQ(texts[49], "99%");
  EXPECT_EQ(texts.back(), "99%");
  // The counter jumps over 98 on its way to 99, and then waits there.
  EXPECT_THAT(texts, testing::Not(testing::Contains("98%")));
  // The new scene is in place before the panel goes: after these steps the panel still covers it,
  // and three more close it.
  Step(40);
  EXPECT_EQ(Scene::Current(), "Next");
  EXPECT_TRUE(IsOpen(EnumUIType::PanelLoading));
  Step(3);
  EXPECT_FALSE(IsOpen(EnumUIType::PanelLoading));
}

struct LayeredPanel : BaseUI {
  // BaseUI learns from this under which type the panel is listed.
  EnumUIType GetUIType() const override { return EnumUIType::TextPanel; }
};

TEST_F(FrameworkTest, ABasePanelBecomesReadyAndGivesItsSortingRangeBack) {
  const Template panel = Template::Register("UI/TextPanel", [](Object& root) {
    root.Add<Canvas>();
    root.Add<LayeredPanel>();
  });
  OpenUI(EnumUIType::TextPanel);
  // This copy did not come through OpenUI and so took no sorting range. Releasing it must not give
  // one back, and the maximum stays at 1.
  panel.Instantiate().Get<BaseUI>()->Release();  // never opened
  EXPECT_EQ(panels.maxSortingOrder, 1);
  // The panel becomes ready in the course of a step, not in the call that opens it.
  Step();
  EXPECT_EQ(panels.GetUI<BaseUI>(EnumUIType::TextPanel)->mObjectState(), EnumObjectState::Ready);
  CloseUI(EnumUIType::TextPanel);
  EXPECT_EQ(panels.maxSortingOrder, 0);
  EXPECT_FALSE(IsOpen(EnumUIType::TextPanel));
}

TEST_F(FrameworkTest, APoolReusesCopiesInTurnAndReplacesDestroyedOnes) {
  const Template spark("Spark", [](Object&) {});
  auto& pool =
      *Template("Pool", [&](Object& root) { root.Add<Pool>().AddTarget(spark); }).Instantiate().Get<Pool>();
  // A Ref rather than a reference, because one of the copies is destroyed further down.
  const auto spawn = [&] { return Ref(pool.SetSpawn(spark, kUp, kNoRotation, nullptr)); };
  const std::vector copies{spawn(), spawn(), spawn()};
  copies[0]->SetLocalScale(5);
  pool.SetHideAll();
  // Copies are handed out in turn, starting with the first, and get their scale reset from 5 to 1
  // on the way.
  EXPECT_EQ(spawn(), copies[0]);
  EXPECT_TRUE(Near(copies[0]->LocalScale(), kOne));
  EXPECT_EQ(spawn(), copies[1]);
  Pool::SetRecycleOrDestroy(*copies[0]);
  // Recycling the first copy does not put it at the front: the turn has come to the third, and the
  // first follows.
  EXPECT_EQ(spawn(), copies[2]);
  EXPECT_EQ(spawn(), copies[0]);
  // The other two copies are in use, so the pool has to fill the gap with a new one. The count
  // stays at 3.
  copies[1]->DestroyNow();
  EXPECT_TRUE(Near(spawn()->Position(), kUp));
  EXPECT_EQ(pool.targets[0].CopyCount(), 3);
}

TEST_F(FrameworkTest, AnEffectRunsOutInAPauseReleasesItAndStartsFreshWhenShownAgain) {
  Object& effect = Template("Effect", [](Object& root) {
                     auto& hide = root.Add<AutoHide>();
                     // A life of 0.5 s has to run out between the checks at 0.4 s and 0.6 s,
                     // although the game is paused throughout.
                     hide.life = 0.5f;
                     hide.isGamePouse = true;
                     auto& move = root.Add<DoMove>();
                     move.GoalV3 = kUp;
                     move.isUnscaled = true;
                   }).Instantiate();
  TimeScale::SetPause(true);
  world.Run(0.4f);
  EXPECT_GT(effect.Position().y, 0.5f);
  world.Run(0.2f);
  // One check for two things: the effect is hidden, and the pause has been released with it.
  EXPECT_FALSE(effect.IsActive() || TimeScale::GetCurIsPause());
  // Back at the start, not at the goal, so that showing it again plays the whole move.
  EXPECT_TRUE(Near(effect.Position(), kZero));
}

TEST_F(FrameworkTest, TheRollerLandsOnItsDigitsOrTheLargestThatFit) {
  auto& roller = *Template("Roller",
                           [](Object& root) {
                             auto& numbers = root.Add<NumberController>();
                             numbers.numberPanel = root;
                             for (int place = 0; place < 4; ++place)
                               numbers.numberObjs.push_back(root.AddChild("wheel"));
                             // Each wheel also serves as its own parent, so hiding either hides
                             // the same object.
                             numbers.numberParents = numbers.numberObjs;
                           })
                      .Instantiate()
                      .Get<NumberController>();
  // Four wheels can show 9999 at most, and larger numbers end there. For 120 one wheel is hidden,
  // and for 0 all four are.
  for (const auto& [number, expected] : {std::pair(120, "120"), {123456, "9999"}, {0, ""}}) {
    roller.SetTargetNumber(number);
    world.Run(2);
    std::string shown;
    for (const auto& wheel : roller.numberObjs) {
      // A wheel shows its digit by its height, 50 units for each: at 100 it shows a 2. Rounding
      // allows for a wheel that stops slightly off.
      if (wheel->IsActive()) shown += std::to_string(std::lround(wheel->LocalPosition().y / 50));
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(FrameworkTest, ATypedWordStartsOnItsOwnLineAndTheLinesStandStill) {
  Object& box = Object::FindInScene("Canvas")->AddChild("label");
  box.Add<Rect>().SetSize({150, 80});
  auto& label = box.Add<Text>();
  label.wraps = true;
  const std::string text = "Someone is screaming by the clock tower.";
  label.text = text;
  const Vec2 whole = label.Measure();
  // On a single line no word could jump to the next, and the test would prove nothing.
  ASSERT_GT(whole.y, label.fontSize) << "it needs lines to wrap";

  CoroutineController::mInstance().Start(TypeText(label, text, 0));
  std::vector<std::string> shown;
  // While typing, the label holds the text with its line breaks written out. The loop ends when
  // the original text, without those breaks, is back in place.
  for (; label.text != text; Step()) {
    shown.push_back(label.text);
    // The height is that of the finished text from the first letter on, so the lines do not move
    // while they fill.
    EXPECT_EQ(label.Measure().y, whole.y) << label.text;
  }
  // Each line grows into the one it will be. Blank lines stand for those still to come.
  const auto linesOf = [](const std::string& typed) {
    std::vector<std::string> lines;
    for (const auto& line : std::views::split(typed, '\n')) lines.emplace_back(line.begin(), line.end());
    return lines;
  };
  const std::vector<std::string> lines = linesOf(shown.back());
  for (const std::string& typed : shown) {
    const std::vector<std::string> typedLines = linesOf(typed);
    // An assertion, not an expectation, because the loop below uses the same index for both lists.
    ASSERT_EQ(typedLines.size(), lines.size()) << typed;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      // A line still to come is a single space, which keeps its height. Any other line must be a
      // beginning of the final one, which rules out a word that starts on one line and moves to
      // the next.
      const bool isBlank = typedLines[line] == " ";
      EXPECT_TRUE(isBlank || lines[line].starts_with(typedLines[line])) << typed;
    }
  }
}

TEST_F(FrameworkTest, TheLoggerHearsTheEngineAndObeysItsLevels) {
  std::vector<std::string> lines;
  DebugUtil::_logWriter()._logWriter = [&](const std::string& line, E_LogLevel, bool) {
    lines.push_back(line);
  };
  DebugUtil::Info("abc", false);
  // This level is off from the start, so the line must not reach the writer. The engine's own
  // message does, marked SYS_DEBUG.
  DebugUtil::Debug("never");
  Log::Info("hello");
  // Levels are bits, so clearing one silences warnings and leaves the others as they are.
  DebugUtil::CurrentLogLevels() &= ~WARNING;
  DebugUtil::Warning("silenced");
  EXPECT_THAT(lines,
              ElementsAre("2030-01-01 12:00:00 [INFO]: abc\n", "2030-01-01 12:00:00 [SYS_DEBUG]: hello\n"));
}

TEST_F(FrameworkTest, LocalizationSkipsBadLinesAndKeepsTheFirstOfAKey) {
  const ScratchFolder assets;
  // The value ends at the second equals sign, so "a=b=c" gives "b". The line without a sign is
  // skipped, and the later "a=z" does not replace the first entry.
  assets.Write("text/English.txt", "a=b=c\nnothing\na=z\n");
  SetAssetFolder(assets.Path());
  EXPECT_EQ(LocalizationManager::GetInstance().GetValue("a"), "b");
  EXPECT_FALSE(LocalizationManager::GetInstance().GetValue("nothing"));
}

TEST_F(FrameworkTest, AModuleIsReleasedOnceAndAListenerHearsOnce) {
  struct Counted : BaseModule {
    // The message makes the release countable through the message center.
    void OnRelease() override { Message("released", this).Send(); }
  } module;
  int heard = 0;
  const auto listener = std::make_shared<MessageEvent::element_type>([&](const Message&) { ++heard; });
  MessageCenter::mInstance().AddListener("released", listener);
  // Adding the same pointer again must not add a second call.
  MessageCenter::mInstance().AddListener("released", listener);
  module.mAutoRegister(true);
  // With automatic registration on, loading enters the module itself in the manager.
  module.Load();
  EXPECT_EQ(ModuleManager::mInstance().Get<Counted>(), &module);
  ModuleManager::mInstance().UnRegisterAll();
  // A second release or a doubled listener would both raise this above 1.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(ModuleManager::mInstance().Get<Counted>(), nullptr);
}

}  // namespace
