// The numbered levels as they stand on the level choice's maps, and the sniper series.
#pragma once

#include <array>
#include <string>

#include "battle/flow/level_infor.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace menus {

// Makes these the rewards that the win panel pays.
void PromiseReward(const battle::LevelReward& reward);

class LevelMove : public engine::Component {
 public:
  int levelID = 0;
  int pageID = 1;      // from 1
  int levelIndex = 1;  // on its page, from 1
  std::string levelMessage, levelDifficute;
  int goldCount = 0, diamondCount = 0, expCount = 0, clipCount = 0;
  engine::Ref<engine::Object> selectedMark;

  battle::LevelReward Reward() const { return {goldCount, diamondCount, expCount, clipCount}; }

 private:
  void OnUpdate() override;
};

// Shows in its object's image how far the player has come with a level.
class LevelInfo : public engine::Component {
 public:
  bool isUnclock = false, isPassLevel = false;
  std::array<engine::Sprite, 3> levelSprites;  // unlocked, locked, passed

  const engine::Sprite& Shown() const { return levelSprites[!isUnclock ? 1 : isPassLevel ? 2 : 0]; }

 private:
  void OnUpdate() override;
};

class SnipeItem : public engine::Component {
 public:
  int id = 0;  // in the series, from 1
  int levelId = 0;
  int awardGoldNum = 0, awardDiamondNum = 0, awardExpNum = 0, awardClipNum = 0;

  battle::LevelReward Reward() const { return {awardGoldNum, awardDiamondNum, awardExpNum, awardClipNum}; }
};

}  // namespace menus
