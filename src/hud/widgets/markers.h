// Short-lived signs on the in-battle screen: some follow a point of the scene, the others show and go.
#pragma once

#include "engine/scene/object.h"

namespace hud {

// A word over an enemy. It follows him sideways, and after `life` fades or rises.
class EnemyHurtMess : public engine::Component {
 public:
  engine::Ref<engine::Object> textObj;
  float life = 0;         // seconds
  float addY = 0.2f;      // metres above the target
  float destroyTime = 0;  // seconds of the fade
  bool isMove = false;    // it rises instead of fading
  float moveY = 0;

  void SetPostion(engine::Object& tf) { TF = tf; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  engine::Vec3 Target() const;
  void Leave();

  engine::Ref<engine::Object> TF;
  float curLife = 0;
  bool ishide = true;  // the fade is still to start
};

// The icon of what a crate gave: it spins, pops and flies off.
class WoodenCreatThingDO : public engine::Component {
 public:
  engine::Vec3 rotatePath{0};
  engine::Vec3 scalePathStart{1}, scalePathEnd{1};
  float doRotateTime = 0, doScaleTime = 0;
  float moveY = 0;

 private:
  void OnEnable() override;
};

// Shows an object in full, fades it with all its children and hides it, in real time.
class Fleeting : public engine::Component {
 public:
  float holdSeconds = 0, fadeSeconds = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float age = 0;
};

}  // namespace hud
