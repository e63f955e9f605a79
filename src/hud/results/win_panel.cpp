/*
 * Closes a won level. Enabling the panel pays the award first, then asks for the interstitial and
 * raises the badges, and last lets the base class start the click guard. The award also starts
 * Reveal, which brings in the title, the reward rows and the buttons in turn. From there the
 * player returns to a menu, goes on to the next level or watches a video for more gold.
 */
#include "hud/results/win_panel.h"

#include "battle/flow/level_manager.h"
#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "engine/tween/tween.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"
#include "rewards/tasks/task_manager.h"

namespace hud {

using namespace battle;
using namespace engine;
using namespace framework;
using data::DataManager;
using data::PlayerState;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr int kFirstAdPosition = 1;

// Winning this level announces a new entry of the level choice.
struct Announcement {
  int level;
  // A pointer to member, so that each row of the table can name the flag it raises in the player
  // state.
  bool DataManager::*badge;
};
constexpr Announcement kAnnouncements[] = {
    {3, &DataManager::isShowNewAwardLevelImg},    {5, &DataManager::isShowNewSnipeLevelImg},
    {6, &DataManager::isShowNewEndlessLevelImg},  {12, &DataManager::isShowNewAwardLevelImg},
    {17, &DataManager::isShowNewEndlessLevelImg}, {23, &DataManager::isShowNewAwardLevelImg},
    {24, &DataManager::isShowNewEndlessLevelImg}};

void Pop(Object& part, Ease ease = Ease::kOutBounce) {
  // Unscaled, like the real-time waits in Reveal, so the panel appears even if the battle beneath
  // is paused.
  Tween::Scale(part, 1, kPopSeconds).With(ease).Unscaled();
}

}  // namespace

void WinPanel::OnEnable() {
  SetAward();
  // Follows SetAward, which drops the badge of the side level just played; in the other order it
  // could drop one that was raised a moment before.
  SetADPos();
  ResultPanel::OnEnable();
}

void WinPanel::OnStart() {
  ResultPanel::OnStart();
  BindButtons(*this, {returnBtn, continueBtn, watchVideo});
  // Everything below is for the hostage mode only, so steps meant for each win belong above this
  // line.
  if (LevelManager::instance->curCombatMode != CombatMode::人质模式) return;
  framework::PlayEffect(&framework::SoundManager::hostageThanksClip);
  rewards::CountTask(rewards::TaskAwrdType::SaveHostageNum);
  rewards::TaskManager::instence->SetSaveTaskDate();
}

void WinPanel::SetShowWinPanel(bool isShowGold, bool isShowDiamond, bool isShowExp, bool isShowClip) {
  Start(Reveal({isShowGold, isShowDiamond, isShowExp, isShowClip}));
}

Routine WinPanel::Reveal(std::array<bool, 4> isRowShown) {
  Pop(*topTitle, Ease::kOutQuad);
  Pop(*BGMess, Ease::kOutQuad);
  co_await RealSeconds(kPopSeconds);
  // The order must match the arguments of SetShowWinPanel, as the flags are paired with the rows
  // by index.
  const std::array rows = {goldText, diamondText, ExpText, clipText};
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->SetActive(isRowShown[i]);
    Pop(*rows[i]);
    // A hidden row still takes its turn, so the buttons appear after 0.2 + 4 × 0.2 = 1 second
    // whatever was won. They answer only when the base guard opens at two seconds.
    co_await RealSeconds(kPopSeconds);
  }
  for (const Part& button : {returnBtn, continueBtn, watchVideo}) Pop(*button);
}

void WinPanel::SetADPos() {
  DataManager& state = PlayerState();
  state.OpenScreenAdvertisement(AdPosition(kFirstAdPosition, state.curSelectChapterI),
                                [] { data::GiveAward(data::AwardType::WatchVideoGetGold, 30, 4); });
  for (const auto& [level, badge] : kAnnouncements) {
    // Winning level 12 raises the award badge, for example, provided that level 12 or a later one
    // is unlocked. Replaying the level raises it again.
    if (state.curSelectChapterI == level && state.saveUnclockChapterI >= level) state.*badge = true;
  }
  state.SetSaveData();
}

void WinPanel::OnButtonClick(Object& go) {
  if (!isclick) return;
  PlayUiSound(watchVideo == go ? UiSound::kButton : UiSound::kBack);
  if (returnBtn == go) OnClickExitSure();
  if (watchVideo == go) SetWatchVideo();
  if (continueBtn == go) SetContinueBtn();
}

void WinPanel::SetWatchVideo() {
  data::WatchVideo(*this, [this] { SuccedCallBack(); });
}

void WinPanel::SuccedCallBack() {
  textMess->text = "Congratulations! Double reward";
  textMess->object().Parent()->SetActive(true);
  // If the level paid 50 and awardNumber is 50, this credits 100 more and the tile reads 150.
  PayGold(2 * awardNumber);  // the tile then shows all the gold this win has paid
  PlayerState().SetSaveData();
  PlayerState().SetLoadData();
}

void WinPanel::SetContinueBtn() {
  // This route skips the exit coroutine, so it does the clearing and closes both panels itself
  // before loading.
  ClearBattleLeftovers();
  CloseUI(EnumUIType::GamePanel);
  CloseUI(EnumUIType::WinPanel);
  LevelManager::instance->isGameOver = true;
  // The increment comes first, so the stored selection and the loaded level agree: from 7, both
  // become 8.
  LevelManager::instance->loadGameLevel(++PlayerState().curSelectChapterI);
}

void WinPanel::OpenNextPanel() {
  // These three kinds lead to the task panel, and the remaining ones to the boxes.
  const bool isSideLevel = IsLevelKind(ChapterType::金猪关卡) || IsLevelKind(ChapterType::无尽关卡) ||
                           IsLevelKind(ChapterType::狙击关卡);
  GiveWayTo(isSideLevel ? EnumUIType::TaskPanel : EnumUIType::BoxPanel);
}

Routine WinPanel::WaitShowStar(Part obj, Vec3 pos1, Vec3 scale, float mtime) {
  constexpr float kBeat = 0.1f;
  co_await Seconds(mtime);
  PlayUiSound(UiSound::kStar);
  Tween::LocalMove(*obj, pos1, kBeat);
  Tween::Scale(*obj, 1, kBeat);
  co_await Seconds(kBeat);
  // There and back in two loops, so the star ends at its normal size again. The beat before it
  // lets the landing tweens finish.
  Tween::Scale(*obj, scale, kBeat).Loops(2, LoopKind::kBackAndForth);
}

}  // namespace hud
