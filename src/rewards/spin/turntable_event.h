// The prize wheel: three counted spins a day, five minutes apart, and spins for diamonds or for nothing.
// While it turns, it refuses every press; only the back key ends the spin at once.
#pragma once

#include <array>
#include <vector>

#include "data/stamp.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"
#include "rewards/awards/prize.h"

namespace rewards {

class TurntableEvent : public engine::Component {
 public:
  using Lamps = std::vector<engine::Ref<engine::Object>>;
  using Weights = std::array<float, 6>;  // percent

  struct Probability {
    Weights num{};
  };

  static constexpr int kDiamondPrice = 3;

  // The sectors, clockwise from the pointer.
  static constexpr Prize prize[] = {Prize::Gold(200),    Prize::Experience(200), Prize::Gold(777),
                                    Prize::Diamonds(30), Prize::Gun(11, 9),      Prize::Diamonds(10)};
  static constexpr float anglePerItem = 360 / std::size(prize);

  engine::Ref<engine::Object> turntable, pointer;
  engine::Ref<engine::Text> awardCount, residueTime;
  std::vector<engine::Ease> animationCurves;
  std::vector<Probability> proNum;  // only the first counts

  // The lucky hour
  Lamps luckyhourShadow;
  engine::Ref<engine::Object> luckHour, luckhourLight1, luckhourLight2;  // its marker, which has two lamps
  engine::Vec3 luckhourVet{0};                                           // where the marker rests
  int randNum = 0;                       // the length of both light runs, and the lucky-hour prize
  engine::Sprite jiguanqiang, gunSkin1;  // a machine gun, and a skin

  bool IsTurning() const { return isStart || spinning; }

  void ClickStartTurntable();
  void PayDiamondStartTurntable();
  void WatchVideoStartTurntable();  // an extra spin, which asks for no video
  void ClickExitAwardPage();
  void FinishSpin();  // at once where it was to stop, paid as if it had run its time

  int GetNumber(const Weights& pro) { return Draw(pro, {0, 2, 3, 1, 4, 5}); }
  int GetNumberInPaoMaLight(const Weights& pro) { return Draw(pro, {0, 25, 26, 27, 28, 29}); }
  static void SetAward(int index);
  static void PayOwedPrize();  // of a game that ended in mid-spin
  void ShowResidueTime();

  engine::Routine SpinTheWheel(float time, float maxAngle);
  engine::Routine ShowLight(Lamps lights);
  engine::Routine WaitTime();  // the lucky-hour run

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void RequestSpin();
  void EndSpin();
  void Settle();  // stopped where drawn, and paid
  int Draw(const Weights& weights, const std::array<int, 6>& outcomes);
  void PayLuckyHour() const;

  bool isStart = false;  // a spin is requested
  bool spinning = false;
  engine::RoutineHandle turning;
  int randomTime = 0;  // the spin's length factor
  int itemNumber = 0;  // its sector
  data::Ticks lastAwardTimeNum = 0;
};

}  // namespace rewards
