// The wheel's running lights and its lucky hour.
#include "data/data_manager.h"
#include "data/skin_key.h"
#include "engine/core/store.h"
#include "engine/tween/tween.h"
#include "rewards/spin/turntable_event.h"

namespace rewards {

using namespace engine;
using data::AwardType, data::PlayerState;

namespace {

// Each value is both an outcome of GetNumberInPaoMaLight and the length of the run that leads to
// it.
enum LuckyPrize { kJackpot = 25, kDiamonds, kMachineGun, kGold, kSkinnedGun };
constexpr int kMachineGunId = 11, kSkinnedGunId = 10;

// Seconds: a run speeds up over its first five steps and slows down again after the twentieth.
float LampDelay(int step) {
  const auto steps = static_cast<float>(step);
  // Step 1 waits 0.42 seconds and step 5 waits 0.1, which holds to step 20; step 21 waits 0.19 and
  // step 25 waits 0.55.
  return step <= 5 ? 0.5f - 0.08f * steps : step <= 20 ? 0.1f : 0.09f * steps - 1.7f;
}

void LightOnly(const TurntableEvent::Lamps& lamps, std::size_t step) {
  // The step wraps round the ring: with 8 lamps, step 10 lights lamp 2. With no lamps the body
  // never runs, so there is no division by zero.
  for (std::size_t lamp = 0; lamp < lamps.size(); ++lamp) lamps[lamp]->SetActive(lamp == step % lamps.size());
}

void GiveGun(int gunId, const Sprite& picture) {
  PlayerState().gunSkin = picture;
  Prize{.type = AwardType::AwardInTurntable, .gunId = gunId}.Give();
}

}  // namespace

void TurntableEvent::ClickExitAwardPage() {
  if (IsTurning()) return;
  PlayerState().isShopClick = true;
  luckhourLight1->SetActive(true);
  luckhourLight2->SetActive(false);
  Tween::LocalMove(*luckHour, luckhourVet, 0.5f);
}

// The lamps are taken by value, so the routine has its own list across its waits.
Routine TurntableEvent::ShowLight(Lamps lights) {
  int step = 0;
  for (LightOnly(lights, step); step <= randNum; LightOnly(lights, step)) co_await Seconds(LampDelay(++step));
}

Routine TurntableEvent::WaitTime() {
  if (luckyhourShadow.empty()) co_return;
  int step = 0;
  do {
    LightOnly(luckyhourShadow, step);
    // The step is raised before the wait, so a randNum of 25 lights steps 0 to 24 and waits 25
    // times before the prize.
    co_await Seconds(LampDelay(++step));
  } while (step < randNum);
  spinning = false;
  PayLuckyHour();
}

void TurntableEvent::PayLuckyHour() const {
  constexpr Prize kDiamondPrize = Prize::Diamonds(500, kManyDiamonds);
  // A randNum of 0, which the draw can also give, matches no case and pays nothing.
  switch (randNum) {
    case kJackpot:
      return Prize{AwardType::GoldAndDiam}.Give();
    case kDiamonds:
      return kDiamondPrize.Give();
    case kMachineGun:
      return GiveGun(kMachineGunId, jiguanqiang);
    case kGold:
      return Prize::Gold(10000, kMuchGold).Give();
    case kSkinnedGun:
      // A player who already has this gun gets the 500 diamonds instead, and the skin keys are
      // left alone.
      if (PlayerState()._savePlayers.haveGuns.at(kSkinnedGunId).isHave) return kDiamondPrize.Give();
      for (const int skin : {1, 2}) Store::SetInt(data::SkinKey(kSkinnedGunId, skin), 1);
      return GiveGun(kSkinnedGunId, gunSkin1);
  }
}

}  // namespace rewards
