// A base for panels that want life-cycle states, an entry animation, sorting above the panels opened
// before, and a loading step one frame after opening.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/rect.h"
#include "framework/object_state.h"
#include "framework/panels/ui_type.h"

namespace framework {

enum class EnumUIShowAnimStyle {
  Normal,
  CenterScaleBigNormal,
  TopToSlide,
  DownToSlide,
  LeftToSlide,
  RightToSlide
};

class BaseUI : public engine::Component {
 public:
  static constexpr float durationTime = 0.2f;

  StateChangedEvent<BaseUI> StateChanged;
  EnumUIShowAnimStyle animationStyle = EnumUIShowAnimStyle::Normal;

  virtual EnumUIType GetUIType() const = 0;

  engine::Object& mCachedTransform() const { return object(); }
  engine::Object& mCachedGameObject() const { return object(); }
  engine::Rect& mCachedRectTransform();  // of the child "bg", which the animations move

  EnumObjectState mObjectState() const { return objectState; }
  void mObjectState(EnumObjectState state);

  void SetUIWhenOpening(const Params& uiParams);
  void Release();

  void ShowUI();
  void SetNormal() {}
  void SetCenterScaleBigNormal();
  void SetDownToSlide(bool isFromDown);
  void SetLeftToSlide(bool isFromLeft);
  void SetUIDepth();

 protected:
  virtual void OnAwake();
  virtual void OnUpdate(float /*deltaTime*/) {}  // only while `Ready`
  virtual void OnRelease() { OnPlayCloseUIAudio(); }
  virtual void OnPlayOpenUIAudio() {}
  virtual void OnPlayCloseUIAudio() {}
  virtual void SetUI(const Params& /*uiParams*/) { mObjectState(EnumObjectState::Loading); }
  virtual void SetUIparam(const Params& /*uiParams*/) {}
  virtual void OnLoadData() {}

 private:
  void OnCreate() final;
  void OnUpdate() final;
  void SlideIn(int axis, float from);
  static engine::Routine AsyncOnLoadData(engine::Ref<BaseUI> panel);

  engine::Ref<engine::Rect> cachedRectTransform;
  EnumObjectState objectState = EnumObjectState::None;
  int sortedCanvases = 0;
};

}  // namespace framework
