// The skill gauge. It fills with time and with kills, and waits at full until the skill is used.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace hud {

class SkillSlider : public engine::Component {
 public:
  static inline engine::Ref<SkillSlider> instance;

  engine::Ref<engine::Image> skillSliderImg;  // its fill amount is the gauge's level
  engine::Ref<engine::Object> readyGlow;      // shown while it is full
  float totalFuryPath = 1;                    // the fury that fills it
  float addPath = 0;                          // fury a second
  float addKillEnemyFuryPath = 0;             // fury from kills, one each

  bool IsFull() const { return skillSliderImg->fillAmount >= 1; }

  // Empties it; it starts to fill `time` seconds later, and kills before then do not count.
  void SetInit(float time);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Fill();
  engine::Routine Rest(float seconds);

  float addTimeFuryPath = 0;
  float curLife = 1;     // seconds to the next gain
  bool isStart = false;  // it is filling
};

}  // namespace hud
