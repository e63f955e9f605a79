#include "rewards/awards/prize.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/ui_manager.h"

namespace rewards {

using data::AddCapped, data::PlayerState;

constexpr int kJackpotGold = 5000, kJackpotDiamonds = 250;

namespace {

// The queue is the player state's, so that it is saved with what it holds.
std::vector<data::WaitingPrize>& Waiting() { return PlayerState().waitingPrizes; }

bool IsPopUpOpen() { return framework::IsOpen(framework::EnumUIType::AwardPagePanel); }

void Show(const data::WaitingPrize& prize) {
  GrantGun(prize.gunId);  // first, so that the pop-up's save holds it
  data::GiveAward(prize.type, prize.amount, prize.picture);
}

}  // namespace

void Prize::Give() const {
  if (IsPopUpOpen() || !Waiting().empty()) return GiveInTurn();
  Show({type, amount, picture, gunId});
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
  Keep();
  ShowWaitingPrize();
}

void Prize::Keep() const {
  Waiting().push_back({type, amount, picture, gunId});
  PlayerState().SetSaveData();  // a game killed meanwhile shows it when it starts again
}

void ShowWaitingPrize() {
  if (Waiting().empty() || IsPopUpOpen()) return;
  const data::WaitingPrize next = Waiting().front();
  Waiting().erase(Waiting().begin());
  Show(next);  // the pop-up saves the queue with what it credits
}

void GrantGun(int gunId) {
  for (data::SaveGunProperty& gun : PlayerState()._savePlayers.haveGuns) {
    if (gun.gunId == gunId) gun.isHave = true;
  }
}

}  // namespace rewards
