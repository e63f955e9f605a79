/*
 * Shows and hides the objects of a list of steps by the normalized time of a gun's or a role's
 * clip. An update first copies the clip's state, then `SetCheckAnimState` moves the steps along,
 * then `HideSelf` decides whether the whole object goes off. Disabling hides what is left and
 * restores `isAutoMove`.
 */
#include "enemies/attacks/normal_skill.h"

#include "battle/guns/player_gun.h"
#include "enemies/helpers.h"
#include "engine/animation/state_machine.h"

namespace enemies {

using namespace engine;

void NormalSkill::OnCreate() {
  oriAutoMoveValue = isAutoMove;
  // The search starts at this object and passes over disabled roles; a role assigned beforehand is
  // kept.
  for (Object* holder = &object(); holder && !roleBase; holder = holder->Parent()) {
    auto* role = holder->Get<RoleBase>();
    if (role && role->IsEnabled()) roleBase = role;
  }
}

void NormalSkill::OnUpdate() {
  if (isPlayerGun) {
    const auto* animator = curGun->object().GetInChildren<StateMachine>();
    if (!animator) return;
    curAnimatorStateInfo = animator->CurrentState();
  } else {
    if (!roleBase->isNameWithCurStateStype()) return;
    curAnimatorStateInfo = roleBase->animaInfo;
  }
  SetCheckAnimState();
  HideSelf();
}

void NormalSkill::OnDisable() {
  for (const SkillStep& step : SkillSteps) Hide(step.skillStepTF);
  isAutoMove = oriAutoMoveValue;
}

const NormalSkill::SkillStep* NormalSkill::CurSkillStep() const {
  return CurSkillStepI > 0 ? &SkillSteps[CurSkillStepI - 1] : nullptr;
}

void NormalSkill::SetCheckAnimState() {
  const float t = curAnimatorStateInfo.normalizedTime;
  const SkillStep* current = CurSkillStep();
  // The hide comes before the start, because `CurSkillStep` moves on as soon as the next step is
  // shown.
  if (current && current->isAutoHide && t >= current->HideWithAnim) Hide(current->skillStepTF);
  // At most one step starts in an update: steps due at 0.2 and 0.25 need two updates if time jumps
  // to 0.3.
  if (CurSkillStepI < SkillSteps.size() && t >= SkillSteps[CurSkillStepI].StartWithAnim) {
    Show(SkillSteps[CurSkillStepI++].skillStepTF);
  }
}

void NormalSkill::HideSelf() {
  const float t = curAnimatorStateInfo.normalizedTime;
  const bool isAtLastStep = CurSkillStep() && CurSkillStepI == SkillSteps.size();
  const bool isAllSonHide =
      std::ranges::none_of(SkillSteps, [](const SkillStep& step) { return step.skillStepTF->IsActive(); });
  // While steps remain to be started, or there are none, the end of the clip closes the object.
  if (isAtLastStep ? isAllSonHide && t >= SkillSteps.back().HideWithAnim : t >= 1) object().SetActive(false);
}

void NormalSkill::SetEffectsFollow() {
  for (const ShowEffect& effect : showEffects) {
    if (!effect.followTF) continue;
    effect.targetTF->SetPosition(effect.followTF->Position());
    effect.targetTF->SetLocalPosition(effect.targetTF->LocalPosition() + effect.localOffsetV3);
  }
}

}  // namespace enemies
