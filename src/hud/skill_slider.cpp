/*
 * Fills the skill gauge from time and kills, and stops adding once it is full. SetInit empties it
 * and starts a rest, after which Fill takes over again.
 */
#include "hud/skill_slider.h"

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "hud/game_panel.h"

namespace hud {

using namespace engine;

namespace {

constexpr int kSkillHintLevel = 1;

}  // namespace

void SkillSlider::OnStart() {
  instance = this;
  isStart = true;
  skillSliderImg->fillAmount = 0;
}

void SkillSlider::OnUpdate() {
  if (isStart) Fill();
  // Follows Fill, so the glow appears in the same frame in which the gauge fills.
  readyGlow->SetActive(IsFull());
  if (!IsFull()) return;
  isStart = false;

  // Over a death or a win the hint could not be answered, and its pause would stay.
  GamePanel& screen = *GamePanel::instance;
  if (data::PlayerState().curSelectChapterI == kSkillHintLevel && screen.isCanStop) {
    screen.ShowGuide(data::TeachEnum::放技能);
  }
}

void SkillSlider::Fill() {
  curLife -= Time::Delta();
  if (curLife < 0) {
    curLife = 1;
    addTimeFuryPath += addPath;
  }
  const float curFuryPath = addKillEnemyFuryPath + addTimeFuryPath;
  // 10 from kills and 20 from time out of 40 give 0.75. The cap at 1 keeps surplus fury from
  // overfilling the picture.
  skillSliderImg->fillAmount = std::min(1.f, curFuryPath / totalFuryPath);
}

void SkillSlider::SetInit(float time) {
  addTimeFuryPath = 0;
  skillSliderImg->fillAmount = 0;
  Start(Rest(time));
}

Routine SkillSlider::Rest(float seconds) {
  co_await Seconds(seconds);
  isStart = true;
  addKillEnemyFuryPath = 0;
}

}  // namespace hud
