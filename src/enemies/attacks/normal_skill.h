// An attack or a skill: a timeline over the role's clip that shows and hides the objects of its steps.
// It runs from when its own object is shown until it hides that again.
#pragma once

#include <vector>

#include "enemies/role_base.h"

namespace battle {
class PlayerGun;
}

namespace enemies {

class NormalSkill : public engine::Component {
 public:
  struct SkillStep {
    float StartWithAnim = 0;  // both in normalized time
    float HideWithAnim = 1;
    bool isAutoHide = true;  // otherwise it stays until the sequence is hidden
    engine::Ref<engine::Object> skillStepTF{};
  };

  struct ShowEffect {
    engine::Ref<engine::Object> targetTF{}, followTF{};
    engine::Vec3 localOffsetV3{0};
  };

  std::vector<SkillStep> SkillSteps;  // in the order in which they start
  std::vector<ShowEffect> showEffects;
  bool isAutoMove = false;
  bool isPlayerGun = false;  // it follows the clip of `curGun` instead of a role's
  engine::Ref<battle::PlayerGun> curGun;
  engine::Ref<RoleBase> roleBase;

  void SetCheckAnimState();
  void HideSelf();
  void SetEffectsFollow();

 private:
  void OnCreate() override;
  void OnEnable() override { CurSkillStepI = 0; }
  void OnUpdate() override;
  void OnDisable() override;

  const SkillStep* CurSkillStep() const;  // the one started last

  size_t CurSkillStepI = 0;  // the next to start
  engine::StateInfo curAnimatorStateInfo;
  bool oriAutoMoveValue = false;
};

}  // namespace enemies
