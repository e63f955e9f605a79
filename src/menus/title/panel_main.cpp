/*
 * Takes the player from the title to the choice of level, by way of the story when a day has
 * passed since it was last told. PressStart raises isShowStory, OnUpdate then fades the title
 * frame by frame, and ShowStory puts up page 1. From there each page fades in, fades out and moves
 * count on, and SetNext turns count into the next page or the end. The next button moves the same
 * count, so ShowPage must stop what the old page left running before it starts another.
 */
#include "menus/title/panel_main.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "framework/widgets/typed_text.h"
#include "menus/shortcuts.h"
#include "rewards/awards/prize.h"
#include "sdk/zarv_sdk.h"

namespace menus {

using namespace engine;
using namespace framework;
using data::DataManager;
using data::PlayerState;

namespace {

constexpr int kAdPosition = 34;
constexpr int kSignInDone = 2;
// With storytime at 1, a page's fade in gives time for 50 letters; the text starts to fade right
// after it.
constexpr float kSecondsPerLetter = 0.02f;
constexpr float kLastPageLinger = 1;  // seconds

}  // namespace

void PanelMain::OnEnable() {
  BackKeyPanel::OnEnable();
  DataManager& state = PlayerState();
  // The stamp is settled, and saved if need be, before the day test below reads it.
  if (data::SettleStamp(state.lastSignTime)) state.SetSaveData();
  if (DataManager::JudgeTimeIsMoreOneDay(state.lastSignTime) && state.isShowSevenSign == 0) SetSevenDaySign();
  rewards::ShowWaitingPrize();  // what a game that ended before showing it still owes
}

void PanelMain::OnStart() {
  BindButtons(*this, {startBtn, BackBtn, breakBtn, nextBtn, sevensDayBtn});
  lastShowStorytime = PlayerState().lastShowStorytime;
  PlayerState().OpenScreenAdvertisement(kAdPosition, {});
}

void PanelMain::OnUpdate() {
  if (isShowStory) FadeTitle();
  if (PlayerState().isShowSevenSign == kSignInDone) sevensDayBtn->SetActive(false);
}

void PanelMain::OnButtonClick(Object& go) {
  if (startBtn == go) return PressStart();
  if (sevensDayBtn == go) return SetSevenDaySign();
  PlayUiSound(UiSound::kButton);  // the others have no sound of their own
  if (BackBtn == go) {
    SetQuitGame();
  } else if (breakBtn == go) {
    isShowStory = false;
    SetStart();
  } else if (nextBtn == go) {
    ++count;
    SetNext();
  }
}

void PanelMain::PressStart() {
  PlayUiSound(UiSound::kPlay);
  if (data::SettleStamp(lastShowStorytime)) {
    PlayerState().lastShowStorytime = lastShowStorytime;
    PlayerState().SetLastShowStorytime();
  }
  if (!DataManager::JudgeTimeIsMoreOneDay(lastShowStorytime)) return SetStart();
  ClickShowStory();
  // Stamped as the story begins, so a story that is skipped also counts for the day.
  PlayerState().lastShowStorytime = data::NowStamp();
  PlayerState().SetLastShowStorytime();
}

void PanelMain::SetSevenDaySign() {
  OpenShortcut(EnumUIType::SevenDaySignInPagePanel);
  LogPage(EnumUIType::PanelMain, EnumUIType::SevenDaySignInPagePanel);
}

void PanelMain::SetStart() {
  StopRoutines();
  // ShowPage hides a picture when the next one comes, and the last page has no next.
  story3->object().SetActive(false);
  CloseUI(EnumUIType::PanelMain);
  data::OpenAndRemember(EnumUIType::ChoiceLevelPanel);
  LogPage(EnumUIType::PanelMain, EnumUIType::ChoiceLevelPanel);
}

void PanelMain::SetQuitGame() { sdk::ZarvSDK::ExitGame(); }

// The key is meant for whatever stands over the title; only the title alone asks to leave.
void PanelMain::SetBack() {
  const bool isInFront = UIManager::mInstance().OpenPanels() == UIManager::Types{EnumUIType::PanelMain};
  if (isInFront) SetQuitGame();
}

void PanelMain::ClickShowStory() {
  isShowStory = true;
  mainPanelCanvas->takesTouches = false;  // or its unseen buttons would answer during the story
}

void PanelMain::FadeTitle() {
  float& alpha = mainPanelCanvas->alpha;
  if (alpha > 0) {
    // Stops at exactly 0, and the story follows on the next frame. At speed 1 a fully visible
    // title is gone in about a second.
    alpha = std::max(0.f, alpha - Time::Delta() * speed);
    return;
  }
  isShowStory = false;
  ShowStory();
}

void PanelMain::ShowStory() {
  for (const Ref<Object>& part : {storyBand, Ref(storyText->object()), breakBtn, nextBtn})
    part->SetActive(true);
  ShowPage(1);
}

// count is 1 to 3 for the pages and 4 for the end. Above 4 nothing matches, so further calls do
// nothing.
void PanelMain::SetNext() {
  if (count == 1) ShowStory();
  if (count == 2) ShowStory2();
  if (count == 3) ShowStory3();
  if (count == kStoryPages + 1) SetStart();
}

void PanelMain::ShowPage(int page) {
  if (page > 1) {
    Object& previous = PictureOf(page - 1).object();
    previous.SetActive(false);
    // A tap on next can come in mid-fade. Left running, the old picture's fade would end by
    // setting count and turning the page once more.
    Tween::KillAll(previous);
  }
  Tween::KillAll(storyText->object());
  // The old page's fade out may have left the text at any alpha down to 0.
  storyText->color.a = 1;
  // Or the old page's typing would go on writing into the same text.
  StopRoutines();
  ShowStoryText(storytexts[page - 1]);

  Image& picture = PictureOf(page);
  picture.object().SetActive(true);
  Tween::Fade(picture, 1, storytime).OnComplete([self = Ref(*this), page] { self->FadePageOut(page); });
}

// The fades hold on late, so that the page can be read.
void PanelMain::FadePageOut(int page) {
  Tween::Fade(*storyText, 0, storytime).With(Ease::kInQuart);
  // At storytime 1, pages 1 and 2 fade out in 1 second and page 3 in 2, while the text takes 1 on
  // each.
  const float seconds = storytime + (page == kStoryPages ? kLastPageLinger : 0);
  Tween::Fade(PictureOf(page), 0, seconds).With(Ease::kInQuart).OnComplete([self = Ref(*this), page] {
    self->count = page + 1;
    self->SetNext();
  });
}

// Pages count from 1, and at() throws for one outside 1 to 3. The array is temporary, but the
// result refers to the image itself, not to an element of the array.
Image& PanelMain::PictureOf(int page) const { return *std::array{story1, story2, story3}.at(page - 1); }

void PanelMain::ShowStoryText(const std::string& text) { Start(WaitForTime(text)); }

Routine PanelMain::WaitForTime(const std::string& text) const {
  return TypeText(storyText, text, kSecondsPerLetter);
}

}  // namespace menus
