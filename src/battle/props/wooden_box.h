// A crate, which releases what it holds when it is shot.
#pragma once

#include "battle/scene_item_type.h"
#include "engine/scene/template.h"

namespace battle {

class WoodenBox : public engine::Component {
 public:
  SceneItemType curType = SceneItemType::None;
  int goldCnt = 0;
  engine::Template goldAddObj;  // the coin shower
  int hpAdd = 0;
  engine::Template hpAddObj, pigHeadObj;  // the pick-ups

  // The dogs
  int dogCnt = 0;
  int hp = 0;
  float moveSpeed = 0;                     // metres a second
  float stayTm = 0;                        // seconds that one waits for a new target
  float minDistance = 0, maxDistance = 0;  // metres of their scatter round the crate
  float boomRadius = 0;

  engine::Template destroyObj;
  bool isAwardBox = false;  // handed out after a wave of an endless level

  void SetDead();

 private:
  void OnEnable() override;

  // These give what was released, or the last of it; null for nothing.
  engine::Object* Release();
  engine::Object* ReleaseDogs();
  engine::Object& SpawnHere(const engine::Template& thing);
};

}  // namespace battle
