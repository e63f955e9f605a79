#include "enemies/effects/arc_flight.h"

namespace enemies {

using namespace engine;

void ArcFlight::PathMove(bool hidesOnLanding) {
  const float rise = MoveTm * moveHighTmPercent;
  Tween::Move(object(), Axis::kY, object().Position().y + MoveDistanceY, rise).OnComplete([this, rise] {
    Tween::Move(object(), Axis::kY, tarPos.y, MoveTm - rise).With(Ease::kInQuad);
  });
  Tween::Move(object(), Axis::kX, tarPos.x, MoveTm).With(Ease::kLinear);
  Tween::Move(object(), Axis::kZ, tarPos.z, MoveTm).With(Ease::kLinear).OnComplete([this, hidesOnLanding] {
    if (hidesOnLanding) object().SetActive(false);
  });
}

}  // namespace enemies
