/*
 * Takes a panel from creation to release. Creation sets it to Loading and starts its entrance
 * animation; `SetUIWhenOpening` then passes the parameters, puts its canvases on top and starts
 * the routine that loads data and makes it Ready. The panel shares the highest sorting order with
 * the others through `UIManager`.
 */
#include "framework/panels/base_ui.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/panels/ui_manager.h"

namespace framework {

using namespace engine;

Rect& BaseUI::mCachedRectTransform() {
  if (!cachedRectTransform) cachedRectTransform = Ref(object().Find("bg"))->Get<Rect>();
  return *cachedRectTransform;
}

void BaseUI::mObjectState(EnumObjectState state) {
  // The arguments are evaluated before the call, so subscribers get the old state while the panel
  // already holds the new one.
  if (state != objectState) StateChanged(*this, state, std::exchange(objectState, state));
}

void BaseUI::OnCreate() {
  mObjectState(EnumObjectState::Initial);
  OnAwake();
  ShowUI();
}

void BaseUI::OnAwake() {
  mObjectState(EnumObjectState::Loading);
  OnPlayOpenUIAudio();
}

void BaseUI::OnUpdate() {
  // The timed update starts only after the data has been loaded.
  if (objectState == EnumObjectState::Ready) OnUpdate(Time::Delta());
}

void BaseUI::ShowUI() {
  using enum EnumUIShowAnimStyle;
  switch (animationStyle) {
    case Normal:
      return SetNormal();
    case CenterScaleBigNormal:
      return SetCenterScaleBigNormal();
    case TopToSlide:
    case DownToSlide:
      return SetDownToSlide(animationStyle == DownToSlide);
    case LeftToSlide:
    case RightToSlide:
      return SetLeftToSlide(animationStyle == LeftToSlide);
  }
  DebugUtil::Error("The animationStyle is not correct!");
}

void BaseUI::SetCenterScaleBigNormal() {
  Object& bg = mCachedRectTransform().object();
  bg.SetLocalScale(0);
  Tween::Scale(bg, 1, durationTime);
}

void BaseUI::SetDownToSlide(bool isFromDown) { SlideIn(1, isFromDown ? -Canvas::kHeight : Canvas::kHeight); }

void BaseUI::SetLeftToSlide(bool isFromLeft) { SlideIn(0, isFromLeft ? -Canvas::kWidth : Canvas::kWidth); }

void BaseUI::SlideIn(int axis, float from) {
  const Ref<Rect> bg = mCachedRectTransform();
  const auto place = [bg, axis](float value) {
    Vec2 position = bg->AnchoredPosition();
    position[axis] = value;
    bg->SetAnchoredPosition(position);
  };
  // Moves it to the start at once, without waiting for the tween's first step. Only the chosen
  // axis changes, and the tween brings it to 0.
  place(from);
  Tween::Number(
      bg->object(), [from] { return from; }, place, 0, durationTime);
}

void BaseUI::SetUIWhenOpening(const Params& uiParams) {
  SetUI(uiParams);
  SetUIDepth();
  // Runs on the controller, so hiding the panel does not stop the loading.
  CoroutineController::mInstance().Start(AsyncOnLoadData(this));
}

void BaseUI::SetUIDepth() {
  const auto canvass = object().GetAllInChildren<Canvas>(Among::kAll);
  // Raised before it is assigned: from a highest order of 5, three canvases get 6, 7 and 8.
  for (const auto& canvas : canvass) canvas->sortingOrder = ++UIManager::mInstance().mMaxSortingOrder();
  sortedCanvases = static_cast<int>(canvass.size());
}

Routine BaseUI::AsyncOnLoadData(Ref<BaseUI> panel) {
  co_await NextStep();
  // The panel may have been destroyed or released during the wait; neither may load data or become
  // Ready.
  if (!panel || panel->objectState != EnumObjectState::Loading) co_return;
  panel->OnLoadData();
  panel->mObjectState(EnumObjectState::Ready);
}

void BaseUI::Release() {
  // Gives back as many orders as the panel took, 8 - 3 = 5. The count is set to 0, so a second
  // call takes off nothing.
  UIManager::mInstance().mMaxSortingOrder() -= std::exchange(sortedCanvases, 0);
  mObjectState(EnumObjectState::Closing);
  object().Destroy();
  OnRelease();
}

}  // namespace framework
