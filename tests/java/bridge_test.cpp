// The bridge against the Java side in java/, in a real virtual machine. That side answers from threads of
// its own. The classes beside this file tell the methods that the bridge picks apart.
#include "data/data_manager.h"
#include "engine/platform/jvm.h"
#include "framework/init_data.h"
#include "sdk/ranks/common_pvp_rank.h"
#include "sdk/ranks/common_rank.h"
#include "sdk/user.h"
#include "support/sdk_test.h"
#include "support/step_until.h"

// The virtual machine handles its own faults and never frees its memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace sdk {
namespace {

using engine::JavaClass;

// Gives each test a freshly reset Java side and a booted game. Calls are compared as text from a
// journal: names with their arguments in call order, strings in quotes, numbers bare, separated by
// spaces.
class BridgeTest : public SdkTest {
 protected:
  // The machine must be attached before a class can be looked up, and the reset comes before Boot
  // so that the journal holds the start-up calls of this test alone. Taking them here leaves it
  // empty for the test body.
  void SetUp() override {
    engine::Java::Attach(engine::ConnectToJvm(JAVA_CLASS_PATH));
    backend = JavaClass::Find("com.games.gp.sdks.Backend");
    backend.Call("reset");
    Boot();
    startCalls = Calls();
  }

  // Reading empties the journal, so a second call returns just what arrived since the first. Keep
  // the result if it is needed twice.
  std::string Calls() const { return backend.CallForText("takeJournal"); }
  void Set(const std::string& key, const std::string& value) const { backend.Call("set", {key, value}); }

  JavaClass backend;
  std::string startCalls;
};

TEST_F(BridgeTest, StartUpIntroducesTheGameAndSendsTheStartLog) {
  EXPECT_EQ(startCalls,
            R"(initAPI(desktop, true, "JavaCallback11") initLogT(1) setDeathScore(-1) setDeathDistance(-1) )"
            "setDeathRoadName(7) setDeathRevieveCount(-1) setDeathCoinCollection(0) setDeathGameTime(0) "
            "setDeathResult(-100) sendLog(1)");
}

TEST_F(BridgeTest, CallsArriveWithTheirNamesOrderAndTypes) {
  // Fractions are cut towards zero, not rounded: 2999.7 arrives as 2999 and -1.5 as -1. The emoji
  // lies beyond U+FFFF, where Java uses a surrogate pair and JNI's modified UTF-8 differs from
  // plain UTF-8, so it catches a conversion that ignores this.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { ZarvSDK::SendPageLog(true, "主界面", "🎪", "next"); },
       R"(initLogT(8) setPageType(1) setPageFrom("主界面") setPageTo("🎪") setPageRemark("next") sendLog(8))"},
      {[] { ZarvSDK::SendGameOverLog(true, 2, -1.5f, 2999.7f, 20, 100); },
       "initLogT(1) setDeathScore(2999) setDeathDistance(-1) setDeathRoadName(7) setDeathRevieveCount(2) "
       "setDeathCoinCollection(100) setDeathGameTime(20) setDeathResult(1) sendLog(1)"},
      {[] { ZarvSDK::SendConsumeLog(false, 100, 1, 35, 2); },
       R"(initLogT(2) setConsumeHeroId("4_35") setConsumeCardNum(1) setConsumeItemId(35) )"
       "setConsumeDistance(7) setConsumeDiamondNum(100) setConsumePath(2) setConsumeMaxLevel(51) sendLog(2)"},
      {[] { ZarvSDK::SendGPLog("c", "a", "l"); }, R"(Send("c", "a", "l"))"},
      {[] { ZarvSDK::SendGamePromotionLog(2, 1024); }, R"(SendGamePromotionLog(2, "1024"))"},
      {ZarvSDK::jumpToGP, "jumpToGP()"},
      {ZarvSDK::addMemWatcher, "addMemListener()"},
      {[] { ZarvSDK::user().getAdPage(); }, "getAdPage()"},
      {[] { ZarvSDK::user().showMailDialog(); }, "showMailDialog()"},
  };
  for (const auto& [call, expected] : cases) {
    call();
    EXPECT_EQ(Calls(), expected);
  }
}

TEST_F(BridgeTest, QueriesComeBack) {
  const User& user = ZarvSDK::user();
  EXPECT_EQ((Texts{user.getNickName(), user.getChannelId(), user.getUid(), user.getHelp(), user.getAbout()}),
            (Texts{"Guest", "1000001", "guest-1", "Drag to aim.", "Hollow Fair"}));
  EXPECT_EQ(user.getNeverReadMailNum(), 2);

  Set("promotions", R"([{"id":8}])");
  // The list is handed over before the call returns, since the journal is read with no step
  // between. Clicking the entry with id 8 and argument 3 gives CallPushEvent(8, 3).
  ZarvSDK::GetGamePromotionData(false, 1, [](const GameShowList& list) { list.value().at(0).clickEvt(3); });
  EXPECT_EQ(Calls(), "GetPushDataJson(false, 1) CallPushEvent(8, 3)");
}

TEST_F(BridgeTest, TheProxyAnswersOnTheMainThreadAndOffIt) {
  const std::string userData = "100_1_5,101_1_3,102_1_1,103_0_0,104_0_0";
  // The exit call is in the journal at once, complete with the user data; the dialog below is
  // waited for while the world steps.
  ZarvSDK::ExitGame();
  EXPECT_EQ(Calls(), "exitGame(\"" + userData + "\")");

  ZarvSDK::showComplaintDialog();
  // Declared outside the lambda because the poll that finds the call also removes it from the
  // journal.
  std::string calls;
  ASSERT_TRUE(StepUntil(world, [&] { return !(calls = Calls()).empty(); }));
  EXPECT_EQ(calls, R"(showActivityDialog("{"score":111,"dropCount":")" + userData + R"(","level":51}"))");
}

TEST_F(BridgeTest, EveryVideoResultReachesItsHandlerOnTheMainLoop) {
  // In text, the number before the underscore goes with the name in the result: 1 gives Video, 3
  // ZarvWall, 0 AD. The number after it is passed on whole, so 1_12.9 gives 12 and 3_50 gives 50;
  // without one the handler gets 0.
  const struct {
    const char *method, *text, *result;
  } cases[] = {
      {"OnSuccess", "1", "true Video 成功 0"},   {"OnCD", "1_12.9", "false Video CD 12"},
      {"OnLimit", "1", "false Video 上限 0"},    {"OnPlaying", "0", "false AD 其他广告播放中 0"},
      {"OnNoData", "1", "false Video 无数据 0"}, {"OnSkip", "1", "false Video 跳过 0"},
      {"OnFail", "1", "false Video 未知 0"},     {"OnZarvWallReward", "3_50", "true ZarvWall 成功 50"},
  };
  for (const auto& [method, text, result] : cases) {
    videoResults.clear();
    Set("adMethod", method);
    Set("adText", text);
    AskForVideo();
    // The callback name ends in 18 digits that differ from what a fixed text could hold, so it is
    // matched by pattern.
    EXPECT_THAT(Calls(), testing::MatchesRegex(R"(ShowWithCallbackName\(-3, "AdCallback_[0-9]{18}"\))"));
    // The handler must not run inside the request; the result comes in only as the world is
    // stepped.
    EXPECT_TRUE(videoResults.empty());
    ASSERT_TRUE(StepUntil(world, [&] { return !videoResults.empty(); }));
    EXPECT_EQ(videoResults, Texts{result});
  }
}

TEST_F(BridgeTest, EveryVideoResultReachesThePlayerStateAndOnlySuccessPays) {
  using enum AdPlayResultCode;
  engine::Object::Create("InitData").Add<framework::InitData>();
  auto& state = engine::Object::Create("DataManager").Add<data::DataManager>();
  const std::pair<const char*, AdPlayResultCode> cases[] = {
      {"OnCD", CD},         {"OnSuccess", 成功}, {"OnLimit", 上限}, {"OnPlaying", 其他广告播放中},
      {"OnNoData", 无数据}, {"OnSkip", 跳过},    {"OnFail", 未知}};
  for (const auto& [method, code] : cases) {
    SCOPED_TRACE(method);
    Set("adMethod", method);
    Set("adText", code == CD ? "1_30" : "1");
    Texts actions;
    state.OnVideoGiftPackgeClick(
        -3, [&] { actions.push_back("paid"); }, [&] { actions.push_back("failed"); });
    ASSERT_TRUE(StepUntil(world, [&] { return !actions.empty(); }));
    // Comparing the whole list also fails if both callbacks ran, or one ran twice, by this point.
    EXPECT_EQ(actions, Texts{code == 成功 ? "paid" : "failed"});
    EXPECT_EQ(state.adResoutType, code);
    EXPECT_EQ(state.isLookSuccess, code == 成功);
  }
}

TEST_F(BridgeTest, OnlyOneMeansShared) {
  for (const std::string answer : {"1", "2", "yes"}) {
    Set("share", answer);
    // Left empty, it tells an answer not yet given from an answer of false.
    std::optional<bool> shared;
    ZarvSDK::ShareFacebook([&](bool result) { shared = result; }, "a.png");
    EXPECT_EQ(Calls(), R"(shareFBWithCallback("Share_Facebook_Callback_", false, "a.png"))");
    ASSERT_TRUE(StepUntil(world, [&] { return shared.has_value(); }));
    EXPECT_EQ(shared, answer == "1");
  }
}

TEST_F(BridgeTest, EveryRankingRequestIsAnswered) {
  Set("ranks", R"({"actionCode":"join"})");
  // The callbacks hold this local by reference, so the test has to wait for all nine answers
  // before it ends.
  int answers = 0;
  const auto count = [&](const auto&...) { ++answers; };
  CommonRank::Instance().SetRanks("t", 1.5f, "r", count);
  CommonRank::Instance().GetRanks("t", 10, "r", count);
  CommonPVPRank& pvp = CommonPVPRank::Instance();
  pvp.SetPvpArchive("d", count);
  pvp.GetPvpArchive("t", count);
  pvp.GetPvpRank("t", 1, 9, true, count);
  pvp.SetPvpRank("t", 2, count);
  pvp.GetPvpRival("t", "f", count);
  pvp.GetPvpUserList("t", 3, count);
  pvp.getCommonPVPData("join", std::nullopt, count);
  // The requests reach the Java side in order before any step. A whole number turns fractional
  // where the method takes one, so 2 arrives as 2.0, and the absent data arrives as an empty text.
  EXPECT_EQ(
      Calls(),
      R"(setRanksT("t", 1.5, -1.0, "r", "OnSetRanksCallback") getRanksT("t", 10, "r", "OnGetRanksCallback") )"
      R"(setPvpArchiveT("d", "OnSetPvpArchiveCallback") getPvpArchiveT("t", "OnGetPvpArchiveCallback") )"
      R"(getPvpRankT("t", 1, 9, true, "OnGetPvpRankCallback") setPvpRankT("t", 2.0, "OnSetPvpRankCallback") )"
      R"(getPvpRivalT("t", "f", "OnGetPvpRivalCallback") getPvpNearUsersT("t", 3.0, "OnGetPvpNearUsersCallback") )"
      R"(getCommonDataT("join", "", "OnGetCommonPVPDataCallback"))");
  EXPECT_TRUE(StepUntil(world, [&] { return answers == 9; }));
}

TEST_F(BridgeTest, AMethodIsFoundByTheTypesItDeclares) {
  const JavaClass overloads = JavaClass::Find("bridge.Overloads");
  const engine::JavaObject activity = JavaClass::Find(engine::Java::kPlayerClass).Field("currentActivity");
  // Java sees an object that implements Supplier. The lambda ignores the string it is given, so it
  // answers yes to whatever is called on it.
  const engine::JavaProxy question{"java.util.function.Supplier", [](const std::string&) { return "yes"; }};
  // An int may widen to a double parameter, so 3 arrives there as 3.0. An empty expected text
  // covers both a call that found no single best method and one whose method returned nothing.
  const std::pair<std::pair<const char*, engine::JavaArguments>, std::string> cases[] = {
      {{"pick", {3}}, "int 3"},
      {{"widened", {3}}, "double 3.0"},
      {{"widened", {1.5f}}, "double 1.5"},
      {{"text", {"a"}}, "CharSequence a"},
      {{"activity", {activity}}, "Activity desktop"},
      {{"activity", {"a"}}, "String a"},
      {{"ask", {question}}, "asked yes"},
      {{"activity", {true}}, ""},                  // nothing takes it
      {{"activity", {engine::JavaObject{}}}, ""},  // null fits both
      {{"either", {"a", "b"}}, ""},                // neither is the more specific
      {{"chosen", {"a"}}, ""},                     // the more specific returns nothing
      {{"chosen", {activity}}, "Object desktop"},
  };
  for (const auto& [call, expected] : cases) {
    EXPECT_EQ(overloads.CallForText(call.first, call.second), expected) << call.first;
  }
}

TEST_F(BridgeTest, AJavaFailureIsOnlyAMissingAnswer) {
  EXPECT_FALSE(JavaClass::Find("com.games.Nothing"));
  EXPECT_EQ(backend.CallForText("noSuchMethod"), "");
  const JavaClass integer = JavaClass::Find("java.lang.Integer");
  // parseInt throws here and the bridge turns that into 0. The good call after it shows that the
  // exception was cleared, as JNI allows few calls while one is pending.
  EXPECT_EQ(integer.CallForInt("parseInt", {"many"}), 0);
  EXPECT_EQ(integer.CallForInt("parseInt", {"12"}), 12);
}

}  // namespace
}  // namespace sdk
