/*
 * Runs web requests against a local server and checks the body or the failure they end with.
 * Requests make progress while the world steps, so each goes through Finished, which steps until
 * it is done.
 */
#include "engine/platform/web.h"

#include "support/loopback_server.h"
#include "support/scratch_folder.h"
#include "support/step_until.h"
#include "support/world_test.h"

namespace engine {
namespace {

class WebTest : public WorldTest {
 protected:
  WebRequest Finished(WebRequest request) {
    EXPECT_TRUE(StepUntil(world, [&] { return request.IsDone(); }));
    return request;
  }

  LoopbackServer server;
};

TEST_F(WebTest, FollowsARedirectAndPostsAnEscapedForm) {
  EXPECT_EQ(Finished(WebRequest::Get(server.Redirect("/old", server.Serve("/new", "hello")))).Body(),
            "hello");
  EXPECT_EQ(Finished(WebRequest::Post(server.Serve("/form", "ok"), {{"a", "1&2"}, {"b c", "é"}})).Body(),
            "ok");
  // The ampersand inside the value is escaped so that it cannot split the field, the space becomes
  // %20 and not a plus, and é goes out as its two UTF-8 bytes.
  EXPECT_EQ(server.Requests().back(), "/form a=1%262&b%20c=%C3%A9");
}

TEST_F(WebTest, RefusesWhatAnOutsideAddressMustNotDo) {
  const ScratchFolder folder;
  // The file really exists, so a request for it has to fail because of the address and not for
  // want of a file.
  const std::string secret = "file://" + folder.Write("secret", "private").string();
  const struct {
    std::string url;
    // The large answer is a single byte over its limit, 5000 against 4999.
    WebLimits limits;
  } cases[] = {
      {secret},
      {server.Redirect("/sneak", secret)},
      {server.Redirect("/loop", server.Url("/loop"))},
      {server.Serve("/large", std::string(5000, 'x')), {.bytes = 4999}},
      {server.NeverAnswer("/slow"), {.milliseconds = 50}},
      {server.Url("/missing")},
      {""},
  };
  for (const auto& [url, limits] : cases) {
    const WebRequest request = Finished(WebRequest::Get(url, limits));
    EXPECT_NE(request.Failure(), "") << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

}  // namespace
}  // namespace engine
