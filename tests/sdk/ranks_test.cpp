/*
 * Sends scores and match requests and checks what goes out and how answers are read. In the
 * editor, requests are posted as forms to the WebApi address, here a loopback server, and answers
 * arrive while the world steps. Without Boot they can only come inside the call. Both helpers
 * append to one list of answers, so its order shows who was answered first.
 */
#include "engine/platform/device.h"
#include "sdk/ranks/common_pvp_rank.h"
#include "sdk/ranks/common_rank.h"
#include "sdk/ranks/server_test.h"
#include "sdk/web_api.h"
#include "support/loopback_server.h"
#include "support/sdk_test.h"
#include "support/step_until.h"

namespace sdk {
namespace {

class RanksTest : public SdkTest {
 protected:
  void SubmitScore() {
    CommonRank::Instance().SetRanks("daily", 12.5f, "{}",
                                    [this](float score, float extra, const std::string&) {
                                      answers.push_back(fmt::format("{} {}", score, extra));
                                    });
  }

  void AskToJoin() {
    CommonPVPRank::Instance().getCommonPVPData("join", {{{"k", "v"}}},
                                               [this](const std::string& text) { answers.push_back(text); });
  }

  Texts answers;
};

TEST_F(RanksTest, TheEditorPostsFormsToTheWebApi) {
  LoopbackServer server;
  server.Serve("/ranks/setRanks", R"({"data":{"score":"40"}})");
  server.Serve("/commonpvp/commonInterface", R"({"room":3})");
  // Address and editor mode are set before Boot.
  WebApi::Settings().baseAddress = server.Url("/");
  engine::Device::SetEditor(true);
  Boot();
  engine::Object::Create("server").Add<ServerTest>().appId = 77;

  SubmitScore();
  // Waiting for each answer before the next request fixes the order of requests compared below.
  ASSERT_TRUE(StepUntil(world, [&] { return answers.size() == 1; }));
  AskToJoin();
  ASSERT_TRUE(StepUntil(world, [&] { return answers.size() == 2; }));
  // The score is sent as a text and read as a number; the extra score is missing and becomes -1.
  // The join answer gets its action code added.
  EXPECT_EQ(answers, (Texts{"40 -1", R"({"room":3,"actionCode":"join"})"}));
  const std::string game = "channel_id=9000000&app_id=77&guid=&version=1&unlock=1&";
  EXPECT_EQ(
      server.Requests(),
      (Texts{"/ranks/setRanks " + game + "rank_type=daily&black_ext_rules=%7B%7D&score=12.5&score_ext=-1",
             "/commonpvp/commonInterface " + game + "action=join&param=%7B%22k%22%3A%22v%22%7D"}));
}

TEST_F(RanksTest, WithNobodyToAskTheAnswerComesAtOnce) {
  SubmitScore();
  AskToJoin();
  engine::Device::SetEditor(true);
  AskToJoin();
  // Nothing is stepped, so only answers given inside the calls count: two out of three.
  EXPECT_EQ(answers, (Texts{"-1 -1", R"({"actionCode":"join"})"}));
}

TEST_F(RanksTest, ARankingIsReadAsFarAsItMakesSense) {
  const CommonRankData ranking = CommonRank::ParseCommonRankData(
      R"({"myRank":{"uid":5,"nickname":"Ann","rank":"2","score":1.5},"data":[3,{"rank":"first","score":"x"},{}]})");
  EXPECT_EQ(ranking.myRank.value().ToString(),
            "用户ID => 5\n昵称 => Ann\n名次 => 2\n分数 => 1.5\n其他 => -1");
  // The bare 3 is dropped. An unreadable rank or score becomes 0, a missing rank -1.
  ASSERT_EQ(ranking.ranks.size(), 2u);
  EXPECT_EQ(ranking.ranks[0].rankNum, 0);
  EXPECT_EQ(ranking.ranks[0].score, 0);
  EXPECT_EQ(ranking.ranks[1].rankNum, -1);
}

}  // namespace
}  // namespace sdk
