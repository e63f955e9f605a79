/*
 * Copies a level's four reward amounts into the player state, and refreshes each map entry's
 * selection mark and progress picture every frame.
 */
#include "menus/level_choice/level_records.h"

#include "data/data_manager.h"
#include "menus/level_choice/choice_level_panel.h"

namespace menus {

// Overwrites all four amounts, so the latest promise replaces an earlier one.
void PromiseReward(const battle::LevelReward& reward) {
  data::DataManager& state = data::PlayerState();
  state.awardgoldNum = reward.gold;
  state.awarddiamondNum = reward.diamonds;
  state.awardExp = reward.experience;
  state.awardClips = reward.chips;
}

void LevelMove::OnUpdate() { selectedMark->SetActive(ChoiceLevelPanel::instance->curLevelID == levelID); }

void LevelInfo::OnUpdate() { object().Get<engine::Image>()->sprite = Shown(); }

}  // namespace menus
