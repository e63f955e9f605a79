// Shows the seconds left of a timed level and ends the level when they run out.
#pragma once

#include "engine/scene/object.h"
#include "framework/widgets/digit_row.h"

namespace hud {

class CutTimeShow : public engine::Component {
 public:
  int cutTime = 0;     // seconds
  bool isWin = false;  // running out wins the level instead of losing it
  framework::DigitRow timeImg;

  void ShowcCuntDown(int mtime) { Start(CountDown(mtime)); }
  void ShowBulletNum(int num) const { timeImg.Show(num); }

 private:
  void OnEnable() override { ShowcCuntDown(cutTime); }
  engine::Routine CountDown(int seconds);
  void EndLevel() const;
};

}  // namespace hud
