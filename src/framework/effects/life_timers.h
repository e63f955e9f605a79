// Effects that count down a life and then fade, hide or destroy their object. A life runs in real time,
// through pauses and slow motion.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace framework {

class LifeTimer : public engine::Component {
 public:
  float life = 0;  // seconds

 protected:
  void OnEnable() override;
  void OnUpdate() override;
  virtual void OnLifeOver() = 0;  // once each time it is shown

 private:
  float curLife = 0;
};

class autoDestroy : public LifeTimer {
  void OnLifeOver() override { object().Destroy(); }
};

// Turns its image and text white, and fades them when its life is over.
class AutoColor : public LifeTimer {
 public:
  float destroyTime = 0;

 private:
  void OnEnable() override;
  void OnLifeOver() override;
};

// Hides its object: at once, or with `isHide` after a fade.
class AutoHide : public LifeTimer {
 public:
  bool isHide = false;
  float destroyTime = 0;  // of the fade
  bool isMove = false;    // moves to `moveY` while it fades
  float moveY = 0;
  bool isDestroy = false;    // without a fade: destroys it as well
  bool isGamePouse = false;  // without a fade: releases one pause

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnLifeOver() override;

  float ColorValue = 0.5f;  // the alpha of the electric tower's beam
};

// Fades its group out over six seconds and hides it.
class AutoCanvasGroup : public engine::Component {
  void OnEnable() override;
  void OnDisable() override;

  engine::Tween t;
};

}  // namespace framework
