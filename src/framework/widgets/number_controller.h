// A number on rolling wheels, which spin and then stop on their digits from left to right.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace framework {

class NumberController : public engine::Component {
 public:
  static constexpr float kDigitHeight = 50;  // a wheel is a strip of the digits 0 to 9, moved along y

  std::vector<engine::Ref<engine::Object>> numberObjs;     // one a place, left to right
  std::vector<engine::Ref<engine::Object>> numberParents;  // their wheels
  engine::Ref<engine::Object> numberPanel;                 // swells while the digits land
  float intervalTime = 0.2f;
  int targetNumber = 0;

  // A number with more digits than places shows the largest that fits; 0 shows nothing.
  void SetTargetNumber(int target);

  void SetInit();
  void SetAnalysisNumber(int target);
  void SetAlwaysSlideNumber(engine::Object& numberparent) const;
  void SetSlideNumber(engine::Object& numberparent, int bitnumber) const;

 private:
  void OnCreate() override { originPosY = numberParents.at(0)->LocalPosition().y; }
  void OnDisable() override;
  engine::Routine SetDelaySlideNumber(std::vector<int> eachBitNums);

  float originPosY = 0;
  engine::RoutineHandle rolling;
};

}  // namespace framework
