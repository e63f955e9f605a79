// The two panels that interrupt a battle.
#include "content/results/parts.h"
#include "content/results/results.h"
#include "hud/results/endless_level.h"
#include "hud/results/pause_panel.h"

namespace content {

using namespace engine;
using ui::Paint;

namespace {

// Returns the slider and not the card round it, since the slider is what the panel keeps.
ui::Widget Setting(Object& frame, std::string name, std::string_view icon, std::string caption, float y) {
  // The callers place these cards at 100 and 16, which are 84 apart; with a height of 76 that
  // leaves a gap of 8.
  Object& card = ui::Card(frame, "setting", {470, 76}).At(0, y);
  ui::Picture(card, "icon", ui::Icon(icon)).Size(46).At(-196, 0);
  ui::Caption(card, "caption", std::move(caption)).Left().At(-164, 0);
  return ui::Slider(card, std::move(name)).Size(240, 24).At(82, 0);
}

ui::Widget Choice(Object& frame, std::string name, std::string_view icon, std::string caption, Paint paint,
                  float x) {
  // The button is 88 high about -84, so its lower edge is at -128 and the caption at -146 sits
  // beneath it.
  ui::Caption(frame, "caption", std::move(caption)).FontSize(24).At(x, -146);
  return ui::IconButton(frame, std::move(name), icon, paint, 88).At(x, -84);
}

// Gives one award for each wave, in the order of the file. A field left out counts as 0, so a wave
// may list only what it pays.
std::vector<hud::EndlessLevel::EndLessAward> WaveAwards() {
  const Yaml waves = ResultTuning()["waves"];
  // An empty list is refused here, so the panel gets at least one award.
  if (waves.Size() == 0) waves.Fail("there must be an award for the first wave");
  std::vector<hud::EndlessLevel::EndLessAward> awards;
  for (const Yaml& wave : waves.Items()) {
    wave.AllowKeys({"gold", "diamonds", "experience"});
    awards.push_back({wave.Get("gold", 0), wave.Get("diamonds", 0), wave.Get("experience", 0)});
  }
  return awards;
}

}  // namespace

Object& AddPausePanel(Object& screen) {
  Object& page = ui::Page(screen, "pausePanel").Hidden();
  auto& panel = page.Add<hud::PausePanel>();
  Object& frame = ui::Dialog(page, {560, 400});
  ui::Title(frame, "title", "Paused");
  panel.curSlider = Setting(frame, "curSlider", "target", "Aim speed", 100);
  panel.voiceCurSlider = Setting(frame, "voiceCurSlider", "sound", "Volume", 16);
  panel.homePage = Choice(frame, "homePage", "home", "Home", Paint::kRed, -150);
  panel.reStart = Choice(frame, "reStart", "restart", "Restart", Paint::kTeal, 0);
  // This button has its handler attached at once and needs no field, while the other two are
  // handed to the panel.
  Choice(frame, "continueBtn", "play", "Continue", Paint::kGreen, 150).OnClick(hud::PausePanel::ContinueGame);
  return page;
}

Object& AddWaveBreak(Object& screen) {
  Object& page = ui::Page(screen, "endlessLevel").Hidden();
  auto& panel = page.Add<hud::EndlessLevel>();
  // The awards are read when the screen is built, so an error in them shows up before any wave is
  // cleared.
  panel.awards = WaveAwards();
  Object& frame = ui::Dialog(page, {540, 430});
  ui::Rays(frame, "rays", 230).At(0, 104);
  ui::Title(frame, "title", "Wave cleared");
  panel.boci = ui::Badge(frame, "boci", "1").FontSize(34).Scale(1.6f).At(0, 112);

  // A break pays experience only, so the wave's gold and diamonds, which are filled in all the
  // same, are kept out of sight rather than promised.
  Object& unpaid = ui::Group(frame, "unpaid").Hidden();
  panel.getGold = RewardTile(unpaid, "getGold", "gold_pile");
  panel.getDiamond = RewardTile(unpaid, "getDiamond", "diamond");
  // The row holds the one tile that players see; the panel still gets all three, so it can fill
  // each without a check.
  Object& rewards = ui::Row(frame, "rewards", 14).At(0, -14);
  panel.getExp = RewardTile(rewards, "getExp", "experience");

  // The group's offset adds to that of the buttons, which puts them at -132 in the frame. They
  // span -220 to -30 and -20 to 220, so the pair is centred with a gap of 10.
  Object& buttons = ui::Group(frame, "buttons").At(0, -42);
  panel.quitGame = ui::Button(buttons, "quitGame", "Quit", Paint::kRed).Size(190, 80).At(-125, -90);
  panel.continueGame = ui::Button(buttons, "continueGame", "Next wave").Size(240, 80).At(100, -90);
  return page;
}

}  // namespace content
