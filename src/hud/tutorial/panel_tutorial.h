// The tutorial's overlay: it dims the screen, lifts one control above the dimness and points a hand at it.
// The control's own handler ends the stage, through `DataManager::ClossGuide`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/teach_step.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hud {

// The step for a control whose home is where it stands now.
data::TeachStep TeachStepFor(data::TeachEnum stage, engine::Object& control);

class PanelTutorial : public engine::Component, public data::TutorialOverlay {
 public:
  enum class ExplainEnum { Top, Middle, Bottom };

  struct TeachStage {
    data::TeachEnum teachEnum{};
    data::TeachStep _teachStep;  // of the running stage
    std::string explainString;
    ExplainEnum _explainEnum = ExplainEnum::Middle;
    bool isPause = false;
    bool isHideexplainTF = false;
    bool isNeedSetPos = false;  // the hand goes to `pos` instead of the control
    engine::Vec3 pos{0};
    bool isBgTransparent = false;
    bool isRoteFiger = false;  // straightens the hand
  };

  static inline engine::Ref<PanelTutorial> self;

  engine::Ref<engine::Image> bgRTF;  // the dim layer
  engine::Ref<engine::Object> handParentRTF;
  engine::Ref<engine::Object> explainTF;  // the box round `explainText`
  engine::Ref<engine::Text> explainText;
  engine::Ref<engine::Object> birdObj;       // a decoration
  std::array<engine::Vec3, 3> explainPos{};  // by `ExplainEnum`
  std::vector<TeachStage> teachStages;

  bool isTeaching() const { return curTeachStage != nullptr; }

  // A stage that is still running gives its control back first.
  void SetStartTeach(const data::TeachStep& teachMove) override;
  void SetEndTeach() override;
  void ShowTip(const data::TeachStep& teachMove);

  static void SetSortingOrder(engine::Object& node, int order);
  static int GetSortingOrder(const engine::Object& node);  // -1 when nothing in it is rendered

  void FigerMove() const;
  void FigerClick() const;

 private:
  void OnCreate() override;
  void OnEnable() override { handParentRTF->SetActive(false); }
  void OnUpdate() override;

  void SetShowCurTeach(data::TeachStep& teachMove);
  void SetHideTeach();

  TeachStage* curTeachStage = nullptr;  // into `teachStages`
  int sortingOrder = 0;
};

}  // namespace hud
