/*
 * Teaches one stage at a time by moving a control from its own parent into the overlay and back.
 * SetStartTeach finds the stage, stores the step in it and lets SetShowCurTeach place control,
 * hand and text. SetHideTeach undoes the move and the pause, and SetEndTeach closes the panel as
 * well. curTeachStage is null between stages.
 */
#include "hud/tutorial/panel_tutorial.h"

#include "engine/platform/screen.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "framework/debug_util.h"
#include "framework/panels/ui_manager.h"
#include "framework/time_scale.h"

namespace hud {

using namespace engine;
using data::TeachStep;

namespace {

// Indexed by the value of TeachEnum, so the order here must follow the enum.
constexpr const char* kStageNames[] = {"滑动", "开火", "换子弹", "放技能", "开始",      "商店",
                                       "购买", "使用", "选枪",   "奖励关", "开始奖励关"};
constexpr float kHandSeconds = 0.5f;
constexpr float kRoomForTheHand = 0.2f;  // of the screen's height, under the control
const Quat kFromBelow{0, 0, 0, 1};       // half a turn in the screen's plane

void PutBack(const TeachStep& step) {
  if (!step.TeachTF) return;
  Object& control = *step.TeachTF;
  // Without its old parent the control would stay behind in the overlay, so it is destroyed.
  if (!step.OriginalParentTF) return control.Destroy();
  control.SetParent(step.OriginalParentTF.Get());
  if (step.setSortingOrder) PanelTutorial::SetSortingOrder(control, step.oriSortingOrder);
  control.SetLocalScale(1);
  // If the former left neighbour now has index 2, the control goes to 3. With no neighbour left it
  // goes first.
  control.SetSiblingIndex(step.OriginalTopTF ? step.OriginalTopTF->SiblingIndex() + 1 : 0);
}

}  // namespace

// Call it before the control is moved, and with a control that has a parent. It keeps the left
// neighbour instead of an index, which would go stale if siblings came or went meanwhile.
TeachStep TeachStepFor(data::TeachEnum stage, Object& control) {
  Object& home = *control.Parent();
  const int index = control.SiblingIndex();
  return {.teachEnum = stage,
          .TeachTF = control,
          .OriginalTopTF = index > 0 ? &home.Child(index - 1) : nullptr,
          .OriginalParentTF = home};
}

void PanelTutorial::OnCreate() {
  self = this;
  sortingOrder = Canvas::SortingOrderOf(object());
}

// The back key can close the control's screen under the overlay, which must not outstay it.
void PanelTutorial::OnUpdate() {
  if (!isTeaching()) return;
  const Ref<Object>& home = curTeachStage->_teachStep.OriginalParentTF;
  if (!home || !home->IsActiveInScene()) SetEndTeach();
}

void PanelTutorial::SetStartTeach(const TeachStep& teachMove) {
  // Has to come before the new step is stored: starting the same stage again would otherwise
  // overwrite the home of the control still on show.
  if (isTeaching()) SetHideTeach();
  const auto stage = std::ranges::find(teachStages, teachMove.teachEnum, &TeachStage::teachEnum);
  if (stage == teachStages.end()) {
    framework::DebugUtil::Info(std::string("not found teachStage,teachEnum is ") +
                               kStageNames[static_cast<int>(teachMove.teachEnum)]);
    return;
  }
  // Points into the vector, so teachStages must not grow or shrink while a stage runs.
  curTeachStage = &*stage;
  stage->_teachStep = teachMove;
  if (stage->isRoteFiger) handParentRTF->SetLocalRotation(kNoRotation);
  SetShowCurTeach(stage->_teachStep);
}

void PanelTutorial::SetShowCurTeach(TeachStep& teachMove) {
  const TeachStage& stage = *curTeachStage;
  Object& control = *teachMove.TeachTF;
  control.SetParent(&object());
  // Directly after the dim layer, so that the control is drawn over it.
  control.SetSiblingIndex(bgRTF->object().SiblingIndex() + 1);
  if (teachMove.setSortingOrder) {
    // Read before it is raised. teachMove refers to the step inside the stage, so PutBack finds
    // the value there later.
    teachMove.oriSortingOrder = GetSortingOrder(control);
    SetSortingOrder(control, sortingOrder + 1);
  }

  const Vec3 point = stage.isNeedSetPos ? stage.pos : control.Position();
  handParentRTF->SetLocalPosition({point.x, point.y, handParentRTF->Position().z});
  // The hand reaches up from below where there is room, so that it hides no words over the control, such
  // as a prompt's over its button; at the foot of the screen it reaches down.
  const bool isRoomBelow = ScreenBox(control).min.y > kRoomForTheHand * Screen::Size().y;
  // On a screen 1000 high the limit is 200: a control whose lower edge is at 300 gets the hand
  // from below, one at 150 does not.
  handParentRTF->SetLocalRotation(isRoomBelow && !stage.isRoteFiger ? kFromBelow : kNoRotation);
  handParentRTF->SetActive(true);

  explainTF->SetActive(!stage.isHideexplainTF);
  explainText->text = stage.explainString;
  explainTF->SetLocalPosition(explainPos[static_cast<int>(stage._explainEnum)]);

  if (stage.isPause) framework::TimeScale::SetPause(true);
  if (stage.isBgTransparent) bgRTF->color.a = 0;
}

void PanelTutorial::SetEndTeach() {
  if (!isTeaching()) return;
  SetHideTeach();
  // Undoes ShowTip, which hides the bird for its stage.
  birdObj->SetActive(true);
  framework::CloseUI(framework::EnumUIType::PanelTutorial);
}

void PanelTutorial::SetHideTeach() {
  // Needs a running stage, which both callers check. The stage itself stays in teachStages, so its
  // step can still be read once the pointer is cleared.
  const TeachStage& stage = *std::exchange(curTeachStage, nullptr);
  PutBack(stage._teachStep);
  if (stage.isPause) framework::TimeScale::SetPause(false);
}

void PanelTutorial::ShowTip(const TeachStep& teachMove) {
  birdObj->SetActive(false);
  SetStartTeach(teachMove);
}

void PanelTutorial::SetSortingOrder(Object& node, int order) {
  for (const auto& renderer : node.GetAllInChildren<Drawable>(Among::kAll)) renderer->sortingOrder = order;
}

int PanelTutorial::GetSortingOrder(const Object& node) {
  if (const auto* renderer = node.GetInChildren<Drawable>(Among::kAll)) return renderer->sortingOrder;
  // "The guide needs no render order here; setting one is of no use."
  framework::DebugUtil::Error("引导教程不需要设置sortingorder,你设置了也没用");
  // SetShowCurTeach stores this value like any other; with nothing drawn in the control, PutBack
  // has nothing to write it to.
  return -1;
}

void PanelTutorial::FigerMove() const {
  // From x = 40 the hand swings to 140 and back, half a second each way.
  Tween::LocalMove(*handParentRTF, handParentRTF->LocalPosition() + Vec3(100, 0, 0), kHandSeconds)
      .Loops(Tween::kForever, LoopKind::kBackAndForth)
      .Unscaled();
}

void PanelTutorial::FigerClick() const {
  Tween::Scale(*handParentRTF, 1.3f, kHandSeconds).Loops(Tween::kForever, LoopKind::kBackAndForth).Unscaled();
}

}  // namespace hud
