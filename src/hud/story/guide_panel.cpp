/*
 * Shows tutorial hints with a moving finger while the game is held. Open prepares the finger and
 * takes the pause, ShowSwipe or PointAt sets it moving, and SetGuidePanelInit undoes both for the
 * next hint.
 */
#include "hud/story/guide_panel.h"

#include "engine/tween/tween.h"
#include "framework/widgets/typed_text.h"
#include "hud/game_panel.h"

namespace hud {

using namespace engine;

namespace {

const Vec3 kSwipeFrom{-60, 0, 0}, kSwipeTo{60, 0, 0};
constexpr float kSecondsPerLetter = 0.05f;

}  // namespace

void GuidePanel::Open() {
  object().SetActive(true);
  // The finger's tweens loop forever, so an earlier hint's must be ended before another begins,
  // and its scale restored.
  Tween::KillAll(*figer);
  figer->SetLocalScale(1);
  pause.Hold();
}

void GuidePanel::ShowSwipe(const Guidefiger& hint) {
  talkMes->text = hint.talk;
  Tween::LocalMove(*figer, kSwipeTo, 0.75f).Unscaled().Loops(Tween::kForever);
}

void GuidePanel::PointAt(const Guidefiger& hint) {
  talkMes->text = hint.talk;
  DragObj->SetActive(false);
  Tween::Scale(*figer, 1.3f, 0.5f).Unscaled().Loops(Tween::kForever, LoopKind::kBackAndForth);
  // The parent comes first, because the sibling index and the local position both count within it.
  figer->SetParent(hint.figerParentTf.Get());
  figer->SetSiblingIndex(hint.figerTopTf->SiblingIndex() + 1);
  figer->SetLocalPosition(hint.FigerPos);
}

void GuidePanel::SetGuidePanelInit() {
  pause.Release();
  figer->SetParent(&object());
  figer->SetLocalPosition(kSwipeFrom);
  object().SetActive(false);
}

void GuidePanel::SetDrag() {
  DragObj->SetActive(false);
  SetGuidePanelInit();
}

void GuidePanel::Showtalk() {
  if (!curtalks.empty()) Start(framework::TypeText(talkMes, curtalks, kSecondsPerLetter));
}

}  // namespace hud
