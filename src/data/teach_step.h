// What the player state knows of the tutorial.
#pragma once

#include "engine/scene/object.h"

namespace data {

enum class TeachEnum {
  滑动,        // swipe
  开火,        // fire
  换子弹,      // reload
  放技能,      // use the skill
  开始,        // start
  商店,        // shop
  购买,        // buy
  使用,        // use
  选枪,        // choose a gun
  奖励关,      // award level
  开始奖励关,  // start the award level
};

// A control that the tutorial points at, held by the screen that owns it.
struct TeachStep {
  TeachEnum teachEnum = TeachEnum::开始;
  engine::Ref<engine::Object> TeachTF;           // the control
  engine::Ref<engine::Object> OriginalTopTF;     // the sibling just before it, if any
  engine::Ref<engine::Object> OriginalParentTF;  // its home
  bool setSortingOrder = false;                  // it carries 3D things that must be lifted too
  int oriSortingOrder = 0;
};

// Implemented by the component on the root of the tutorial panel.
class TutorialOverlay {
 public:
  virtual void SetStartTeach(const TeachStep& teachMove) = 0;
  virtual void SetEndTeach() = 0;

 protected:
  ~TutorialOverlay() = default;
};

}  // namespace data
