/*
 * Runs the level choice screen: it wires the buttons, starts levels, keeps the award level's
 * cool-down and leads the tutorial. One table of controls serves both binding and dispatch. Play
 * either enters the level at once or first opens the award prompt or the sniper page, and these
 * paths join in EnterLevel. Each update refreshes the timers and, while guidance is needed, lets
 * the tutorial advance by the shared player state. Leaving by the back key first returns an open
 * hint to that state.
 */
#include "menus/level_choice/choice_level_panel.h"

#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "menus/shortcuts.h"

namespace menus {

using namespace engine;
using namespace framework;
using data::DataManager;
using data::PlayerState;

namespace {

constexpr int kAdPosition = 35, kHubVideoPosition = -1, kAwardVideoPosition = -5;
constexpr data::Ticks kAwardCoolDown = 4 * data::kTicksPerMinute;
constexpr int kAwardVideoGold = 600;
// Tutorial steps whose rows this screen runs: from 3 it leads to the gun store, from 6 to the award level.
constexpr int kToGunStore = 3, kToAwardEntry = 6, kLastStep = 8;

// Sets the stamp and stores it in one go, so the cool-down also holds after a restart.
void StartAwardCoolDown() {
  PlayerState().laetInEndlessTime = data::NowStamp();
  PlayerState().SetLaetInEndlessTime();
}

bool IsCoveredByPanel() {
  using enum EnumUIType;
  return std::ranges::any_of(std::array{AwardPagePanel, UpdratePanel, SevenDaySignInPagePanel}, IsOpen);
}

}  // namespace

// OnStart binds each row's button and OnButtonClick runs the first row whose button was pressed,
// so a new button needs only a row here.
const std::vector<ChoiceLevelPanel::Control>& ChoiceLevelPanel::Controls() {
  using P = ChoiceLevelPanel;
  static const std::vector<Control> kControls = {
      {&P::playgameBtn, [](P& p) { p.SetPlayGame(); }},
      {&P::backBtn, [](P& p) { p.SetBack(); }},
      {&P::leftBtn, [](P& p) { p.SetLeftBtn(); }},
      {&P::rightBtn, [](P& p) { p.SetRightBtn(); }},
      {&P::sevensDayBtn, [](P& p) { p.SetSevenDaySign(); }},
      {&P::turntableBtn, [](P& p) { p.SetTurntable(); }},
      {&P::taskBtn, [](P& p) { p.SetTask(); }},
      {&P::gunsBtn, [](P& p) { p.ChoiceGun(); }},
      {&P::upgradeBtn,
       [](P& p) {
         // Set before ChoiceGun, so that the gun in use is already the chosen one when the gun
         // page is asked for.
         PlayerState().selectGunid = PlayerState()._savePlayers.selectGunIs;
         p.ChoiceGun();
       }},
      {&P::upgradeBtn2, [](P& p) { p.SetSecondGunInfo(); }},
      {&P::onLineReward, [](P& p) { p.SetWatchVideoGetAward(); }},
      {&P::faceBookBtn, [](P& p) { p.SetFaceBookShare(); }},
      {&P::recommendBtn, [](P& p) { p.SetRecommend(); }},
      {&P::IKnow, [](P& p) { p.GotoAwardLevel(); }},
      {&P::videoPass, [](P& p) { p.VideoPassAward(); }},
      {&P::snipePlayBtn, [](P& p) { p.EnterLevel(); }},
      {&P::snipeGunAWM, [](P& p) { p.OfferSnipeGun(1); }},
      {&P::snipeGunM12, [](P& p) { p.OfferSnipeGun(2); }},
      {&P::yesBuyBtn, [](P& p) { p.SetBuySnipeRecoumend(p.snipeGunI); }},
      {&P::noBuyBtn,
       [](P& p) {
         PlayUiSound(framework::UiSound::kBack);
         p.snipeBuyPanel->SetActive(false);
       }},
  };
  return kControls;
}

void ChoiceLevelPanel::OnCreate() {
  // Comes first because the entries and the callback below reach the screen through it.
  instance = this;
  PlayerState().onDiscountHourOver = [] {
    // Goes through instance instead of capturing this, so the call does nothing when no screen is
    // set.
    if (instance) instance->isRestDiscountGun = true;
  };
  ShowSecondGun();
  // Page locks come before the selection, and the selection before SetDragInit, which reads the
  // selected level's page.
  SetUnlockPage();
  SelectLevel(PlayerState().saveUnclockChapterI);
  SetDragInit();
  RecommendSnipeGun();
}

void ChoiceLevelPanel::OnEnable() {
  BackKeyPanel::OnEnable();
  PlayerState().ADPos = kHubVideoPosition;
  // Only now, so that the rate page's back action is newer than the screen's.
  if (const int unlocked = PlayerState().saveUnclockChapterI; unlocked == 5 || unlocked == 10) SetPraise();
}

void ChoiceLevelPanel::OnStart() {
  for (const Control& control : Controls()) BindButtons(*this, {this->*control.button});
  PlayerState().OpenScreenAdvertisement(kAdPosition, {});
  SetShowVideoAwardPage();
  ShowRecommend();
  StartHub();
}

void ChoiceLevelPanel::OnUpdate() {
  // Called here for the labels it refreshes; the result matters only to SetPlayGame.
  ShowAwardCoolDown();
  UpdateHub();
  UpdateDiscount();
  if (PlayerState().isNeedGuide) AdvanceTutorial();
}

void ChoiceLevelPanel::OnDisable() {
  // The data manager may be gone already when the program shuts down, so saving depends on it
  // still being there.
  if (DataManager::Instance) PlayerState().SetSaveData();
  BackKeyPanel::OnDisable();
}

void ChoiceLevelPanel::OnButtonClick(Object& go) {
  for (const Control& control : Controls()) {
    if (this->*control.button == go) return control.action(*this);
  }
}

void ChoiceLevelPanel::SetBack() {
  PlayerState().isShowNewSnipeLevelImg = false;
  // Must run before ClossGuide, since it acts only while the tutorial panel is open.
  TakeBackHint();
  DataManager::ClossGuide();
  BackToTitle();
  LogPage(EnumUIType::ChoiceLevelPanel, EnumUIType::PanelMain, "back");
}

// ---- Playing

void ChoiceLevelPanel::SetPlayGame() {
  DataManager& state = PlayerState();
  DataManager::ClossGuide();  // also when nothing starts, or the overlay would hold the player
  if (curLevelID == state.awardLevelId) {
    // During the cool-down the press starts nothing. Afterwards the prompt opens, and isNext lets
    // the tutorial go on to its hint for that prompt.
    if (!ShowAwardCoolDown()) return;
    awardTip->SetActive(true);
    state.isNext = true;
  } else if (curLevelID == state.snipeId) {
    // Only opens the page; its own play button calls EnterLevel.
    SnipePanel->SetActive(true);
  } else {
    EnterLevel();
  }
}

void ChoiceLevelPanel::EnterLevel() {
  DataManager::ClossGuide();
  SoundManager::self->SetPlayUIBtnSound(SoundManager::self->ClickStartGame);
  CloseUI(EnumUIType::ChoiceLevelPanel);
  LogPage(EnumUIType::ChoiceLevelPanel, EnumUIType::GamePanel);
  // Recorded before loading. PageModeEntry::SetInit later compares it with an entry's limit to
  // find out whether that mode has just opened.
  PlayerState().curSelectChapterI = curLevelID;
  battle::LevelManager::instance->loadGameLevel(curLevelID);
}

bool ChoiceLevelPanel::ShowAwardCoolDown() const {
  // A stamp that SettleStamp reports as changed is stored before it is judged.
  if (data::SettleStamp(PlayerState().laetInEndlessTime)) PlayerState().SetLaetInEndlessTime();
  return PlayerState().JudgeTimeIsMoreMinit(PlayerState().laetInEndlessTime, kAwardCoolDown, timeCutText,
                                            false, timeCutText1, timeCutText2, timeCutText3, timeCutText4);
}

void ChoiceLevelPanel::GotoAwardLevel() {
  DataManager::ClossGuide();
  awardTip->SetActive(false);
  // The cool-down starts on entering, so it counts whether or not the level is finished.
  StartAwardCoolDown();
  EnterLevel();
}

void ChoiceLevelPanel::VideoPassAward() {
  data::WatchVideoAt(kAwardVideoPosition, *this, [this] { SuccedCallBack(); });
}

void ChoiceLevelPanel::SuccedCallBack() {
  // The video's gold takes the place of playing and starts the same four minutes, so one cool-down
  // gives either the level or the gold.
  StartAwardCoolDown();
  DataManager::ClossGuide();
  awardTip->SetActive(false);
  GiveAward(data::AwardType::WatchVideoGetGold, kAwardVideoGold, 4);
}

// ---- The tutorial. The gun store leads from step 4 to step 6.

void ChoiceLevelPanel::AdvanceTutorial() {
  DataManager& state = PlayerState();
  // Steps without a row, 4 and 5 among them, do nothing here; the counter has to be moved on
  // elsewhere.
  const std::pair<int, const data::TeachStep*> rows[] = {{1, &step1},           {2, &step1},
                                                         {kToGunStore, &step3}, {kToAwardEntry, &step5},
                                                         {7, &step1},           {kLastStep, &step6}};
  const auto row =
      std::ranges::find_if(rows, [&](const auto& each) { return each.first == state.guireStep; });
  // Leaves before a flag is consumed, so a hint that is blocked by another panel comes once that
  // panel closes.
  if (row == std::end(rows) || !IsOpen(EnumUIType::ChoiceLevelPanel) || IsCoveredByPanel()) return;

  const auto [step, target] = *row;
  // The award entry waits for the flag set after its banner; the other steps wait for isNext.
  const bool isAsked =
      step == kToAwardEntry ? std::exchange(state.isShowAwardlevelGuird, false) : state.isNext;
  if (!std::exchange(state.isHintDue, false) && !isAsked) return;
  // Brings the first award entry into view before the hint points at it.
  if (step == kToAwardEntry) ShowPage(1);
  // The counter already names the following step while a hint shows. Step 3 leaves 4 with isNext
  // set; step 8 leaves 9 and clears isNeedGuide, which ends the calls from OnUpdate.
  state.guireStep = step + 1;
  state.isNext = step == kToGunStore;
  state.isNeedGuide = step != kLastStep;
  DataManager::OpenGuide(*target);
  state.SetSaveData();
}

// A hint left by the back key is taken back, so that it comes again with the screen instead of being
// spent unseen, also after a restart. The award level's hints start again at its entry, as its selection goes
// with the screen.
void ChoiceLevelPanel::TakeBackHint() {
  DataManager& state = PlayerState();
  if (!IsOpen(EnumUIType::PanelTutorial)) return;
  if (state.guireStep > kToAwardEntry) {
    // Covers counters 7 to 9, the hints for the award entry, play and the prompt. The last of them
    // cleared isNeedGuide, so it is set again.
    state.guireStep = kToAwardEntry;
    state.isNeedGuide = state.isShowAwardlevelGuird = true;
    state.isNext = false;
  } else if (state.guireStep > 1 && state.guireStep <= kToGunStore + 1) {
    // The counter is one ahead of the open hint: with the gun store's hint showing it is 4 and
    // goes back to 3. Counters 1, 5 and 6 are left alone.
    --state.guireStep;
    state.isNext = true;
  } else {
    return;
  }
  // Lets AdvanceTutorial show the hint again even without isNext.
  state.isHintDue = true;
  state.SetSaveData();
}

}  // namespace menus
