// The start-up switches, and whether the machine counts as low-end. Created before the player state.
#pragma once

#include "engine/scene/object.h"

namespace framework {

class InitData : public engine::Component {
 public:
  static inline engine::Ref<InitData> self;  // there for the whole run

  bool isClearData = false;         // delete every stored key at start
  bool isUnclockEveryLeve = false;  // a new save has every level unlocked and passed
  bool isNeedGuide = true;          // a new save plays the tutorial
  bool isGarbagePhone = false;

 private:
  void OnCreate() override;
};

}  // namespace framework
