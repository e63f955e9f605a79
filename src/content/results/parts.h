// Pieces that several of the result panels show.
#pragma once

#include "content/kit/kit.h"
#include "engine/assets/yaml.h"
#include "hud/results/result_panel.h"

namespace content {

engine::Yaml ResultTuning();

// Kills, head shots and the score on a paper card, 270 x 150.
ui::Widget ScoreCard(engine::Object& parent, hud::ResultPanel& panel, const std::string& killsCaption);

// A picture named "icon" over the amount, to which a Ref<Text> refers. 112 x 120.
ui::Widget RewardTile(engine::Object& parent, std::string name, std::string_view icon);

// Makes a widget swell and shrink for ever, also while the game is paused.
ui::Widget Throb(ui::Widget widget, float scale, float seconds);

}  // namespace content
