// The level choice's pages: what is unlocked, what is selected, and the sliding strip.
#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "framework/sound_manager.h"
#include "menus/level_choice/choice_level_panel.h"

namespace menus {

using namespace engine;
using data::PlayerState;

namespace {

constexpr float kSlideSeconds = 0.5f;

// The stored progress goes one beyond the last numbered level.
int HighestLevel() { return std::min(PlayerState().saveUnclockChapterI, PlayerState().ChapterMaxNum - 1); }

// Levels count from 0: level 9 is on page 1 and level 10 on page 2. Level 50 would come out as
// page 6 and is held to 5, which gives the last page its extra level.
int PageOf(int level) {
  return std::min(level / ChoiceLevelPanel::kLevelsAPage + 1, ChoiceLevelPanel::kPageCount);
}

// The strip is centred on page 3: page 1 puts it at 1366, page 3 at 0 and page 5 at -1366.
float StripX(int page) { return static_cast<float>(3 - page) * ChoiceLevelPanel::kPageWidth; }

}  // namespace

void ChoiceLevelPanel::SetUnlockPage() {
  const int unlocked = PlayerState().saveUnclockChapterI;
  pageID = PageOf(unlocked);
  // Pages up to the one holding the stored progress open: progress 23 gives page 3, so pages 1 to
  // 3 are open and 4 and 5 stay locked.
  for (int i = 0; i < kPageCount; ++i) PageBtns[i]->isUnclock = i < pageID;
  PageBtns[pageID - 1]->isTrue = true;
  // These entries open only when progress has passed their limit: a limit of 5 is still locked at
  // 5 and opens at 6. The sniper entry opens on reaching its level.
  for (const auto& entry : awardBtns) entry->isUnlock = unlocked > entry->limitLevelNewImg;
  for (const auto& entry : endlessBtns) entry->isUnlock = unlocked > entry->limitLevelNewImg;
  for (const auto& entry : snipeBtns) entry->isUnclock = unlocked >= SnipeLevelManager::kUnlockLevel;
}

void ChoiceLevelPanel::SetPraise() const {
  // The exchange leaves the flag set, so later calls find it true and don't show the page again.
  if (!std::exchange(PlayerState().isShowPrase, true)) praisepage->SetActive(true);
}

// ---- The selection

void ChoiceLevelPanel::SelectLevel(int level) {
  curLevelID = std::min(level, HighestLevel());
  // SetBaseInfo finds the level object that SetPanelInit then reads, so the two can't change
  // places.
  SetBaseInfo();
  SetPanelInit();
}

void ChoiceLevelPanel::PressLevel(const LevelMove& level) {
  if (level.levelID > HighestLevel()) return;
  PlayUiSound(framework::UiSound::kButton);
  // Goes before SelectLevel: coming back from a mode, the page button selects its own starting
  // level, which would otherwise replace the pressed one.
  PageBtns[level.pageID - 1]->SetClickPageBtn();
  SelectLevel(level.levelID);
}

// Searches the pages by id and keeps the former selection if none matches. Sniper items with the
// same id only promise their reward and never become the selection.
void ChoiceLevelPanel::SetBaseInfo() {
  for (const auto& page : PageBtns) {
    for (const auto& level : page->levelBtns) {
      if (level->levelID != curLevelID) continue;
      selected = level;
      PromiseReward(level->Reward());
    }
  }
  for (const auto& entry : snipeBtns) {
    for (const auto& item : entry->mSnipeItem) {
      if (item->levelId == curLevelID) PromiseReward(item->Reward());
    }
  }
  NameGunSlots();
}

void ChoiceLevelPanel::SetPanelInit() const {
  curLevel->text =
      fmt::format("{}/{}", selected->levelIndex, PageBtns[selected->pageID - 1]->levelBtns.size());
  levelMessageText->text = selected->levelMessage;
  levelDifficuteText->text = selected->levelDifficute;
}

void ChoiceLevelPanel::SetLeftBtn() {
  // Steps to the next level but stays within the page. If the next level is locked, SelectLevel
  // brings the id back to the highest open one.
  if (selected == PageBtns[selected->pageID - 1]->levelBtns.back()) return;
  PlayUiSound(framework::UiSound::kButton);
  SelectLevel(selected->levelID + 1);
}

void ChoiceLevelPanel::SetRightBtn() {
  if (selected->levelIndex <= 1) return;
  PlayUiSound(framework::UiSound::kButton);
  SelectLevel(selected->levelID - 1);
}

// Callers clear everything first and then set their own mark, which keeps a single entry marked.
void ChoiceLevelPanel::ClearSelectedMarks() const {
  for (const auto& page : PageBtns) page->isTrue = false;
  for (const auto& entry : endlessBtns) entry->isTrue = false;
  for (const auto& entry : awardBtns) entry->isTrue = false;
  for (const auto& entry : snipeBtns) entry->isTrue = false;
}

void ChoiceLevelPanel::ShowTitle(const Part& title) const {
  for (const Part& each : {levelTitle, awardTitle, endlessTitle, snipeTitle}) each->SetActive(each == title);
}

void ChoiceLevelPanel::PointDownEvent(Object& go) {
  if (Ref(go.GetInParents<PageInfo>())->isUnclock) Tween::Scale(go, 0.8f, 0.05f);
}

// ---- The strip

void ChoiceLevelPanel::SetDragInit() { ShowPage(selected->pageID); }

void ChoiceLevelPanel::ShowPage(int page) {
  // A slide still running would go on moving the strip after it is placed. Its completion can't be
  // counted on after that, so dragging is allowed again here.
  Tween::KillAll(*pages);
  isStartDrag = true;
  pageID = page;
  pages->SetLocalPosition({StripX(page), 0, 0});
  ShowDots();
}

void ChoiceLevelPanel::ShowDots() const {
  for (int i = 0; i < kPageCount; ++i) dragIndexImg[i]->SetActive(i == pageID - 1);
}

void ChoiceLevelPanel::SetStartDrag(Vec2 pointer) {
  // A press during a slide doesn't move the starting point, and Slide refuses the drag as well.
  if (isStartDrag) startDragPos = pointer;
}

void ChoiceLevelPanel::SetEndDrag(Vec2 pointer) {
  // Dragging to the left brings the next page; a release at the same x does nothing.
  if (pointer.x < startDragPos.x) SetLeftDrag();
  if (pointer.x > startDragPos.x) SetRightDrag();
}

void ChoiceLevelPanel::Slide(int pagesOn) {
  const int page = pageID + pagesOn;
  if (!isStartDrag || page < 1 || page > kPageCount) return;
  PlayUiSound(framework::UiSound::kButton);
  isStartDrag = false;
  // The page number changes at once, while the strip takes half a second to follow.
  pageID = page;
  Tween::LocalMove(*pages, Axis::kX, StripX(page), kSlideSeconds).OnComplete([self = Ref(*this)] {
    self->isStartDrag = true;
  });
  ShowDots();

  // A locked page leaves the selection on the last page that is open.
  const int level = std::min(PageBtns[page - 1]->levelBtns.back()->levelID, HighestLevel());
  // With level 23 the highest open, sliding to page 4 shows that page but marks page 3 and selects
  // 23. The page button goes first, since it may select its starting level.
  PageBtns[PageOf(level) - 1]->SetClickPageBtn();
  SelectLevel(level);
}

}  // namespace menus
