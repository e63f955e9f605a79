/*
 * Builds the pieces from which result panels are put together: a card of scores, reward tiles and
 * a throbbing motion. Amounts start at "0", and the widgets that show them are stored in the panel
 * or reached through the returned tile, to be filled in later.
 */
#include "content/results/parts.h"

#include "framework/effects/motions.h"

namespace content {

using namespace engine;

namespace {

ui::Widget ScoreLine(Object& card, std::string name, std::string_view icon, std::string caption, float y) {
  ui::Picture(card, "icon", ui::Icon(icon)).Size(34).At(-100, y);
  ui::Caption(card, "caption", std::move(caption)).Printed().Left().At(-76, y);
  // Returns the number alone. It is aligned to the right at 112, so longer numbers grow towards
  // the caption and not out of the card.
  return ui::Caption(card, std::move(name), "0").Printed(ui::kWine).FontSize(30).Right().At(112, y);
}

}  // namespace

Yaml ResultTuning() { return Yaml::Load("tuning/results.yaml"); }

ui::Widget ScoreCard(Object& parent, hud::ResultPanel& panel, const std::string& killsCaption) {
  const ui::Widget card = ui::Card(parent, "scoreCard", {270, 150}, "card");
  panel.nomoreKillnum = ScoreLine(card, "nomoreKillnum", "skull", killsCaption, 45);
  panel.headKillnum = ScoreLine(card, "headKillnum", "target", "Head shots", 8);
  ui::Block(card, "rule", ui::kWine).Size(230, 2).At(0, -17).Alpha(0.5f);
  // ScoreLine sets a size of 30, which is replaced here to make the total stand out.
  panel.totalScore = ScoreLine(card, "totalScore", "star", "Score", -42).FontSize(40);
  return card;
}

ui::Widget RewardTile(Object& parent, std::string name, std::string_view icon) {
  const ui::Widget tile = ui::Card(parent, std::move(name), {112, 120});
  ui::Picture(tile, "glow", ui::Art("glow")).Size(104).At(0, 16).Tint(ui::kGold).Alpha(0.4f);
  ui::Picture(tile, "icon", ui::Icon(icon)).Size(62).At(0, 18);
  // A width of 92 in a tile of 112 leaves 10 on either side.
  ui::Caption(tile, "amount", "0").FontSize(30).Size(92, 34).At(0, -33);
  return tile;
}

ui::Widget Throb(ui::Widget widget, float scale, float seconds) {
  auto& motion = widget->Add<framework::DoScale>();
  motion.ScaleV3 = Vec3(scale);
  motion.Time = seconds;
  motion.IsLoop = motion.isUnscaled = true;
  return widget;
}

}  // namespace content
