/*
 * Asks for videos through ZarvSDK and compares the lists of answer codes to check the daily limit.
 * Watch makes the requests one by one, and the tests move the clock or start a second session on
 * the same save in between. The count belongs to a day, and only a later day renews it.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "playtest/session.h"
#include "sdk/zarv_sdk.h"
#include "support/scratch_folder.h"

namespace sdk {
namespace {

using Codes = std::vector<AdPlayResultCode>;
using enum AdPlayResultCode;

constexpr int kRewardedVideo = -3;
constexpr int kAdvertisement = 34;

// Asks for `count` at `position` one after another and gives their answers.
Codes Watch(playtest::Session& session, int count, int position = kRewardedVideo) {
  Codes codes;
  for (int i = 0; i < count; ++i) {
    ZarvSDK::ShowAdAndVideo(position,
                            [&](bool, PushType, AdPlayResultCode code, int) { codes.push_back(code); });
    // Delivers the answer. It has to come before Watch returns, because the callback writes into
    // the local list.
    session.Step();
  }
  return codes;
}

TEST(DailyVideos, TenADayByTheClockThoughTheGameStartsAgain) {
  const ScratchFolder folder;
  const app::GameSettings settings{.world = {.save = folder.Path() / "save.db"}};
  {
    // This session ends with the block, before the next one opens the same save.
    playtest::Session session(settings);
    EXPECT_EQ(Watch(session, 6), Codes(6, 成功));
    session.AnswerVideosWith(跳过);
    EXPECT_EQ(Watch(session, 2), Codes(2, 跳过)) << "a skipped video is not counted";
  }
  playtest::Session session(settings);
  // Six were counted before the restart, so 6 + 4 = 10 and the fifth request is refused.
  EXPECT_EQ(Watch(session, 5), (Codes{成功, 成功, 成功, 成功, 上限}));
  EXPECT_EQ(Watch(session, 1, kAdvertisement), Codes{成功}) << "advertisements have no limit";
  engine::Clock::Shift(11.5 * 3600);  // half past eleven at night
  EXPECT_EQ(Watch(session, 1), Codes{上限});
  engine::Clock::Shift(0.5 * 3600);
  EXPECT_EQ(Watch(session, 1), Codes{成功}) << "a new day";
}

TEST(DailyVideos, PuttingTheClockBackRenewsNothingAndTheNextLaterDayRenewsAll) {
  playtest::Session session(app::GameSettings{.videosADay = 2});
  EXPECT_EQ(Watch(session, 3), (Codes{成功, 成功, 上限}));
  // Each shift is undone afterwards, so every round starts from the day counted; 0 is that day
  // itself.
  for (const double days : {-1, -2, 0}) {
    engine::Clock::Shift(days * 24 * 3600);
    EXPECT_EQ(Watch(session, 1), Codes{上限}) << days << " days back from the day counted";
    engine::Clock::Shift(-days * 24 * 3600);
  }
  engine::Clock::Shift(24 * 3600);
  EXPECT_EQ(Watch(session, 3), (Codes{成功, 成功, 上限})) << "the next day";
  // The count now belongs to the later day, so the first day is in its past and stays refused.
  engine::Clock::Shift(-24 * 3600);
  EXPECT_EQ(Watch(session, 1), Codes{上限}) << "and back again";
}

TEST(DailyVideos, TheLimitIsASetting) {
  playtest::Session session(app::GameSettings{.videosADay = 2});
  EXPECT_EQ(Watch(session, 3), (Codes{成功, 成功, 上限}));
}

}  // namespace
}  // namespace sdk
