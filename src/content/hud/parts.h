// The layers of the in-battle screen's template, and what they share.
#pragma once

#include <string_view>

#include "content/kit/kit.h"
#include "engine/assets/yaml.h"
#include "hud/game_panel.h"

namespace content::hud_parts {

using Screen = hud::GamePanel;

// From the bottom up.
void AddMarkers(Screen& screen);  // and the effects that colour the whole view
void AddSights(Screen& screen);
void AddStatus(Screen& screen);
void AddKillFeedback(Screen& screen);
void AddGuide(Screen& screen);
void AddControls(Screen& screen);
void AddDialogue(Screen& screen);
void AddBossBoard(Screen& screen);
void AddDemoNotice(Screen& screen);
void AddStoryPage(Screen& screen);

void RegisterMarkers();
engine::Template DigitTemplate(std::string_view name);  // "bullteNum" or "numberObj"

engine::Yaml Tuning();
engine::Sprite HudArt(std::string_view name);
engine::Sprite Portrait(std::string_view name);
framework::DigitSprites Digits(const std::vector<engine::Sprite>& pictures);

// Three hidden places for digits in `row`.
framework::DigitRow AddDigitPlaces(engine::Object& row, const std::vector<engine::Sprite>& pictures);

// A plain bar that shrinks towards the left end of its parent.
ui::Widget BarFill(engine::Object& parent, std::string name, engine::Vec2 size, engine::Color color);

// Hides the widget; once shown it stays, fades and hides itself again.
ui::Widget Fleeting(ui::Widget widget, float holdSeconds, float fadeSeconds);

// The first hint as a panel of its own, to which no screen leads.
void BuildAimingHint(engine::Object& root);

}  // namespace content::hud_parts
