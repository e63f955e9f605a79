// A crate, which releases what it holds when it is shot.
#pragma once

#include "battle/scene_item_type.h"
#include "engine/scene/object.h"

namespace battle {

class WoodenBox : public engine::Component {
 public:
  SceneItemType curType = SceneItemType::None;
  int goldCnt = 0;
  int hpAdd = 0;
  int dogCnt = 0;
  bool isAwardBox = false;  // handed out after a wave of an endless level
};

}  // namespace battle
