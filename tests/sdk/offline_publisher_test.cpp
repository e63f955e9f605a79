/*
 * Runs the SDK against OfflinePublisher, which takes the Java side's place and answers without a
 * network. SetUp attaches it before Boot, so start-up already finds it. Requests go out through
 * ZarvSDK, and the answers to videos collect in videoResults as text: paid or not, kind, code and
 * a number that is the wait for CD. The tests drive it by running the world, pressing buttons and
 * keys, or sending messages by hand.
 */
#include "sdk/offline/offline_publisher.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "support/sdk_test.h"

namespace sdk {
namespace {

using engine::Device;
using engine::Scene;
using testing::Contains;

class OfflineTest : public SdkTest {
 protected:
  void SetUp() override {
    engine::Java::Attach(std::make_unique<OfflinePublisher>());
    Boot();
  }

  // The cast holds as long as the publisher attached in SetUp stays the Java side.
  static OfflinePublisher& Publisher() { return static_cast<OfflinePublisher&>(*engine::Java::Side()); }
};

TEST_F(OfflineTest, AVideoSuspendsTheGameForThreeSecondsAndPays) {
  const int objects = Scene::ObjectCount();
  AskForVideo();
  AskForVideo();
  world.Run(2.9f);
  // The second request is refused at once because the first video is still running; that one
  // answers only after three seconds, 2.9 + 0.2 here.
  EXPECT_EQ(videoResults, Texts{"false Video 其他广告播放中 0"});
  EXPECT_EQ(engine::Time::Steps(), 0);
  world.Run(0.2f);
  EXPECT_EQ(videoResults.back(), "true Video 成功 0");
  EXPECT_GT(engine::Time::Steps(), 0);
  // Whatever the video put into the scene is gone again.
  EXPECT_EQ(Scene::ObjectCount(), objects);
}

// Quits as the title panel does.
struct BackKeyWatcher : engine::Component {
  void OnUpdate() override {
    if (engine::Input::KeyPressed(engine::Key::kBack)) ZarvSDK::ExitGame();
  }
};

TEST_F(OfflineTest, TheButtonAndTheBackKeySkipWithoutReachingTheGame) {
  engine::Object::Create("title").Add<BackKeyWatcher>();
  const auto pressBack = [&] {
    // Press and release are both fed before the steps run.
    for (const bool down : {true, false}) engine::Input::FeedKey(engine::Key::kBack, down);
    Step(3);
  };
  AskForVideo();
  Tap("skipBtn");
  AskForVideo();
  pressBack();
  EXPECT_EQ(videoResults, Texts(2, "false Video 跳过 0"));
  EXPECT_FALSE(Device::QuitRequested());
  // Had the earlier key press reached the watcher, the question would already be open and this
  // press would close it, so quitBtn would be missing below.
  pressBack();
  EXPECT_NE(engine::Object::FindInScene("quitBtn"), nullptr) << "the back key asks to leave";
  pressBack();
  EXPECT_EQ(engine::Object::FindInScene("quitBtn"), nullptr) << "and dismisses the question";
  EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(OfflineTest, LeavingIsAskedAndEitherAnswerHolds) {
  ZarvSDK::ExitGame();
  Step();
  Tap("stayBtn");
  Step();
  EXPECT_FALSE(Device::QuitRequested());
  EXPECT_EQ(engine::Object::FindInScene("stayBtn"), nullptr);

  ZarvSDK::ExitGame();
  Step();
  Tap("quitBtn");
  EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(OfflineTest, RequestsOfOneTickEachGetTheirOwnAnswerAcrossASceneLoad) {
  for (const AdOutcome& outcome : kAdOutcomes) {
    // The answer is set per request and no step runs between them, so each request must keep its
    // own through the scene load.
    Publisher().AnswerVideosWith(outcome.code);
    AskForVideo();
  }
  Scene::LoadNow("Second");
  Step();
  EXPECT_EQ(videoResults, (Texts{"true Video 成功 0", "false Video CD 30", "false Video 上限 0",
                                 "false Video 其他广告播放中 0", "false Video 无数据 0", "false Video 跳过 0",
                                 "false Video 未知 0"}));
}

TEST_F(OfflineTest, OnlyTheFirstReadableAnswerCounts) {
  // The receiver is named after the clock at the time of asking, so the name is built before any
  // step moves it.
  const std::string receiver = fmt::format("AdCallback_{}", engine::Clock::Now());
  AskForVideo();
  // The first three cannot be read: no number, no second part, not a finite value. The fourth can,
  // and its wait is cut to the largest int; the last comes too late.
  const std::pair<const char*, const char*> answers[] = {
      {"OnSuccess", "x"}, {"OnCD", "1"}, {"OnCD", "1_nan"}, {"OnCD", "1_1e30"}, {"OnSuccess", "1"}};
  for (const auto& [method, text] : answers) Publisher().Send({receiver, method, text});
  // Longer than the video, whose own answer also comes too late to count.
  world.Run(4);
  EXPECT_EQ(videoResults, Texts{"false Video CD 2147483647"});
}

TEST_F(OfflineTest, SharingSaysThatItDidNotHappen) {
  std::vector<bool> answers;
  for (int i = 0; i < 2; ++i) ZarvSDK::ShareFacebook([&](bool shared) { answers.push_back(shared); }, "");
  Step();
  EXPECT_EQ(answers, (std::vector{false, false}));
  // Two requests, but one notice on screen.
  EXPECT_EQ(engine::VisibleTexts(), Texts{"Sharing is not available offline."});
  world.Run(3);
  EXPECT_EQ(engine::VisibleTexts(), Texts{});
}

TEST_F(OfflineTest, TheTestPanelListsItsButtonsAndLogsTheirAnswers) {
  Scene::LoadNow(content::kSdkTestScene);
  Step();
  const engine::Object& list = *engine::Object::FindInScene("rlButtons");
  ASSERT_EQ(list.ChildCount(), 19);
  // 19 buttons of 100 each.
  EXPECT_EQ(list.Get<engine::Rect>()->Size().y, 1900);

  Texts log;
  engine::Log::SetHook([&](engine::LogKind, std::string_view line) { log.emplace_back(line); });
  Publisher().AnswerVideosWith(AdPlayResultCode::上限);
  for (const auto& button : list.Children()) button->Get<engine::Button>()->onClick();
  Step();
  // The hook writes into the local log, so it must be gone before the log is.
  engine::Log::SetHook({});
  for (const char* line : {"昵称:Guest", "没有获取到原生广告数据", "没有原生广告数据",
                           "Video 播放失败 原因:上限", "AD 播放失败 原因:上限"}) {
    EXPECT_THAT(log, Contains(line));
  }
}

}  // namespace
}  // namespace sdk
