/*
 * Sends the SDK the messages the Java side would send and checks what reaches the game. Tell names
 * an object, a method and a text, then steps once so that the message is delivered; Listener,
 * given to Init as the game's callback, notes rewards and mail counts. Messages that cannot be
 * read must leave the listener untouched. The last test covers the editor, where calls are
 * answered without Java.
 */
#include "engine/core/store.h"
#include "engine/platform/device.h"
#include "sdk/offline/offline_publisher.h"
#include "sdk/user.h"
#include "support/sdk_test.h"

namespace sdk {
namespace {

using engine::Java;
using enum GRewardType;

struct Listener : DefaultSDKCallback {
  void OnGotServerData(const std::string&, const std::vector<GRewardItem>& items) override {
    rewards = items;
  }
  void OnMailCountChanged(int count) override { mails = count; }

  // Empty means never called, which differs from a call with an empty list; -1 does the same for
  // mails.
  std::optional<std::vector<GRewardItem>> rewards;
  int mails = -1;
};

class ReceiversTest : public SdkTest {
 protected:
  void SetUp() override {
    Java::Attach(std::make_unique<OfflinePublisher>());
    ZarvSDK::Init(game);
  }

  void Tell(const std::string& object, const std::string& method, const std::string& text) {
    Java::Side()->Send({object, method, text});
    Step();
  }

  const std::shared_ptr<Listener> game = std::make_shared<Listener>();
};

TEST_F(ReceiversTest, StartsOnceAndNotesTheDay) {
  const int objects = engine::Scene::ObjectCount();
  // A second Init changes nothing: the first callback stays and no objects are added.
  ZarvSDK::Init(nullptr);
  EXPECT_EQ(ZarvSDK::mInf(), game);
  EXPECT_EQ(engine::Scene::ObjectCount(), objects);
  // Written by the first Init, with no zeros before month and day.
  EXPECT_EQ(engine::Store::GetString("first_open_day_"), "2030_1_1");
  EXPECT_TRUE(ZarvSDK::isFirstOpenDay());
  engine::Clock::Shift(24 * 3600);
  EXPECT_FALSE(ZarvSDK::isFirstOpenDay());
}

TEST_F(ReceiversTest, ReadsRewards) {
  using Items = std::vector<GRewardItem>;
  // An entry reads type_id_count, and an item holds id, count, type, kind: "1_30_5" becomes {30,
  // 5, 1}. For type 3, ids -1, 0 and 1 choose which levels to unlock, while 5 is an ordinary item.
  // An unreadable type becomes 0, but one entry with a part missing refuses the whole message.
  // Cases without items expect no call.
  const struct {
    const char* method;
    const char* text;
    std::optional<Items> items;
  } cases[] = {
      {"giveUserReward", R"({"status":1,"data":["1_30_5","2_4_1"]})",
       Items{{30, 5, 1, 添加物品}, {4, 1, 2, 升级物品}}},
      {"AddItem", R"({"status":"1","data":["3_-1_0","3_0_0","3_1_9","3_5_0"]})",
       Items{
           {-1, 0, 3, 开启全关卡}, {0, 0, 3, 解锁后面关卡}, {1, 9, 3, 解锁到指定关卡}, {5, 0, 3, 添加物品}}},
      {"giveUserReward", R"({"status":1,"data":["x_30_5"]})", Items{{30, 5, 0, 类型未知}}},
      {"giveUserReward", R"({"status":0,"data":["1_30_5"]})"},
      {"giveUserReward", R"({"data":["1_30_5"]})"},
      {"giveUserReward", R"({"status":1,"data":"1_30_5"})"},
      {"giveUserReward", R"({"status":1,"data":["1_30_5","1_30"]})"},
      {"reduceUserItems", "12_3", Items{{12, 3, 0, 消耗物品}}},
      {"reduceUserItems", "12_x"},
  };
  for (const auto& [method, text, items] : cases) {
    // Cleared first, or the previous case's rewards could stand in for a call that never came.
    game->rewards.reset();
    Tell("SDKLinkUI", method, text);
    EXPECT_EQ(game->rewards, items) << text;
  }
}

TEST_F(ReceiversTest, AParameterWithoutAValueEndsThePackageList) {
  int lists = 0;
  ZarvSDK::_onGotPackageListDataEvent().push_back([&](const std::string&) { ++lists; });
  Tell("JavaCallback11", "onGotPackListData", R"({"param":{"z":1,"":2,"b":"two"}})");
  // Reading stops at the null: z is already updated, b keeps its earlier value, and the event is
  // not raised. In the first message the member with an empty name is left out.
  Tell("JavaCallback11", "onGotPackListData", R"({"param":{"z":true,"c":null,"b":"late"}})");
  EXPECT_EQ(ZarvSDK::serverDynamicData(), (std::map<std::string, std::string>{{"z", "true"}, {"b", "two"}}));
  EXPECT_EQ(lists, 1);
}

TEST_F(ReceiversTest, NoTextHarmsTheGameAndOnlyListedMethodsRun) {
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const Texts texts = {"",
                       "_",
                       "{",
                       "[]",
                       "null",
                       "99999999999999999999",
                       "{}{}",
                       "\xff\xfe",
                       std::string(3, '\0'),
                       R"({"status":1e999})",
                       R"({"param":[1],"method":{}})",
                       R"({"status":1,"data":[null,{}]})",
                       R"({"param":{"a":)" + deep + "}}"};
  const Texts methods = {"onMailCountChanged",          "giveUserReward", "reduceUserItems", "commonMethod",
                         "onGotPackListData",           "jumpPage",       "UseUIMode",       "AddItem",
                         "OnGetRankDataResultReceiver", "OnCreate",       "Destroy",         ""};
  // 5 objects, 12 methods and 13 texts make 780 messages. Names such as Destroy are among them to
  // show that a message cannot run just any method.
  for (const char* object : {"JavaCallback11", "SDKLinkUI", "", "/", "nobody"}) {
    for (const std::string& method : methods) {
      for (const std::string& text : texts) Tell(object, method, text);
    }
  }
  EXPECT_FALSE(game->rewards);
  EXPECT_EQ(game->mails, -1);
  // One good message afterwards shows that the receiver is still there and working.
  Tell("JavaCallback11", "onMailCountChanged", "4");
  EXPECT_EQ(game->mails, 4);
}

using EditorTest = SdkTest;

TEST_F(EditorTest, AnswersAtOnceAndLeavesJavaAlone) {
  engine::Device::SetEditor(true);
  // Attached so that an ExitGame passed on to Java would have someone to ask.
  Java::Attach(std::make_unique<OfflinePublisher>());
  Boot();
  AskForVideo(-3);
  AskForVideo(34);
  // The position decides the kind: -3 is a video, 34 an advertisement.
  EXPECT_EQ(videoResults, (Texts{"true Video 成功 0", "true AD 成功 0"}));
  ZarvSDK::ShareFacebook([](bool) { ADD_FAILURE() << "a share is never answered"; }, "");
  ZarvSDK::ExitGame();
  Step();
  EXPECT_FALSE(engine::Device::QuitRequested());
  EXPECT_EQ(ZarvSDK::user().getNickName(), engine::Device::UserName());
  EXPECT_TRUE(engine::Object::FindInScene("JavaCallback11"));
}

}  // namespace
}  // namespace sdk
