/*
 * Handles the tickets on the level choice: page buttons, award and endless entries, and the sniper
 * entry. A press on an open ticket clears the marks on the screen, sets its own and changes the
 * title and level there; a locked mode shows what opens it. Modes that have just opened announce
 * themselves with a banner, and the award mode's banner then asks for its tutorial hint. The
 * entries work through the panel's instance and need their lock flags set by SetUnlockPage before
 * they start.
 */
#include "menus/level_choice/entries.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"
#include "menus/level_choice/choice_level_panel.h"

namespace menus {

using namespace engine;
using data::PlayerState;
using framework::BindButtons;

namespace {

// Dereferences the instance without a check, so entries may run only while the screen exists.
ChoiceLevelPanel& Screen() { return *ChoiceLevelPanel::instance; }

// A pressed ticket clicks, whether it is open or only says what opens it.
void Click() { framework::PlayUiSound(framework::UiSound::kButton); }

}  // namespace

// ---- A page's numbered levels

void PageInfo::OnStart() {
  BindButtons(*this, {nomoreLevelBtn});
  SetShowPage();
}

void PageInfo::OnButtonClick(Object& /*go*/) {
  Click();
  SetClickPageBtn();
}

void PageInfo::SetClickPageBtn() {
  if (!isUnclock) return;
  Screen().ClearSelectedMarks();
  isTrue = true;
  Screen().SetNomoreLevelTitle();
  // Only a return from a mode selects the page's starting level. Otherwise the numbered selection
  // stays, which PressLevel and Slide rely on when they select right afterwards.
  if (std::exchange(Screen().isClick, false)) Screen().SelectLevel(starId);
}

// ---- All modes

void ModeEntry::Select(int level) {
  Screen().ClearSelectedMarks();
  isTrue = true;
  // Changes only the level to play. The panel's selected numbered level stays, so the strip and
  // arrows still have one to work from.
  Screen().curLevelID = level;
  Screen().isClick = true;
}

void ModeEntry::ShowUnlockTip(const std::string& text) {
  Object& tip = *Screen().unlockTip;
  // Stops the slide of an earlier tip, which would pull against the new one. Each tip starts at
  // height 500 and drops to 136 in half a second.
  Tween::KillAll(tip);
  tip.SetLocalPosition({0, 500, 0});
  tip.SetActive(false);  // restarts its life
  tip.SetActive(true);
  Tween::LocalMove(tip, Axis::kY, 136, 0.5f);
  Screen().unlockLevel->text = text;
}

void ModeEntry::Announce(Ref<Object> picture) {
  const ChoiceLevelPanel& screen = Screen();
  screen.newLevelModelTipPanel->SetActive(true);
  // The banner is shared by the three modes, so the other two pictures are switched off.
  for (const auto& mode :
       {screen.AwardLevelModelTip, screen.EndlessLevelModelTip, screen.snipeLevelModelTip}) {
    mode->SetActive(mode == picture);
  }
  Tween::LocalMove(*screen.newLevelModelTip, Axis::kY, 14, 0.3f)
      .With(Ease::kInQuart)
      .Unscaled()
      .OnComplete([self = Ref(*this)] { self->Start(self->HideBanner()); });
}

// Started when the banner has slid in, and tells the mode only after hiding it, so a hint that
// follows isn't covered.
Routine ModeEntry::HideBanner() {
  co_await Seconds(3);
  Screen().newLevelModelTipPanel->SetActive(false);
  OnAnnounced();
}

// ---- Award and endless levels

void PageModeEntry::SetInit(bool& isModeNew, Ref<Object> bannerPicture) {
  lockImg->SetActive(!isUnlock);
  // New means the level just played was the one that opened the mode: with a limit of 5, level 5
  // was the last one entered and progress is now past it.
  const bool isNew = isModeNew && isUnlock && limitLevelNewImg == PlayerState().curSelectChapterI;
  newImg->SetActive(isNew);
  if (!isNew) return;
  // A reference to the player state's own flag, so clearing it keeps the banner from coming again.
  isModeNew = false;
  Announce(bannerPicture);
}

void PageModeEntry::OnButtonClick(Object& /*go*/) {
  Click();
  ClickBtnEvent();
}

void PageModeEntry::ClickBtnEvent() {
  if (isUnlock) return Choose();
  ShowUnlockTip(fmt::format("{}Level Get Into!", limitLevelNewImg));
}

void ChoiceAwardLevel::OnStart() {
  BindButtons(*this, {awardBtn});
  SetInit(PlayerState().isShowNewAwardLevelImg, Screen().AwardLevelModelTip);
}

void ChoiceAwardLevel::Choose() {
  // Pressing the entry answers the tutorial's hint: isNext calls up the next step and the open
  // hint is closed.
  PlayerState().curPageNum = pageId;
  Select(levelId);
  Screen().SetAwardTitle();
  if (!PlayerState().isNeedGuide) return;
  PlayerState().isNext = true;
  data::DataManager::ClossGuide();
}

// AdvanceTutorial waits for this flag at step 6.
void ChoiceAwardLevel::OnAnnounced() { PlayerState().isShowAwardlevelGuird = true; }

void ChoiceEndLessLevel::OnStart() {
  BindButtons(*this, {endlessBtn});
  SetInit(PlayerState().isShowNewEndlessLevelImg, Screen().EndlessLevelModelTip);
}

void ChoiceEndLessLevel::Choose() {
  Select(LevelId);
  Screen().SetEndlessTitle();
}

// ---- Sniper levels

void SnipeLevelManager::OnStart() {
  BindButtons(*this, {snipeBtn});
  // After the last sniper level the count starts over: with a maximum of 5, a stored 6 becomes 1.
  if (PlayerState().snipeLevelId > PlayerState().maxSnipeLevelNum) PlayerState().snipeLevelId = 1;
  SetShowPage();
}

void SnipeLevelManager::OnUpdate() {
  SetTrueImg();
  data::DataManager& state = PlayerState();
  if (data::SettleStamp(state.lastPlaySnipelevel)) state.SetLastPlaySnipelevel();
  // Sniper progress lasts an hour from the last play; after that the first level is up again.
  if (state.JudgeTimeIsMoreOneHour(state.lastPlaySnipelevel, 1)) state.snipeLevelId = 1;
}

void SnipeLevelManager::SetShowPage() {
  lockImage->SetActive(!isUnclock);
  data::DataManager& state = PlayerState();
  // This flag isn't cleared here, unlike the other modes' flags; ChoiceLevelPanel::SetBack does
  // that.
  const bool isNew = state.isShowNewSnipeLevelImg && state.saveUnclockChapterI == kUnlockLevel;
  newTipImg->SetActive(isNew);
  if (!isNew) return;
  state.SetSaveData();
  Announce(Screen().snipeLevelModelTip);
}

void SnipeLevelManager::OnButtonClick(Object& /*go*/) {
  Click();
  SetClickPageBtn();
}

void SnipeLevelManager::SetClickPageBtn() {
  if (!isUnclock) return ShowUnlockTip(fmt::format("{} Level Get Into!", kUnlockLevel));
  // Marks the entry with the present level id; the loop then puts in the id of the sniper level
  // that is due. If no item matches, the earlier id stays.
  ShowBeChoice();
  for (const auto& item : mSnipeItem) {
    if (item->id != PlayerState().snipeLevelId) continue;
    Screen().curLevelID = item->levelId;
    PromiseReward(item->Reward());
  }
  Screen().SnipePanel->SetActive(true);
}

void SnipeLevelManager::ShowBeChoice() {
  Select(Screen().curLevelID);
  Screen().SetSnipeLevelTitle();
  Screen().SetSnipePageInit();
}

}  // namespace menus
