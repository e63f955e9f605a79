/*
 * Runs short scripts and compares what they print or why they stop. Play joins the two in one
 * string, the output first and the reason after it, so success, failure and repetition are all
 * tested by comparing text.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/assets/picture.h"
#include "support/scratch_folder.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

// What the script prints in the SDK's test panel, and then why it failed, if it did.
std::string Play(const std::string& text, std::uint64_t seed = 1) {
  std::istringstream script(text);
  std::ostringstream output;
  try {
    // A new session for each call, so two runs share nothing but the text and the seed.
    Session session({.world = {.seed = seed}, .scene = "SdkTest"});
    RunScript(session, script, output);
  } catch (const Failure& failure) {
    output << failure.what();
  }
  return output.str();
}

TEST(Script, TapsAndDragsWorkTheScreen) {
  EXPECT_THAT(Play("tap board/显示公告  # the notice\n\nuntil Notice/card 1\nstate"),
              HasSubstr("not available offline"));
  EXPECT_THAT(Play("drag 0.5 0.2 0.5 0.8\nstate"), Not(HasSubstr("获取昵称")));
}

TEST(Script, AFailureNamesItsLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\njump", "line 2: there is no command jump"},
      {"wait", "line 1: expected: wait S"},
      {"until a 1 2", "line 1: expected: until NAME [S]"},
      {"wait soon", "line 1: soon is not a number"},
      {"until nothing 0.5", "line 1: nothing did not show within 0.5 s"},
      {"tap 发送日志", "line 1: 发送日志 is not on the screen"},
      {"tap other/获取昵称", "line 1: other/获取昵称 is not on the screen"},
      {"video 8", "line 1: a result code is from 0 to 7"},
      {"open Nothing", "line 1: there is no panel Nothing"},
  };
  // The whole string is compared, so these scripts must print nothing besides the reason. Lines
  // count from 1.
  for (const auto& [script, reason] : cases) EXPECT_EQ(Play(script), reason);
}

TEST(Script, TheMonkeyRepeatsForASeed) {
  // The state is printed after each round, so runs that part and meet again on the same screen
  // still differ.
  const std::string script = "monkey 40\nstate\nmonkey 40\nstate\nmonkey 40\nstate";
  EXPECT_EQ(Play(script, 5), Play(script, 5));
  EXPECT_NE(Play(script, 5), Play(script, 6));
}

TEST(Script, AShotShowsTheScreen) {
  const ScratchFolder folder;
  EXPECT_EQ(Play("shot " + (folder.Path() / "shot.png").string()), "");
  std::ifstream file(folder.Path() / "shot.png", std::ios::binary);
  const engine::Picture shot =
      engine::DecodePicture(std::string(std::istreambuf_iterator<char>(file), {}), "shot");
  ASSERT_EQ(shot.width, 1280);
  // The middle and a point near the left edge must differ, which a picture of one colour would
  // fail.
  EXPECT_NE(shot.At(640, 360), shot.At(20, 360));
}

}  // namespace
}  // namespace playtest
