// Something to be paid through the award pop-up, and the pop-up's picture numbers.
#pragma once

#include "data/player_records.h"

namespace rewards {

// Indices of `AwardPagePanel::awardsp`.
enum AwardPicture {
  kFewDiamonds,
  kSomeDiamonds,
  kManyDiamonds,
  kLittleGold,
  kSomeGold,
  kMuchGold,
  kFirstChip,  // one for each chip record
};

struct Prize {
  data::AwardType type = data::AwardType::None;
  int amount = 0;
  int picture = 0;
  int gunId = -1;  // the gun that comes with it, if any

  static constexpr Prize Gold(int amount, int picture = kSomeGold) {
    return {data::AwardType::WatchVideoGetGold, amount, picture};
  }
  static constexpr Prize Diamonds(int amount, int picture = kSomeDiamonds) {
    return {data::AwardType::WatchVideoGetDiamond, amount, picture};
  }
  static constexpr Prize Experience(int amount) { return {data::AwardType::AwardEXP, amount}; }
  static constexpr Prize Gun(int gunId, int picture) { return {data::AwardType::GetGun, 0, picture, gunId}; }

  // The pop-up opens, credits and saves; while it shows another prize, this one waits its turn.
  void Give() const;
  void Credit() const;  // the amount only, unseen and unsaved
  // Kept in the save until the pop-up is free and those before it have been shown and closed.
  void GiveInTurn() const;
  void Keep() const;  // waits in the save, without asking for the pop-up yet
};

// The first prize waiting, unless the pop-up is showing one: when it closes, and when the game starts.
void ShowWaitingPrize();

void GrantGun(int gunId);

}  // namespace rewards
