/*
 * Types a list of lines one by one and hides the board after the last. Both setters go through
 * Begin, which resets index and countdown; OnUpdate counts down and calls NextTalk, which types
 * the next line or ends the talk.
 */
#include "hud/story/talk_message.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/widgets/typed_text.h"
#include "hud/route_triggers.h"

namespace hud {

using namespace engine;

namespace {

constexpr float kSecondsPerLetter = 0.05f;
constexpr float kTipSeconds = 2;

}  // namespace

void TalkMessage::SetTalkString(const TalkItem& item) {
  Begin(item.tasks, TalkCD);
  pause.Hold();
}

void TalkMessage::SetelectricTips(Lines lines) { Begin(std::move(lines), kTipSeconds); }

void TalkMessage::Begin(Lines lines, float firstLineSeconds) {
  curtalks = std::move(lines);
  isStart = true;
  // Holds for the first line only, as NextTalk gives later ones TalkCD.
  curTalkCD = firstLineSeconds;
  talkIndex = 0;
  object().SetActive(true);
  Showtalk();
}

void TalkMessage::Showtalk() {
  // Stops the typing of the line before, which would go on writing into the same text.
  StopRoutines();
  if (talkIndex < curtalks.size())
    Start(framework::TypeText(talkMes, curtalks[talkIndex], kSecondsPerLetter));
}

void TalkMessage::NextTalk() {
  curTalkCD = TalkCD;
  if (++talkIndex < curtalks.size()) return Showtalk();
  pause.Release();
  isStart = false;
  talkIndex = 0;
  object().SetActive(false);
}

void TalkMessage::OnStart() {
  Tween::LocalMove(*arrows, Axis::kY, -20, 0.2f)
      .With(Ease::kInCirc)
      .Loops(Tween::kForever, LoopKind::kBackAndForth)
      .Unscaled();
}

void TalkMessage::OnUpdate() {
  if (!isStart) return;
  curTalkCD -= Time::UnscaledDelta();
  if (curTalkCD <= 0) NextTalk();
}

}  // namespace hud
