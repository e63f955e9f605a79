/*
 * Drives three kinds of passing signs. EnemyHurtMess takes its height from the target once and
 * then follows its x until its life is over. WoodenCreatThingDO queues its whole animation when
 * enabled, while Fleeting works out its alpha from its age on each update.
 */
#include "hud/widgets/markers.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/enemy_head_lock.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hud {

using namespace engine;
using namespace battle;

Vec3 EnemyHurtMess::Target() const { return OnCanvas(TF->Position() + kUp * addY); }

void EnemyHurtMess::OnStart() {
  curLife = life;
  if (TF) object().SetPosition(Target());
}

void EnemyHurtMess::OnUpdate() {
  if (!TF || !CameraManager::instance) return;
  curLife -= Time::UnscaledDelta();
  if (curLife < 0) Leave();
  // Only x follows the target; y is left to the rise that Leave may have started.
  object().SetPosition({Target().x, object().Position().y, 0});
}

void EnemyHurtMess::Leave() {
  if (isMove) {
    Tween::Move(object(), Axis::kY, object().Position().y + moveY, 0.5f);
  } else if (std::exchange(ishide, false)) {
    // The test has cleared ishide, so the fade starts once although OnUpdate keeps calling Leave.
    Tween::Fade(*object().Get<Image>(), 0, destroyTime);
    Tween::Fade(*textObj->Get<Text>(), 0, destroyTime);
  }
}

void WoodenCreatThingDO::OnEnable() {
  constexpr float kStaySeconds = 1.5f, kLeaveSeconds = 0.5f;
  Tween::Scale(object(), scalePathStart, doScaleTime);
  Tween::LocalRotate(object(), rotatePath, doRotateTime, Turn::kFullAngle)
      .With(Ease::kLinear)
      .Loops(3)
      .OnComplete([this] { Tween::Scale(object(), scalePathEnd, 0.05f).Loops(2, LoopKind::kBackAndForth); });
  Tween::LocalMove(object(), Axis::kY, moveY, kLeaveSeconds).Delay(kStaySeconds);
  Tween::Fade(*object().Get<Image>(), 0, kLeaveSeconds).Delay(kStaySeconds);
}

void Fleeting::OnEnable() {
  age = 0;
  object().GetOrAdd<CanvasGroup>().alpha = 1;
}

void Fleeting::OnUpdate() {
  age += Time::UnscaledDelta();
  const float left = holdSeconds + fadeSeconds - age;
  if (left <= 0) return object().SetActive(false);
  // With a hold of 1 and a fade of 0.5, age 1.2 leaves 0.3 and gives alpha 0.6. During the hold
  // the quotient exceeds 1 and is capped.
  object().Get<CanvasGroup>()->alpha = std::min(1.f, left / fadeSeconds);
}

}  // namespace hud
