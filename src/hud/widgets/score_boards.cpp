/*
 * Animates the boards for kills and scores. The two kill boards count scaled time and hide when it
 * runs out; the resetTime flag of GamePanel renews one, calls to SetShowSkillNum the other.
 * GetScorePanel slides in a copy of its template, and BloodManager swaps a drop for its burst
 * picture.
 */
#include "hud/widgets/score_boards.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "hud/game_panel.h"

namespace hud {

using namespace engine;

void HeadKillEvent::OnEnable() {
  Tween::LocalMove(object(), vet1, mtime).OnComplete([this] {
    if (!isShack) return;
    Tween::LocalMove(object(), Axis::kX, vet1.x - PosX, 0.05f).Delay(0.1f).Loops(2, LoopKind::kBackAndForth);
  });
}

void HeadKillEvent::OnUpdate() {
  if (std::exchange(GamePanel::instance->resetTime, false)) disappearTime = 1;
  disappearTime -= Time::Delta();
  if (disappearTime > 0) return;
  // Refilled before hiding, so that the next showing starts with a full second.
  disappearTime = 1;
  object().SetActive(false);
}

void HeadKillEvent::OnDisable() {
  // Comes first, as a slide still running would pull the board away from kHome again.
  Tween::KillAll(object());
  object().SetLocalPosition(kHome);
}

void LastKillPanel::OnEnable() {
  lastTimer = 0;
  skillNum = 0;
  resetKillPanel = false;
  Tween::KillAll(object());
  object().SetLocalPosition(originPos);
  Tween::LocalMove(object(), Axis::kX, originPos.x - leftMoveValue, moveTime).With(Ease::kOutBack);
}

void LastKillPanel::OnUpdate() {
  lastTimer += Time::Delta();
  // Before lastTime the flag is not touched. The first update after it sets the flag and starts
  // the slide, and later ones return here.
  if (lastTimer < lastTime || std::exchange(resetKillPanel, true)) return;
  Tween::LocalMove(object(), Axis::kX, originPos.x, moveTime).OnComplete([this] {
    object().SetActive(false);
  });
}

void LastKillPanel::SetShowSkillNum() {
  lastTimer = 0;
  // A kill during the slide away stops that slide and starts a new combo, whose count becomes 1
  // below.
  if (resetKillPanel) OnEnable();
  skillNum = std::min(skillNum + 1, 999);

  const bool isShown[] = {skillNum >= 100, skillNum % 100 >= 10, true};
  for (std::size_t i = 0; i < skillNumImgs.size(); ++i) {
    Image& digit = *skillNumImgs[i];
    // A kill can come in the middle of the last pop, so scale and alpha are reset before new
    // tweens start from them.
    Tween::KillAll(digit.object());
    digit.object().SetActive(isShown[i]);
    digit.object().SetLocalScale(1);
    digit.color.a = 1;
    if (isShown[i]) Tween::Fade(digit, endFadeValue, doScaleTime).Loops(2, LoopKind::kBackAndForth);
  }
  Tween::Scale(skillNumImgs.back()->object(), endScaleValue, doScaleTime)
      .With(Ease::kOutBack)
      .Loops(2, LoopKind::kBackAndForth);
}

void GetScorePanel::CreatKillScore() {
  Object& board = getScorePanelPer.Instantiate(&object());
  board.SetLocalPose({-700, 138, 0}, kNoRotation, kOne);
  board.SetActive(true);
  Tween::LocalMove(board, Axis::kX, -310, 0.1f);
}

void BloodManager::OnUpdate() {
  if (!IsFirstFingerLifted() || bloodCount <= 0) return;
  --bloodCount;
  // The lowered count is the index of the last whole drop: 8 becomes 7. Both lists need an entry
  // for it, or at() throws.
  bloodList.at(bloodCount)->SetActive(false);
  boomBloodList.at(bloodCount)->SetActive(true);
}

}  // namespace hud
