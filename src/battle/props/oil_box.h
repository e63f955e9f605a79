// An oil barrel, which blows up when it is shot.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace battle {

class OilBox : public engine::Component {
 public:
  bool isMoveOilBox = false;                        // an enemy carries and throws it
  float damageRadius = 5;                           // metres
  std::vector<engine::Ref<OilBox>> relationOilBox;  // these blow up with it
};

}  // namespace battle
