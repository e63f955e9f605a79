#include "playtest/campaign.h"

#include <fmt/ranges.h>

#include "battle/flow/player.h"
#include "data/config_data.h"
#include "data/data_manager.h"
#include "engine/ui/queries.h"
#include "framework/panels/ui_manager.h"
#include "menus/level_choice/choice_level_panel.h"
#include "menus/store/gun_store_page_panel.h"
#include "playtest/finding.h"

namespace playtest {
namespace {

using namespace engine;
using data::PlayerState;
using data::SaveGunProperty;
using framework::EnumUIType;

constexpr int kMostTries = 5;
constexpr int kPatience = 150;  // looks at the screen
constexpr float kLookEvery = 0.4f;

constexpr const char* kFirstSlot = "gunLan/gun1";

// What leads on to the level choice, the likeliest first.
constexpr const char* kWaysOn[] = {"AwardPagePanel/doneBtn",
                                   "UpdratePanel/backBtn",
                                   "GoldLackPagePanel/backBtn",
                                   "SevenDaySignInPagePanel/backBtn",
                                   "RelivePanel/backBtn",
                                   "returnBtn",
                                   "BoxPanel/backBtn",
                                   "woodBut",
                                   "TaskPanel/backBtn",
                                   kFirstSlot,
                                   "bgBack",
                                   "GunStorePagePanel/backBtn",
                                   "breakBtn",
                                   "startBtn"};

bool CanTap(const std::string& name) {
  const Ref<Object> control = FindVisible(name);
  return control && IsReachable(*control);
}

// How good a gun looks in the store: by its stars, and among guns of as many stars by what a full
// magazine does, from the damage and the bullets shown for the level it stands at. The store shows
// neither pellets nor the rate of fire, so he cannot go by them.
std::pair<int, int> Looks(const SaveGunProperty& gun) {
  const data::Gun_Data& row = data::ConfigData::Instance().gunConfigData[gun.gunId][gun.gunLevel];
  return {gun.gunStarNum, row.damage * row.bulletMaxNum};
}

bool IsAtTop(const SaveGunProperty& gun) {
  return gun.gunLevel >= data::ConfigData::Instance().gunConfigData[gun.gunId].Highest();
}

const SaveGunProperty& GunInHand() {
  return PlayerState()._savePlayers.haveGuns[PlayerState()._savePlayers.selectGunIs];
}

// The best-looking gun that he may use and has or can pay for. He starts the upgrades anew for a gun of
// more stars than his own, or of as many once his own has no upgrade left.
const SaveGunProperty& BestGun() {
  const SaveGunProperty* best = &GunInHand();
  for (const SaveGunProperty& gun : PlayerState()._savePlayers.haveGuns) {
    const bool isAffordable =
        gun.payGold <= PlayerState().goldNum && gun.payDiamond <= PlayerState().diamondNum;
    const bool isUsable = gun.roleLimit <= PlayerState()._savePlayers.level && (gun.isHave || isAffordable);
    const bool isRatedAbove = gun.gunStarNum > GunInHand().gunStarNum ||
                              (gun.gunStarNum == GunInHand().gunStarNum && IsAtTop(GunInHand()));
    const bool isBetter = isRatedAbove && Looks(gun) > Looks(*best);
    if (isUsable && isBetter) best = &gun;
  }
  return *best;
}

bool CanUpgrade(const SaveGunProperty& gun) {
  const auto& levels = data::ConfigData::Instance().gunConfigData[gun.gunId];
  const data::Gun_Data& row = levels[gun.gunLevel];
  return !IsAtTop(gun) && row.costCoin <= PlayerState().goldNum &&
         row.costDiamond <= PlayerState().diamondNum;
}

class Campaigner {
 public:
  Campaigner(Session& session, const std::function<void(const FightResult&)>& report)
      : session(session), report(report) {}

  void Win(int level) {
    for (int tries = 0; tries < kMostTries; ++tries) {
      if (Try(level)) return;
    }
    throw Failure(fmt::format("level {} was lost {} times", level, kMostTries));
  }

 private:
  bool Try(int level) {
    // The tutorial may start this level by itself, or the gold-pig one.
    while (true) {
      TakeNextSteps();
      const FightResult fight = Fight(session);
      report(fight);
      if (fight.result == "timeout") throw Failure(fmt::format("level {} is stuck", fight.level));
      fought = battle::Player::instance;
      if (fight.level == level) return fight.result == "win";
    }
  }

  bool IsInNewBattle() const { return battle::Player::instance && battle::Player::instance != fought; }

  // From wherever he is into the next battle.
  void TakeNextSteps() {
    for (int look = 0; !IsInNewBattle(); ++look) {
      if (look == kPatience) throw Failure(fmt::format("no way on from {}", fmt::join(OpenPanels(), ", ")));
      TakeOneStep();
      session.Wait(kLookEvery);
    }
  }

  void TakeOneStep() {
    if (framework::IsOpen(EnumUIType::PanelLoading) || FollowTutorial() || Shop()) return;
    for (const char* control : kWaysOn) {
      if (CanTap(control)) return session.Tap(control);
    }
    if (!menus::ChoiceLevelPanel::instance) return;
    if (!CanTap("playgameBtn")) return session.Back();  // a page over the level choice
    if (WantsToShop()) return session.Tap("gunsBtn");
    const bool isNewestChosen =
        menus::ChoiceLevelPanel::instance->curLevelID == PlayerState().saveUnclockChapterI;
    if (isNewestChosen) return session.Tap("playgameBtn");
    session.Back();  // it opens on the newest level again
  }

  bool FollowTutorial() {
    const Object* overlay = framework::UIManager::mInstance().GetUIObject(EnumUIType::PanelTutorial);
    if (!overlay || framework::IsOpen(EnumUIType::AwardPagePanel)) return false;
    for (const auto& control : ReachableControls()) {
      if (!control->IsWithin(*overlay)) continue;
      session.TapAt(ScreenBox(*control).Center());
      return true;
    }
    return false;
  }

  static bool WantsToShop() {
    return !PlayerState().isNeedGuide && (&BestGun() != &GunInHand() || CanUpgrade(GunInHand()));
  }

  bool Shop() {
    const SaveGunProperty& gun = BestGun();
    if (!menus::GunStorePagePanel::instance) return false;
    const auto& entries = menus::GunStorePagePanel::instance->guns;
    const auto found = std::ranges::find(entries, gun.gunId, [](const auto& item) { return item->gunID; });
    const std::string entry = fmt::format("guns[{}]", found - entries.begin());
    if (!WantsToShop() || !CanTap(entry)) return false;
    session.Tap(entry);
    session.Wait(kLookEvery);
    const char* action = !gun.isHave ? "BuyBtn" : &gun != &GunInHand() ? "UseBtn" : "UpgradeBtn";
    if (CanTap(action)) session.Tap(action);
    if (CanTap(kFirstSlot)) session.Tap(kFirstSlot);
    return true;
  }

  Session& session;
  const std::function<void(const FightResult&)>& report;
  Ref<battle::Player> fought;  // of the battle that has ended
};

}  // namespace

void PlayCampaign(Session& session, int lastLevel, const std::function<void(const FightResult&)>& report) {
  if (lastLevel > kLastLevel) throw Failure(fmt::format("the last numbered level is {}", kLastLevel));
  Campaigner player(session, report);
  for (int level = PlayerState().saveUnclockChapterI; level <= lastLevel; ++level) player.Win(level);
}

}  // namespace playtest
