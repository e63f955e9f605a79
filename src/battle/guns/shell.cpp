/*
 * Times and moves the short-lived pieces that a shot leaves in the air.
 */
#include "battle/guns/shell.h"

#include "engine/core/time.h"
#include "framework/my_tool.h"

namespace battle {

using namespace engine;

void Shell::OnUpdate() {
  if (life <= 0) return object().Destroy();
  life -= Time::Delta();
}

void ShootBullet::Init(Vec3 goal, bool /*isShootAny*/) {
  constexpr float destroyTm = 0.5f;
  object().LookAt(goal);
  object().SetActive(true);
  // OnDisable clears this, so each Init has to set it again.
  isCanMove = true;
  const auto hide = [this] { object().SetActive(false); };
  framework::MyTool::SetCoroutine(*this, hide, destroyTm);
}

void ShootBullet::OnUpdate() {
  if (isCanMove) object().Translate(kForward * moveSpeed * Time::Delta());
}

}  // namespace battle
