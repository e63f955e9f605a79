/*
 * Claims one sign-in reward when the page opens, provided that more than a day has passed since
 * the last claim. SignDate counts the claimed days, and so is also the index of the next reward.
 * The page around it handles the back button and saves when it is disabled.
 */
#include "rewards/awards/sign_in.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"

namespace rewards {

using namespace engine;
using data::DataManager, data::PlayerState;

constexpr int kDays = std::size(kSignInDays);
constexpr float kShiftAfterLastDay = -2500;

void SignInEvent::OnEnable() {
  DataManager& state = PlayerState();
  // Keeps a saved count between 0 and 7, so that the loop and the claim stay within the table.
  state.SignDate = std::clamp(state.SignDate, 0, kDays);
  for (int day = 0; day < state.SignDate; ++day) GreyOut(day);
  if (data::SettleStamp(state.lastSignTime)) state.SetSaveData();
  if (!DataManager::JudgeTimeIsMoreOneDay(state.lastSignTime)) return;

  SignIn(state.SignDate);
  // Stops at 7. From then on each new day finds no reward, and SignIn only slides the strip by
  // -2500.
  if (state.SignDate < kDays) ++state.SignDate;
  state.lastSignTime = data::NowStamp();
  state.SetSaveData();
}

void SignInEvent::SignIn(int SignDate) {
  if (SignDate < 0 || SignDate >= kDays) return SlideStrip(kShiftAfterLastDay);
  GreyOut(SignDate);
  kSignInDays[SignDate].prize.Give();
  SlideStrip(kSignInDays[SignDate].stripShift);
  if (SignDate == kDays - 1) PlayerState().isShowSevenSign = 2;
}

void SignInEvent::GreyOut(int day) {
  shadows[day]->SetActive(true);
  lights[day]->SetActive(false);
}

void SignInEvent::SlideStrip(float shift) {
  // The shift is added to where the strip stands now; it is not a fixed position.
  Tween::LocalMove(*SinginAwards, Axis::kX, SinginAwards->LocalPosition().x + shift, 0.5f);
}

void SevensDaySignInPagePanel::OnStart() {
  framework::BindButtons(*this, {backBtn});
  for (const auto& button : getGiftBtns) framework::BindButtons(*this, {button});
}

void SevensDaySignInPagePanel::OnDisable() {
  if (DataManager::Instance) PlayerState().SetSaveData();
  BackKeyPanel::OnDisable();
}

void SevensDaySignInPagePanel::OnButtonClick(Object& go) {
  if (backBtn == go) SetBack();
}

void SevensDaySignInPagePanel::SetBack() {
  framework::PlayUiSound(framework::UiSound::kBack);
  data::CloseAndForget(framework::EnumUIType::SevenDaySignInPagePanel);
  PlayerState().isNext = true;
}

}  // namespace rewards
