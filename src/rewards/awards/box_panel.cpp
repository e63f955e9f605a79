/*
 * Runs the screen with three chests: it draws and previews their prizes, lets each be opened once
 * and pays through the award pop-up. OnCreate works out the gold chest's old amount and the bonus,
 * which OnStart needs for the previews and the intro. Clicks are ignored until the intro has
 * ended. Opening a chest puts its prize in the saved queue, and half a second later the pop-up is
 * asked to show the first one waiting.
 */
#include "rewards/awards/box_panel.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "rewards/publisher_log.h"

namespace rewards {

using namespace engine;
using data::PlayerState;
using framework::EnumUIType, framework::PlayUiSound, framework::UiSound;

namespace {

constexpr Prize kWoodPrizes[] = {Prize::Gold(30), Prize::Diamonds(3), Prize::Experience(20)};
constexpr Prize kCopperPrizes[] = {Prize::Gold(120), Prize::Diamonds(10), Prize::Experience(100)};

// The gold chest's amount swells while it counts up, enough to catch the eye yet no larger than a chest.
constexpr float kCountingScale = 1.3f;

// Level 0 gives 100, level 3 gives 80 and level 9 gives 60; a number outside the table gives 10.
int FirstClearBonus(int passedLevel) {
  constexpr int kBonuses[] = {100, 100, 100, 80, 80, 80, 60, 60, 60, 60};
  return passedLevel >= 0 && passedLevel < std::ssize(kBonuses) ? kBonuses[passedLevel] : 10;
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

void ShowClosed(const BoxPanel::Chest& chest, bool isClosed) {
  chest.box->sprite = isClosed ? chest.closedImg : chest.openedImg;
  chest.award->object().Parent()->SetActive(isClosed);
}

Routine Finish(Tween tween) {
  while (tween.IsAlive()) co_await NextStep();
}

}  // namespace

void BoxPanel::OnCreate() {
  backBtn->SetActive(false);
  // Remembered apart from the saved amount, so that the label can count up from it. A negative
  // amount counts as 0.
  getDiaNum = std::max(PlayerState().BoxPanelWatchVideoDiaNum, 0);
  addDiamond = FirstClearBonus(PlayerState().savePassChapterI);
}

void BoxPanel::OnEnable() {
  BackKeyPanel::OnEnable();
  SetADPos();
}

void BoxPanel::SetADPos() {
  const int passed = PlayerState().GetPassLevelNum();
  // 0 passed levels give -10 and 8 give -18; anything outside that range gives -19.
  PlayerState().ADPos = passed >= 0 && passed <= 8 ? -10 - passed : -19;
}

void BoxPanel::OnStart() {
  // Comes first, because the lines below read the gold chest's prize, which is set here.
  ShowInit();
  framework::BindButtons(
      *this, {woodBox.button->object(), cuprumBox.button->object(), goldBox3.button->object(), backBtn});
  woodBox.canOpen = cuprumBox.canOpen = true;
  goldBox3.canOpen = goldBox3.prize.amount != 0;
  goldBox3.button->sprite =
      goldBox3.canOpen ? canClickBtnImg : cantClickBtnImg;  // empty, it has nothing to open
}

int BoxPanel::GetProbabilitynum(int pro1, int pro2, int pro3, int pro4, int pro5) {
  const int thresholds[] = {pro1, pro2, pro3, pro4, pro5};
  const int roll = Random::Range(0, 100);
  const int* found = std::ranges::find_if(thresholds, [roll](int threshold) { return roll < threshold; });
  // When no threshold matches, the index keeps its value from the draw before, or 0 at first.
  if (found != std::end(thresholds)) index = static_cast<int>(found - thresholds);
  return index;
}

void BoxPanel::ShowInit() {
  data::DataManager& state = PlayerState();
  // The thresholds are cumulative: 60, 75 and 100 mean 60% gold, 15% diamonds and 25% experience.
  // A draw of 70 passes over 60 and stops at 75, which is 3 diamonds. The 100 lies above every
  // draw, so the index stays within the three prizes, and the closing zeros never match.
  Preview(woodBox, kWoodPrizes[GetProbabilitynum(60, 75, 100, 0, 0)]);
  Preview(cuprumBox, kCopperPrizes[GetProbabilitynum(60, 75, 100, 0, 0)]);

  // Starts again from the remembered amount, so that a repeated call does not add the bonus twice.
  state.BoxPanelWatchVideoDiaNum = getDiaNum;
  if (state.isCanOpenVipBox) data::AddCapped(state.BoxPanelWatchVideoDiaNum, addDiamond);
  Preview(goldBox3, Prize::Diamonds(state.BoxPanelWatchVideoDiaNum));
  // Preview has just written the new total; the label goes back to the old amount, from which
  // CountUpDiamonds starts.
  goldBox3.awardNum->text = Plus(getDiaNum);

  Start(Intro());
  state.SetSaveData();
}

void BoxPanel::Preview(Chest& chest, Prize prize) const {
  using enum data::AwardType;
  chest.prize = prize;
  chest.award->sprite = prize.type == AwardEXP ? exp : prize.type == WatchVideoGetGold ? gold : diamond;
  chest.awardNum->text = Plus(prize.amount);
}

// Each move is awaited, so the chests arrive one after another and the buttons last, 0.7 seconds
// in all.
Routine BoxPanel::Intro() {
  const std::pair<Chest*, float> places[] = {{&woodBox, -275}, {&cuprumBox, 0}, {&goldBox3, 275}};
  for (const auto& [chest, x] : places)
    co_await Finish(Tween::LocalMove(chest->box->object(), {x, -46, 0}, 0.2f).With(Ease::kInQuart));
  co_await Finish(Tween::LocalMove(*Btns, {0, -50, 0}, 0.1f));

  // A gold chest without diamonds is shown already opened, with its preview hidden.
  for (const auto& [chest, x] : places) ShowClosed(*chest, chest->prize.amount != 0);
  if (goldBox3.prize.amount != 0) co_await CountUpDiamonds();
  isCanClick = true;
}

Routine BoxPanel::CountUpDiamonds() {
  Object& label = goldBox3.awardNum->object();
  co_await Finish(Tween::Scale(label, kCountingScale, 0.1f));
  const auto show = [this](float progress) {
    // From 200 to 280, half way shows +240. Fractions are cut off, and a progress of 1 gives the
    // exact total.
    goldBox3.awardNum->text =
        Plus(getDiaNum + static_cast<int>((goldBox3.prize.amount - getDiaNum) * progress));
  };
  const Tween count = Tween::Number(
      object(), [] { return 0.f; }, show, 1, 1);
  co_await Finish(count);
  co_await Finish(Tween::Scale(label, 1, 0.1f));
}

void BoxPanel::OnButtonClick(Object& go) {
  if (!isCanClick) return;
  if (&go == &woodBox.button->object()) SetWoodBox();
  if (&go == &cuprumBox.button->object()) SetCuprumBox();
  if (&go == &goldBox3.button->object()) SetGoleBox();
  if (backBtn == go) SetBack();
}

void BoxPanel::SetWoodBox() {
  if (woodBox.canOpen) PlayUiSound(UiSound::kButton);
  Open(woodBox);
}

void BoxPanel::SetCuprumBox() {
  if (!cuprumBox.canOpen) return;
  PlayUiSound(UiSound::kButton);
  // The chest stays openable until the callback reaches Open, so a video that does not get that
  // far costs the player nothing.
  data::WatchVideo(*this, [this] { SuccedCallBack(); });
}

void BoxPanel::SuccedCallBack() { Open(cuprumBox); }

void BoxPanel::SetGoleBox() {
  if (goldBox3.canOpen) PlayUiSound(UiSound::kButton);
  Open(goldBox3);
}

void BoxPanel::Open(Chest& chest) {
  // The flag is read and cleared in one step, so a second press or a repeated callback pays
  // nothing.
  if (!std::exchange(chest.canOpen, false)) return;
  chest.button->sprite = cantClickBtnImg;
  ShowClosed(chest, false);
  // Hidden since OnCreate, the back button appears once a first chest has been opened.
  backBtn->SetActive(true);
  // Must come before Keep, which saves: otherwise the save would hold the diamonds both in the
  // chest and in the queue, and they could be paid twice.
  if (&chest == &goldBox3) PlayerState().BoxPanelWatchVideoDiaNum = 0;
  chest.prize.Keep();  // saved with the emptied gold chest
  Start(PayShortly());
}

// Chests opened in quick succession take turns at the pop-up.
Routine BoxPanel::PayShortly() {
  co_await Seconds(0.5f);
  ShowWaitingPrize();
}

void BoxPanel::SetBack() {
  PlayUiSound(UiSound::kBack);
  data::CloseAndForget(EnumUIType::BoxPanel);
  data::OpenAndRemember(EnumUIType::TaskPanel);
  LogPageChange("BoxPanel");
  // What is not paid yet is shown over the next screen, one prize after another.
  ShowWaitingPrize();
}

}  // namespace rewards
