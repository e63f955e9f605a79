// The top of the in-battle screen: health, the boss's bar, and what each kind of level counts.
#include "battle/flow/level_manager.h"
#include "content/hud/parts.h"
#include "data/data_manager.h"
#include "framework/widgets/number_controller.h"
#include "hud/cut_time_show.h"

namespace content::hud_parts {

using namespace engine;

namespace {

// Negative because y grows upwards: the widgets' places lie 36 below the edge.
constexpr float kTopLine = -36;  // from the top edge

// A framed bar over its grey twin, drawn `height` high. Returns the two fills.
std::pair<Ref<Image>, Ref<Image>> AddBar(Object& holder, Vec2 size, float height, Color color) {
  // The track is 7 wider than the fills at either end and 5 at top and bottom, so a bar 14 high
  // lies in a track of 24.
  ui::Card(holder, "track", {size.x + 14, height + 10}, "bar_track");
  Object& fills = ui::Group(holder, "fills");
  // The fills keep the full `size` and only their holder is flattened: a `size` 28 high drawn at
  // 14 gets a scale of 0.5. `size.y` must not be 0.
  fills.SetLocalScale({1, height / size.y, 1});
  // Built first, so it lies under the coloured fill and shows only where it is the longer of the
  // two.
  const Ref<Image> grey = BarFill(fills, "grey", size, ui::kCream);
  return {BarFill(fills, "red", size, color), grey};
}

void AddHealth(Screen& screen) {
  Object& place = ui::Group(screen.object(), "health").At(ui::kTopLeft, 206, kTopLine);
  screen.RoleBloodTran = ui::Group(place, "RoleBloodTran");
  // The pair comes as coloured fill, then grey; swapping the two names here would swap the bars.
  std::tie(screen.RoleBloodRed, screen.RoleBloodGrey) =
      AddBar(*screen.RoleBloodTran, Screen::kRoleBarSize, 14, Rgb(0xff4238));
  ui::Picture(*screen.RoleBloodTran, "heart", ui::Icon("heart")).Size(52).At(-169, -1);
  screen.cutSpeed = Tuning()["bars"]["catchUpSpeed"].Float();
  screen.shakeTime = Tuning()["bars"]["shakeTime"].Float();
}

void AddBossBar(Screen& screen) {
  Object& place = ui::Group(screen.object(), "boss").At(ui::kTop, 26, -86);
  screen.BossHeadImg = ui::Group(place, "BossHeadImg").Hidden();
  Object& holder = *screen.BossHeadImg;
  std::tie(screen.bossBlood, screen.bossBloodGrey) = AddBar(holder, Screen::kBossBarSize, 14, Rgb(0xc466ff));

  // The heads are looked up by the chapter's number as text, "3" for chapter 3. This happens while
  // the screen is built, so the chapter must be chosen before. A chapter without an entry gives an
  // empty name and gets the skull.
  const std::string boss =
      Tuning()["bosses"]["heads"].Get(std::to_string(data::PlayerState().curSelectChapterI), "");
  const ui::Widget badge =
      ui::Picture(holder, "badge", ui::Art("badge", ui::Paint::kPurple)).Size(68).At(-324, -2);
  ui::Picture(badge, "head", boss.empty() ? ui::Icon("skull") : Portrait(boss + "_head")).Size(62).At(0, 4);
}

// The countdown and the wave counter both keep this place, so only one of them can be read at a
// time.
ui::Widget TopPlate(Screen& screen, std::string name, float width) {
  return ui::Card(screen.object(), std::move(name), {width, 50}, "plate").At(ui::kTop, 0, kTopLine).Hidden();
}

void AddCountdown(Screen& screen) {
  const ui::Widget plate = TopPlate(screen, "CutTimeShow", 136);
  screen.CutTimeShow = plate;
  ui::Picture(plate, "icon", ui::Icon("clock")).Size(54).At(ui::kLeft, 14, 0);
  auto& countdown = plate->Add<hud::CutTimeShow>();
  // Digits 32 wide with a spacing of -8 stand 24 apart, before the scale of 0.85.
  countdown.timeImg = AddDigitPlaces(ui::Row(plate, "timeImg", -8).At(14, 0).Scale(0.85f), ui::WhiteDigits());
  // Read once, while the screen is built: the level manager must exist by then and its level be
  // selected.
  countdown.cutTime = battle::LevelManager::instance->Selected().cutTime;
  countdown.isWin = true;
}

void AddWaveCounter(Screen& screen) {
  screen.Bochi = TopPlate(screen, "Bochi", 150);
  ui::Caption(*screen.Bochi, "caption", "WAVE").FontSize(28).At(-24, 0);
  screen.bochiNum = ui::Heading(*screen.Bochi, "bochiNum").FontSize(36).At(34, 0);
}

// Works like an odometer. Each place is a window one digit high, and behind it hangs a wheel with
// the ten digits one below the other.
void AddGoldScore(Screen& screen) {
  constexpr int kPlaces = 4;
  constexpr float kHeight = framework::NumberController::kDigitHeight;
  // The second At replaces the anchor and the position that TopPlate set.
  const ui::Widget plate = TopPlate(screen, "awardLevelGoldShow", 170).At(ui::kTopRight, -180, kTopLine);
  screen.awardLevelGoldShow = plate;
  ui::Picture(plate, "icon", ui::Icon("gold_pile")).Size(56).At(ui::kLeft, 14, 0);

  auto& score = plate->Add<framework::NumberController>();
  screen.ScorePanel = score;
  score.intervalTime = 0.08f;
  score.numberPanel = ui::Row(ui::Group(plate, "window").At(16, 0).Scale(0.75f), "ScorePanel", -6);
  const std::vector<Sprite> digits = ui::GoldDigits();
  for (int i = 0; i < kPlaces; ++i) {
    Object& place = ui::Group(*score.numberPanel, "place", {32, kHeight}).Clips();
    // Only the last place, i = 3, is shown at first. The row arranges shown children only, so it
    // is one digit wide until more places are switched on.
    place.SetActive(i + 1 == kPlaces);
    Object& wheel = ui::Group(place, "wheel");
    // Digit 7 hangs 7 * kHeight below the window, so raising the wheel by as much brings it into
    // view.
    for (int digit = 0; digit < 10; ++digit)
      ui::Picture(wheel, "digit", digits[digit]).At(0, -kHeight * digit);
    // The two lists run in parallel, from the highest place to the units: entry i of one belongs
    // to entry i of the other.
    score.numberObjs.push_back(place);
    score.numberParents.push_back(wheel);
  }
}

void AddSniperTask(Screen& screen) {
  const ui::Widget ticket =
      ui::Card(screen.object(), "snipeLevelTipe", {262, 56}, "ticket").At(ui::kTopLeft, 146, -96).Hidden();
  screen.snipeLevelTipe = ticket;
  // The box of 156 x 40 gives the text a limit, within which Label lets it shrink.
  screen.tipText = ui::Label(ticket, "tipText").FontSize(16).Printed().Wrap(156, 40).At(-28, 1);
  screen.curKillNum =
      ui::Caption(ticket, "curKillNum").FontSize(30).Printed(ui::kWine).Size(56, 36).At(82, 0);

  // It stands for the rifle that he does not own.
  screen.gunClipObj = ui::Counter(screen.object(), "gunClipObj", "chip", "ON LOAN")
                          .At(ui::kTopRight, -170, kTopLine)
                          .Hidden();
  // A child of the counter, so it shows and hides with it.
  ui::Picture(*screen.gunClipObj, "gun", "ui/guns/enfield.png").Size(150, 70).At(0, -40);
}

}  // namespace

// No section reads what another has set, so their order settles only what lies on top.
void AddStatus(Screen& screen) {
  AddHealth(screen);
  AddBossBar(screen);
  AddCountdown(screen);
  AddWaveCounter(screen);
  AddGoldScore(screen);
  AddSniperTask(screen);
}

}  // namespace content::hud_parts
