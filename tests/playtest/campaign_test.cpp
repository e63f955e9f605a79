// The levels and the tables, judged by the bot: what can be won, what cannot, and what the earnings buy.
#include "playtest/campaign.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "playtest/finding.h"

namespace playtest {
namespace {

using data::PlayerState;
using framework::EnumUIType;

constexpr int kGoldPigLevel = 51, kFirstEndless = 52, kFirstSniper = 57, kLevels = 62;
constexpr int kPistol = 0, kUmp = 2, kHk = 6, kUzi = 7, kQbz = 10, kM249 = 11;

struct Outfit {
  int gun = kPistol;
  int gunLevel = 1;
  int roleLevel = 1;
};

// What a player who has spent well, and replayed a little, brings to a level.
Outfit FittingOutfit(int level) {
  constexpr Outfit kByPage[] = {{kUzi, 3, 3}, {kUmp, 5, 7}, {kHk, 5, 10}, {kM249, 5, 13}, {kQbz, 5, 15}};
  return kByPage[std::min(level / 10, 4)];
}

void EnterWith(Session& session, int level, const Outfit& outfit) {
  data::SavePlayer& player = PlayerState()._savePlayers;
  PlayerState().isNeedGuide = false;
  player.level = outfit.roleLevel;
  player.selectGunIs = outfit.gun;
  player.haveGuns[outfit.gun].isHave = true;
  player.haveGuns[outfit.gun].gunLevel = outfit.gunLevel;
  EnterLevel(session, level);
}

void TapIfThere(Session& session, const char* name) {
  const auto control = FindVisible(name);
  if (control && engine::IsReachable(*control)) session.Tap(name);
}

// Through the result panels to the menus, so that one session can play many levels.
void Leave(Session& session) {
  for (int look = 0; battle::Player::instance || framework::IsOpen(EnumUIType::PanelLoading); ++look) {
    if (look == 100) throw Failure("no way out of " + State().dump());
    for (const char* name : {"RelivePanel/backBtn", "quitGame", "returnBtn"}) TapIfThere(session, name);
    session.Wait(0.4f);
  }
}

// The last try: the first that is not lost, or the third.
FightResult Play(Session& session, int level, const Outfit& outfit) {
  for (int tries = 1;; ++tries) {
    EnterWith(session, level, outfit);
    const FightResult fight = Fight(session);
    if (fight.result == "timeout") return fight;
    Leave(session);
    if (tries == 3 || (fight.result != "dead" && fight.result != "lost")) return fight;
  }
}

// Ten levels from the parameter on.
struct Levels : testing::TestWithParam<int> {
  static auto Indices() {
    return std::views::iota(GetParam(), GetParam() == kLastLevel ? kLevels : GetParam() + 10);
  }
  Session session;
};

TEST_P(Levels, AreWonWithAFittingGun) {
  for (const int level : Indices()) {
    const FightResult fight = Play(session, level, FittingOutfit(level));
    const bool isEndless = level >= kFirstEndless && level < kFirstSniper;
    ASSERT_EQ(fight.result, isEndless ? "break" : "win") << fight.AsJson();
    if (level <= kLastLevel) {
      EXPECT_THAT(fight.seconds, testing::AllOf(testing::Gt(45), testing::Lt(180))) << fight.AsJson();
    }
  }
}

TEST_P(Levels, AreLostByStandingIdle) {
  const auto isLost = [] {
    return framework::IsOpen(EnumUIType::RelivePanel) || framework::IsOpen(EnumUIType::LostPanel);
  };
  const auto isOver = [&] { return isLost() || framework::IsOpen(EnumUIType::WinPanel); };
  for (const int level : Indices()) {
    EnterWith(session, level, FittingOutfit(level));
    for (int second = 0; !session.WaitFor(isOver, 1); ++second) {
      ASSERT_LT(second, kLongestFight) << State();
      TapIfThere(session, "knowBtn");  // a tip holds the battle until it is read
    }
    EXPECT_EQ(isLost(), level != kGoldPigLevel) << "level " << level;
    Leave(session);
  }
}

INSTANTIATE_TEST_SUITE_P(From, Levels, testing::Range(0, kLastLevel + 1, 10),
                         testing::PrintToStringParamName());

TEST(StartingPistol, BeatsTheFirstBossButNotTheThirdPage) {
  Session session;
  const auto wins = [&](int level) {
    return Play(session, level, {.roleLevel = FittingOutfit(level).roleLevel}).result == "win";
  };
  EXPECT_TRUE(wins(5));
  EXPECT_FALSE(std::ranges::all_of(std::views::iota(20, 30), wins));
}

// Its health, out of the most that the hero's role level gives him, however the fight went.
TEST(FightLine, GivesTheHealthOutOfTheMostForTheRoleLevel) {
  std::map<int, Json> lines;
  for (const int role : {1, 10}) {
    Session session;
    EnterWith(session, 2, {.roleLevel = role});
    const float most = battle::Player::instance->HP;
    lines[role] = Fight(session, 20).AsJson();
    EXPECT_NEAR(lines[role]["hp_max"].get<float>(), most, 0.01f) << lines[role];
    EXPECT_LE(lines[role]["hp"].get<float>(), lines[role]["hp_max"].get<float>()) << lines[role];
  }
  EXPECT_GT(lines[10]["hp_max"].get<float>(), lines[1]["hp_max"].get<float>());
}

float Median(std::vector<float> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

// Whether what a won fight costs, page by page at the median, rises as a curve should, allowing for the
// noise of one campaign: each page costs clearly more than the page two before it, and none falls far
// below the page before. A flat curve fails the first, a sawtooth the second.
bool IsRising(const std::vector<float>& pages) {
  constexpr float kRiseOverTwoPages = 0.1f, kLargestDip = 0.08f;  // shares of the health
  for (size_t page = 1; page < pages.size(); ++page) {
    if (pages[page] < pages[page - 1] - kLargestDip) return false;
    if (page >= 2 && pages[page] < pages[page - 2] + kRiseOverTwoPages) return false;
  }
  return true;
}

TEST(Curve, RisesOnlyWhenEachPageCostsMore) {
  const struct {
    const char* curve;
    std::vector<float> pages;
    bool isRising;
  } kCases[] = {
      {"rising", {0.05f, 0.12f, 0.22f, 0.38f, 0.55f}, true},
      {"rising, with one page a little under the one before", {0.05f, 0.12f, 0.25f, 0.23f, 0.5f}, true},
      {"flat", {0.1f, 0.12f, 0.1f, 0.14f, 0.12f}, false},
      {"rising, then flat", {0.0f, 0.15f, 0.3f, 0.33f, 0.35f}, false},
      {"sawtooth", {0.05f, 0.3f, 0.15f, 0.45f, 0.3f}, false},
  };
  for (const auto& [curve, pages, isRising] : kCases) EXPECT_EQ(IsRising(pages), isRising) << curve;
}

// The bot sees only what a player sees, so its tries stand for a new player's, and what a won fight costs
// it rises from page to page.
TEST(Campaign, IsWonFromANewSaveOnWhatItPaysWithinThreeTries) {
  constexpr int kMostTries = 3;
  Session session;
  int lastLevelBelowTopRole = 0;
  std::map<int, int> tries;
  std::map<int, std::vector<float>> lostAtWins;  // shares of the health, by page
  FightResult last;
  PlayCampaign(session, kLastLevel, [&](const FightResult& fight) {
    last = fight;
    if (fight.level < 10) {
      EXPECT_EQ(fight.result, "win") << "the first page is gentle: " << fight.AsJson();
    }
    EXPECT_LE(++tries[fight.level], kMostTries) << fight.AsJson();
    if (fight.result == "win" && fight.level <= kLastLevel) {
      lostAtWins[std::min(fight.level / 10, 4)].push_back(1 - fight.hp / fight.hpMax);
    }
    if (PlayerState()._savePlayers.level < PlayerState().maxLevel) lastLevelBelowTopRole = fight.level;
  });
  EXPECT_EQ(last.level, kLastLevel);
  EXPECT_EQ(last.result, "win");
  std::vector<float> pages;
  for (int page = 0; page < 5; ++page) pages.push_back(Median(lostAtWins[page]));
  EXPECT_LT(pages.front(), 0.1f) << "the first page forgives a newcomer";
  EXPECT_TRUE(IsRising(pages)) << testing::PrintToString(pages);
  EXPECT_GT(pages.back(), 0.4f) << "the last page costs most of a fight's health";
  EXPECT_NEAR(lastLevelBelowTopRole, 45, 2);
}

}  // namespace
}  // namespace playtest
