/*
 * Keeps the hero's gestures going: each wait ends by choosing a gesture and raising
 * `isChangeState`, on which the next update starts another wait.
 */
#include "menus/role/role_ui_show.h"

#include <utility>

#include "engine/core/random.h"

namespace menus {

using namespace engine;

void RoleUIShow::OnUpdate() {
  // Clears the flag while reading it; otherwise every frame would start a wait.
  if (std::exchange(isChangeState, false)) WaitTimePlayAnim();
  AnimatorPlay();
}

void RoleUIShow::AnimatorPlay() {
  roleAnimi->SetBool("isLeftAndRightLook", myState == RoleState::LeftAndRightLook);
  roleAnimi->SetBool("isIdel", true);
  roleAnimi->SetBool("isRotateGun", myState == RoleState::RotateGun);
}

Routine RoleUIShow::WaitTime() {
  co_await Seconds(Random::Range(3, 7));
  isChangeState = true;
  myState = Random::Range(1, 3) == 1 ? RoleState::LeftAndRightLook : RoleState::RotateGun;
}

}  // namespace menus
