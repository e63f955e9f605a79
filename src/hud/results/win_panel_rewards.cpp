// What a win pays, by the kind of level.
#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "hud/results/win_panel.h"
#include "rewards/tasks/task_manager.h"

namespace hud {

using battle::ChapterType;
using data::DataManager;
using data::PlayerState;

namespace {

constexpr int kGoldPerKillByPage[] = {10, 15, 20, 25, 30};  // from page 1
constexpr int kHardestSniperRound = 3;

int AllKills() { return PlayerState().HeadKillNum + PlayerState().nomoreKillNum; }

void Pay(int amount, int& purse, engine::Text& label) {
  // The label shows the full amount, even where the cap lets less of it into the purse.
  data::AddCapped(purse, amount);
  label.text = std::to_string(amount);
}

// Returns whether the series has another level.
bool AdvanceSniperSeries() {
  DataManager& state = PlayerState();
  // The id may go one past the maximum, which marks the series as finished. With a maximum of 10,
  // winning level 9 moves to 10 and returns true; winning 10 moves to 11 and returns false. From
  // then on the id stays at 11.
  if (state.snipeLevelId <= state.maxSnipeLevelNum) {
    ++state.snipeLevelId;
    state.lastPlaySnipelevel = data::NowStamp();
  }
  if (state.snipeLevelId <= state.maxSnipeLevelNum) return true;
  // A finished series raises the round, up to 3 and no further.
  if (state.snipePlayCount < kHardestSniperRound) ++state.snipePlayCount;
  return false;
}

void AdvanceCampaign() {
  DataManager& state = PlayerState();
  // Only a win on the newest unlocked level moves the campaign on; replaying an older one leaves
  // both numbers alone.
  if (state.saveUnclockChapterI != state.curSelectChapterI) return;
  // Each number has its own limit, so on the last level neither passes ChapterMaxNum.
  if (state.savePassChapterI < state.ChapterMaxNum) ++state.savePassChapterI;
  if (state.saveUnclockChapterI < state.ChapterMaxNum) ++state.saveUnclockChapterI;
  DataManager::SetPassLevelNum(state.savePassChapterI);
  DataManager::SetUnclockLevelNum(state.saveUnclockChapterI);
  // Read back through the getters, so the state in memory holds what they report after the two
  // writes.
  state.savePassChapterI = state.GetPassLevelNum();
  state.saveUnclockChapterI = state.GetUnclockLevelNum();
}

}  // namespace

void WinPanel::SetAward() {
  // Hidden for a start; of the level kinds, only the sniper branch may show it again.
  continueBtn->SetActive(false);
  ShowScore(AllKills());
  switch (battle::LevelManager::instance->curChapterType) {
    case ChapterType::狙击关卡:
      PaySniperLevel();
      break;
    case ChapterType::金猪关卡:
      PayGoldPigLevel();
      break;
    case ChapterType::无尽关卡:  // its waves have paid
      break;
    default:
      PayCampaignLevel();
  }
  PlayerState().SetSaveData();
  PlayerState().SetLoadData();
}

void WinPanel::SetClipAward() {
  DataManager& state = PlayerState();
  const int draw = engine::Random::Range(0, 100);
  state.awardClips = 1;
  // A draw of 29 takes the first gun, 30 the second and 60 the third. The list needs at least
  // three entries, since at() throws otherwise.
  state.curGunClipId = state.mGunsClips.at(draw < 30 ? 0 : draw < 60 ? 1 : 2).gunId;
}

void WinPanel::PaySniperLevel() {
  DataManager& state = PlayerState();
  state.isShowNewSnipeLevelImg = false;
  // Must come before the loop below, which pays awardClips to the chip whose gun is drawn here.
  SetClipAward();
  continueBtn->SetActive(AdvanceSniperSeries());
  Pay(state.awarddiamondNum, state.diamondNum, *diamondAward);
  PayGold(state.awardgoldNum);
  // Sniper levels credit the plain experience; the multiplier applies to campaign levels only.
  ExpAward->text = std::to_string(state.awardExp);
  state._savePlayers.curEp += static_cast<float>(state.awardExp);
  for (data::GunsChip& chip : state.mGunsClips) {
    if (chip.gunId != state.curGunClipId) continue;
    Pay(state.awardClips, chip.curGunClip, *clipAward);
    clipImg->sprite = chip.curGunClipImg;
  }
  SetShowWinPanel(true, true, true, true);
}

void WinPanel::PayGoldPigLevel() {
  DataManager& state = PlayerState();
  const int page = state.curPageNum;
  // Page 3 pays 20 a kill, so 12 kills bring 240. A page outside 1 to 5 pays nothing instead of
  // reading beyond the table.
  const int num = page >= 1 && page <= std::ssize(kGoldPerKillByPage) ? kGoldPerKillByPage[page - 1] : 0;
  rewards::CountTask(rewards::TaskAwrdType::FinishAwardLevelNum);
  state.isShowNewAwardLevelImg = false;
  PayGold(num * AllKills());
  SetShowWinPanel(true, false, false, false);
}

void WinPanel::PayGold(int amount) {
  // The total is kept apart from the purse, so a later video adds to the figure on the tile
  // instead of replacing it.
  goldPaid += amount;
  data::AddCapped(PlayerState().goldNum, amount);
  goldAward->text = std::to_string(goldPaid);
}

void WinPanel::PayCampaignLevel() {
  DataManager& state = PlayerState();
  PayGold(state.awardgoldNum);
  // The tile shows what is credited, the multiplier included.
  const int experience = state.awardExp * state.awardExpDouble;
  ExpAward->text = std::to_string(experience);
  clipAward->text = std::to_string(state.awardClips);  // its row stays hidden
  state._savePlayers.curEp += static_cast<float>(experience);
  // With level 6 passed, winning 7 is a first clear and winning 5 is not. First clears alone pay
  // diamonds and allow the box.
  const bool isFirstClear = state.savePassChapterI < state.curSelectChapterI;
  state.isCanOpenVipBox = isFirstClear;
  if (isFirstClear) Pay(state.awarddiamondNum, state.diamondNum, *diamondAward);
  SetShowWinPanel(true, isFirstClear, true, false);
  // Comes after the test for a first clear, because it raises the very number that test compares.
  AdvanceCampaign();
}

}  // namespace hud
