#include "rewards/awards/prize.h"

#include <deque>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/ui_manager.h"

namespace rewards {

using data::AddCapped, data::PlayerState;

constexpr int kJackpotGold = 5000, kJackpotDiamonds = 250;

namespace {

std::deque<Prize>& Waiting() {
  static std::deque<Prize> waiting;  // the first is the next to show
  return waiting;
}

}  // namespace

void Prize::Give() const {
  GrantGun(gunId);  // first, so that the pop-up's save holds it
  data::GiveAward(type, amount, picture);
}

void Prize::Credit() const {
  using enum data::AwardType;
  data::DataManager& state = PlayerState();
  switch (type) {
    case BuyGold:
    case WatchVideoGetGold:
      return AddCapped(state.goldNum, amount);
    case BuyDiamond:
    case WatchVideoGetDiamond:
      return AddCapped(state.diamondNum, amount);
    case GoldAndDiam:
      AddCapped(state.goldNum, kJackpotGold);
      return AddCapped(state.diamondNum, kJackpotDiamonds);
    case AwardEXP:
      state._savePlayers.curEp += static_cast<float>(amount);
      return;
    case AKGunClips:
    case M249GunClips:
    case StrakeGunClips: {
      const int record = static_cast<int>(type) - static_cast<int>(AKGunClips);
      return AddCapped(state.mGunsClips.at(record).curGunClip, amount);
    }
    default:
      return;
  }
}

void Prize::GiveInTurn() const {
  Waiting().push_back(*this);
  if (!framework::IsOpen(framework::EnumUIType::AwardPagePanel)) GiveNextInTurn();
}

void GiveNextInTurn() {
  if (Waiting().empty()) return;
  const Prize next = Waiting().front();
  Waiting().pop_front();
  next.Give();
}

void CreditAllInTurn() {
  if (Waiting().empty()) return;
  for (const Prize& prize : Waiting()) {
    GrantGun(prize.gunId);
    prize.Credit();
  }
  Waiting().clear();
  PlayerState().SetSaveData();
}

void GrantGun(int gunId) {
  for (data::SaveGunProperty& gun : PlayerState()._savePlayers.haveGuns) {
    if (gun.gunId == gunId) gun.isHave = true;
  }
}

}  // namespace rewards
