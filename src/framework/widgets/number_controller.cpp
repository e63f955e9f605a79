/*
 * Rolls a number onto a row of digit wheels. SetTargetNumber hides all places, then
 * SetAnalysisNumber replaces the running routine with one for the new digits. That routine shows
 * the places it needs with their wheels spinning, then lands them one after another.
 */
#include "framework/widgets/number_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/my_tool.h"
#include "framework/widgets/digit_row.h"

namespace framework {

using namespace engine;

void NumberController::SetTargetNumber(int target) {
  SetInit();
  targetNumber = target;
  SetAnalysisNumber(target);
}

void NumberController::SetInit() {
  for (const auto& place : numberObjs) place->SetActive(false);
}

void NumberController::SetAnalysisNumber(int target) {
  const int places = static_cast<int>(numberObjs.size());
  // Without this, the routine of the previous number would go on landing the same wheels on its
  // own digits.
  rolling.Stop();
  rolling = Start(SetDelaySlideNumber(DigitsOf(target, places, places)));
}

void NumberController::SetAlwaysSlideNumber(Object& numberparent) const {
  const int digit = Random::Range(0, 10);
  MyTool::SetLocalPositionY(numberparent, originPosY + kDigitHeight * digit);
  // The wheel moves from its random digit to the mirrored one: digit 3 starts 150 above rest and
  // heads for 300.
  Tween::LocalMove(numberparent, Axis::kY, originPosY + kDigitHeight * (9 - digit), intervalTime)
      .Unscaled()
      .Loops(Tween::kForever);
}

void NumberController::SetSlideNumber(Object& numberparent, int bitnumber) const {
  const auto rollTo = [wheel = Ref(numberparent), rest = originPosY, seconds = intervalTime](int digit) {
    // The endless spin has to end first, or it would keep moving the wheel along the same axis.
    Tween::KillAll(*wheel);
    MyTool::SetLocalPositionY(*wheel, rest);
    return Tween::LocalMove(*wheel, Axis::kY, rest + kDigitHeight * digit, seconds).Unscaled();
  };
  // A full roll to 9 comes first, then one from rest to the real digit, so 4 ends 200 above rest.
  rollTo(9).OnComplete([=] { rollTo(bitnumber); });
}

Routine NumberController::SetDelaySlideNumber(std::vector<int> eachBitNums) {
  const std::size_t places = eachBitNums.size();
  // Leading zeros are skipped and their places stay hidden. 0042 starts at index 2; for 0, first
  // reaches places and neither loop below runs.
  std::size_t first = 0;
  while (first < places && eachBitNums[first] == 0) ++first;
  for (std::size_t i = first; i < places; ++i) {
    numberObjs[i]->SetActive(true);
    SetAlwaysSlideNumber(*numberParents[i]);
  }
  for (std::size_t i = first; i < places; ++i) {
    if (i == first) {
      Tween::Scale(*numberPanel, Vec3(2, 2, 1), 0.1f).Unscaled();
    } else if (i + 1 == places) {
      Tween::Scale(*numberPanel, 1, 0.1f).Delay(0.3f);
    }
    SetSlideNumber(*numberParents[i], eachBitNums[i]);
    co_await Seconds(intervalTime);
  }
}

void NumberController::OnDisable() {
  for (const auto& wheel : numberParents) Tween::KillAll(*wheel);
}

}  // namespace framework
