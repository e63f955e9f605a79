// A walker's helmet, which flies off when it is shot through.
#pragma once

#include "enemies/effects/arc_flight.h"

namespace enemies {

class MonsterHelmet : public ArcFlight {
 public:
  void SetInit(engine::Vec3 pos);  // it lands near there, and is hidden
};

}  // namespace enemies
