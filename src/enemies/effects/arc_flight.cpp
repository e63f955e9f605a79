#include "enemies/effects/arc_flight.h"

namespace enemies {

using namespace engine;

Tween FlyInArc(Object& flyer, Vec3 to, float height, float seconds, float risingShare) {
  const float rise = seconds * risingShare;
  // The fall waits out the rise: started when the rise ends, it would begin a step late and land after
  // the flight is over.
  Tween::Move(flyer, Axis::kY, flyer.Position().y + height, rise);
  Tween::Move(flyer, Axis::kY, to.y, seconds - rise).With(Ease::kInQuad).Delay(rise);
  Tween::Move(flyer, Axis::kX, to.x, seconds).With(Ease::kLinear);
  return Tween::Move(flyer, Axis::kZ, to.z, seconds).With(Ease::kLinear);
}

void ArcFlight::PathMove(bool hidesOnLanding) {
  const Tween flight = FlyInArc(object(), tarPos, MoveDistanceY, MoveTm, moveHighTmPercent);
  if (hidesOnLanding) flight.OnComplete([this] { object().SetActive(false); });
}

}  // namespace enemies
