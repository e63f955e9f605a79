// Effects that move, turn or scale their object while it is shown.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace framework {

// Each of these four remembers where its object began, and stops its tweens when hidden.

class DoMove : public engine::Component {
 public:
  engine::Vec3 GoalV3{0};
  float Time = 1;
  bool IsLoop = false, isUnscaled = false;
  engine::LoopKind loopType = engine::LoopKind::kRestart;
  engine::Ease easeType = engine::Ease::kOutQuad;

 private:
  void OnCreate() override { InitV3 = object().LocalPosition(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Vec3 InitV3{0};
};

class DoMoveControl : public engine::Component {
 public:
  engine::Vec3 addLocalMoveV3{0};
  float time = 1;
  bool isLoop = false, isUnscaled = false;
  engine::LoopKind _looptype = engine::LoopKind::kBackAndForth;
  engine::Ease ease = engine::Ease::kOutQuad;

 private:
  void OnCreate() override { InitLocalPositionV3 = object().LocalPosition(); }
  void OnEnable() override;
  void OnDisable() override { engine::Tween::KillAll(object()); }

  engine::Vec3 InitLocalPositionV3{0};
};

class DoRotate : public engine::Component {
 public:
  engine::Vec3 RotateV3{0};  // degrees, added to its own
  float time = 1;
  bool IsLoop = false, isUnscaled = false;
  engine::LoopKind _looptype = engine::LoopKind::kRestart;
  engine::Ease ease = engine::Ease::kLinear;

 private:
  void OnCreate() override { InitV3 = object().LocalEuler(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Vec3 InitV3{0};
};

class DoScale : public engine::Component {
 public:
  engine::Vec3 ScaleV3{1.15f};
  float Time = 1;
  int loopTime = engine::Tween::kForever;
  bool IsLoop = false, isUnscaled = false, isEase = false;
  engine::LoopKind _LoopType = engine::LoopKind::kBackAndForth;
  engine::Ease myEase = engine::Ease::kLinear;

 private:
  void OnCreate() override { InitV3 = object().LocalScale(); }
  void OnEnable() override;
  void OnDisable() override;

  engine::Vec3 InitV3{1};
};

// Stamps its object down from double size.
class AutoToScale : public engine::Component {
 public:
  engine::Vec3 mScale{1};
  float mTime = 0;
  bool isShack = false;

 private:
  void OnEnable() override;
};

// Slides its object in to `vet1`, with a bump of `PosX` if `isShack`.
class IsOnEnableState : public engine::Component {
 public:
  engine::Vec3 vet1{0};
  float mtime = 0.2f, PosX = 0;
  bool isShack = false;
  engine::Ease myEase = engine::Ease::kLinear;

 private:
  void OnCreate() override { vet2 = object().LocalPosition(); }
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine Bump();

  engine::Vec3 vet2{0};  // where it rests
};

// Makes its image glint now and then.
class EffectImageChangeScaleAndAlpha : public engine::Component {
 public:
  float _intervalTime = 0;

 private:
  void OnUpdate() override;

  float _timer = 6;
};

class LightaRotation : public engine::Component {
 public:
  engine::Ref<engine::Object> light;
  float speed = 0;  // tens of degrees a second, in real time

 private:
  void OnUpdate() override;
};

}  // namespace framework
