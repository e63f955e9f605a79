/*
 * Registers the battle screen, its markers and the aiming hint as templates, and names the digit
 * templates to be pooled.
 */
#include "content/hud/hud.h"

#include "content/hud/parts.h"
#include "content/results/results.h"
#include "framework/panels/ui_type.h"
#include "hud/skill_slider.h"

namespace content {

using namespace engine;
using namespace hud_parts;

namespace {

// The order matters. AddSkill, called from AddControls, looks up the SkillSlider on the root, and
// AddHints dereferences the guidePanel that AddGuide creates, so both must exist before
// AddControls runs.
void BuildGamePanel(Object& root) {
  root.Add<hud::SkillSlider>();  // on the root, so that it fills while its button is hidden
  auto& screen = root.Add<Screen>();
  AddMarkers(screen);
  AddSights(screen);
  AddStatus(screen);
  AddKillFeedback(screen);
  AddGuide(screen);
  AddControls(screen);
  AddDialogue(screen);
  AddBossBoard(screen);
  AddDemoNotice(screen);
  AddStoryPage(screen);
  screen.endlessLevel = AddWaveBreak(root);
  screen.pausePanel = AddPausePanel(root);
}

}  // namespace

void RegisterHud() {
  RegisterMarkers();
  Template::Register(framework::UIPathDefines::GetPrefabPathByType(framework::EnumUIType::GamePanel),
                     BuildGamePanel);
  Template::Register("UI/GuidePanel", hud_parts::BuildAimingHint);
}

std::vector<Template> PooledHudTemplates() {
  return {DigitTemplate("bullteNum"), DigitTemplate("numberObj")};
}

}  // namespace content
