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

using Pages = std::vector<std::vector<float>>;  // of each page, what each won fight cost

// Whether what a won fight costs rises from page to page as a curve should, allowing for the noise of one
// campaign, in which one page's median may stand well off its neighbours: no page falls far below the one
// before, the middle page costs more than the first two pages together and less than the last two, and
// those cost clearly more than the first two. A flat curve fails the last, a sawtooth the others.
bool IsRising(const Pages& pages) {
  constexpr float kLargestDip = 0.2f, kLeastRise = 0.2f;  // shares of the health
  for (size_t page = 1; page < pages.size(); ++page) {
    if (Median(pages[page]) < Median(pages[page - 1]) - kLargestDip) return false;
  }
  const auto joined = [](const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> both = a;
    both.insert(both.end(), b.begin(), b.end());
    return Median(both);
  };
  const float early = joined(pages[0], pages[1]), middle = Median(pages[2]),
              late = joined(pages[3], pages[4]);
  return early < middle && middle < late && late >= early + kLeastRise;
}

TEST(Curve, RisesOnlyWhenLaterPagesCostMore) {
  const struct {
    const char* curve;
    Pages pages;
    bool isRising;
  } kCases[] = {
      {"rising",
       {{0, 0.05f, 0.1f}, {0.1f, 0.12f, 0.2f}, {0.2f, 0.25f, 0.3f}, {0.3f, 0.4f, 0.5f}, {0.4f, 0.5f, 0.6f}},
       true},
      {"rising, with the last page under the one before",
       {{0, 0.05f, 0.1f}, {0.1f, 0.12f, 0.2f}, {0.2f, 0.25f, 0.3f}, {0.4f, 0.45f, 0.5f}, {0.25f, 0.3f, 0.4f}},
       true},
      {"flat", {{0.1f, 0.12f}, {0.1f, 0.14f}, {0.1f, 0.12f}, {0.12f, 0.14f}, {0.1f, 0.14f}}, false},
      {"rising, then flat", {{0, 0.05f}, {0.2f, 0.3f}, {0.3f, 0.35f}, {0.3f, 0.35f}, {0.3f, 0.4f}}, false},
      {"sawtooth", {{0.03f, 0.05f}, {0.28f, 0.32f}, {0.13f, 0.17f}, {0.43f, 0.47f}, {0.28f, 0.32f}}, false},
      {"a deep tooth", {{0, 0.05f}, {0.1f, 0.15f}, {0.4f, 0.45f}, {0.1f, 0.15f}, {0.6f, 0.7f}}, false},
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
  Pages pages;
  for (int page = 0; page < 5; ++page) pages.push_back(lostAtWins[page]);
  EXPECT_LT(Median(lostAtWins[0]), 0.1f) << "the first page forgives a newcomer";
  for (int page = 1; page < 5; ++page) {
    EXPECT_GE(Median(lostAtWins[page]), Median(lostAtWins[page - 1])) << "page " << page + 1;
  }
  EXPECT_GT(Median(lostAtWins[4]), 0.4f) << "the last page costs most of a fight's health";
  EXPECT_LT(Median(pages[0]), 0.1f) << "the first page forgives a newcomer";
  EXPECT_TRUE(IsRising(pages)) << testing::PrintToString(pages);
  pages[3].insert(pages[3].end(), pages[4].begin(), pages[4].end());
  EXPECT_GT(Median(pages[3]), 0.33f) << "the last pages cost a good part of a fight's health";
  EXPECT_NEAR(lastLevelBelowTopRole, 45, 2);
}

}  // namespace
}  // namespace playtest
