/*
 * Passes route movement on to the current spring, and pauses or heals a role.
 */
#include "enemies/role_base.h"

#include "battle/battle_screen.h"
#include "battle/route/spring.h"

namespace enemies {

void RoleBase::SetMoveToNext() {
  if (curSpring) curSpring->SetPlayerMove(*this);
}

void RoleBase::SetRoleStopMove(RoleMoveState state) {
  curRoleMoveState = state;
  if (state == RoleMoveState::Stop) {
    engine::Tween::PauseAll(object());
  } else {
    engine::Tween::PlayAll(object());
  }
}

void RoleBase::AddHp(int rate) {
  // At 95 of 100, a rate of 10 gives 100, not 105.
  curHp = std::min(HP, curHp + static_cast<float>(rate));
  battle::BattleScreen::current->ShowRoleBlood(HP, curHp);
}

}  // namespace enemies
