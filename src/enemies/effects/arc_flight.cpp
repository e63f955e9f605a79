#include "enemies/effects/arc_flight.h"

namespace enemies {

using namespace engine;

Tween FlyInArc(Object& flyer, Vec3 to, float height, float seconds, float risingShare) {
  const float rise = seconds * risingShare;
  Tween::Move(flyer, Axis::kY, flyer.Position().y + height, rise).OnComplete([=, falling = Ref(flyer)] {
    Tween::Move(*falling, Axis::kY, to.y, seconds - rise).With(Ease::kInQuad);
  });
  Tween::Move(flyer, Axis::kX, to.x, seconds).With(Ease::kLinear);
  return Tween::Move(flyer, Axis::kZ, to.z, seconds).With(Ease::kLinear);
}

void ArcFlight::PathMove(bool hidesOnLanding) {
  const Tween flight = FlyInArc(object(), tarPos, MoveDistanceY, MoveTm, moveHighTmPercent);
  if (hidesOnLanding) flight.OnComplete([this] { object().SetActive(false); });
}

}  // namespace enemies
