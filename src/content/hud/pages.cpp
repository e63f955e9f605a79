// What interrupts a battle: hints, dialogue, the boss's board, the lent gun's notice and the story pages.
#include "content/hud/parts.h"
#include "data/hand_offs.h"
#include "framework/effects/life_timers.h"
#include "hud/story/guide_panel.h"
#include "hud/story/story_page.h"
#include "hud/story/talk_message.h"

namespace content::hud_parts {

using namespace engine;

namespace {

// A paper card with the hero leaning over its left end. Returns the text on it.
ui::Widget SpeechCard(ui::Widget card) {
  // The text box follows the card, which must therefore have its size already: 520 by 92 gives 340
  // by 66, and 460 by 96 gives 280 by 70. The 180 taken from the width makes room for the hero.
  const Vec2 size = card.Get<Rect>().Size();
  ui::Picture(card, "hero", Portrait("hero")).Size(150).Pivot(ui::kBottom).At(ui::kBottomLeft, 62, 9);
  return ui::Label(card, "talkMes")
      .FontSize(21)
      .Printed()
      .Left()
      .Wrap(size.x - 180, size.y - 26)
      .At(ui::kLeft, 138, 1);
}

// The boss's poster, which covers the board's plain warning. Returns his name and the poster.
std::pair<Ref<Object>, Ref<Object>> AddBossPoster(Object& band, const std::string& boss) {
  // `boss` is at once the key in the tuning, the name of the page and the name of the portrait, so
  // "clown_j" must exist in all three places.
  const Yaml words = Tuning()["bosses"][boss];
  Object& poster = ui::Page(band, boss).Hidden();
  ui::Picture(poster, "ground", HudArt("bar")).Stretch().Tint(Rgb(0x5a2890));
  ui::Rays(ui::Page(poster, "light").Clips(), "rays", 760).At(-230, 0).Alpha(0.45f);
  ui::Picture(poster, "portrait", Portrait(boss)).Size(370).Pivot(ui::kBottom).At(ui::kBottom, -230, 0);
  ui::Caption(poster, "billing", "TONIGHT ONLY").At(170, 74);
  ui::Picture(poster, "divider", ui::Art("divider")).At(170, -40);
  ui::Label(poster, "advice", words["advice"].Text()).FontSize(22).Wrap(460, 56).At(170, -74);
  // The name is a child of the band, not of the poster, so the two can be shown at different
  // moments. It is created after the poster and so lies over it.
  return {ui::Heading(band, boss + "_name", words["name"].Text()).FontSize(104).At(170, 12).Hidden(), poster};
}

// Fills both the guide inside the battle screen and the separate aiming hint. It installs a drag
// handler that reports to the GuidePanel, and a caller may replace it afterwards.
hud::GuidePanel& FillGuide(Object& page) {
  auto& guide = page.Add<hud::GuidePanel>();
  ui::Shade(page, "shade", 0.45f);
  // Left of the middle, clear of the head-shot badge in the top right corner.
  guide.talkMes = SpeechCard(ui::Card(page, "card", {520, 92}, "card").At(-60, 118));
  guide.DragObj = ui::Page(page, "DragObj");
  guide.DragObj->Add<DragArea>().onDrag = [panel = Ref(guide)](const PointerEvent&) { panel->SetDrag(); };

  guide.figer = ui::Group(page, "figer", {64, 64}).At(-60, 0);
  ui::Picture(*guide.figer, "ring", HudArt("gauge")).Size(64).Tint(ui::kGold);
  // The pivot, not the middle of the picture, is put on the centre of the ring, and the hand turns
  // and mirrors about it. That point stays on the target at any angle.
  ui::Picture(*guide.figer, "hand", ui::Icon("hand"))
      .Size(76)
      .Pivot({0.375f, 0.95f})
      .At(0, 0)
      .Turn(75)
      .Mirror();
  return guide;
}

}  // namespace

// It lies under the controls, which stay bright while it dims the rest.
void AddGuide(Screen& screen) {
  screen.guidePanel = FillGuide(ui::Page(screen.object(), "guidePanel").Hidden());
}

void BuildAimingHint(Object& root) {
  // Reuses the whole guide but overwrites its text and its drag handler, so the first drag closes
  // the panel instead of going to SetDrag.
  const hud::GuidePanel& guide = FillGuide(root);
  guide.talkMes->text = "Drag anywhere to aim.";
  guide.DragObj->Get<DragArea>()->onDrag = [](const PointerEvent&) {
    data::CloseAndForget(framework::EnumUIType::GuidePanel);
  };
}

// Low, between the thumbs' buttons, since the battle goes on under it: a line may ask him to press one.
void AddDialogue(Screen& screen) {
  const ui::Widget card =
      ui::Card(screen.object(), "talkPanel", {460, 96}, "card").At(ui::kBottom, -140, 126).Hidden();
  screen.talkPanel = card;
  auto& talk = card->Add<hud::TalkMessage>();
  talk.talkMes = SpeechCard(card);
  // The arrow sits in a group of its own, so its position is relative to that corner and moving it
  // does not depend on the card's size.
  talk.arrows =
      ui::Picture(ui::Group(card, "corner").At(ui::kRight, -28, 0), "arrows", ui::Icon("arrow_down"))
          .Size(26)
          .At(0, -12);
  talk.TalkCD = Tuning()["dialogueLineTime"].Float();
}

void AddBossBoard(Screen& screen) {
  // Starts hidden and 1400 to the side, so it has to be moved in as well as activated.
  const ui::Widget board = ui::Page(screen.object(), "bossBg").At(1400, 0).Hidden();
  screen.bossBg = board;
  auto& timer = board->Add<framework::AutoHide>();
  timer.life = Tuning()["bosses"]["boardTime"].Float();
  timer.isGamePouse = true;

  ui::Shade(board, "shade", 0.6f);
  Object& band =
      ui::Picture(board, "band", HudArt("bar")).Size(0, 230).At(0, -30).StretchX().Tint(Rgb(0x9c1622));
  ui::Rays(ui::Page(band, "light").Clips(), "rays", 900).Alpha(0.35f);
  // The turn follows from the side: x = -300 gives 10 degrees and x = 300 gives -10, so the skulls
  // lean as mirror images.
  for (const float x : {-300, 300})
    ui::Picture(band, "skull", ui::Icon("skull")).Size(130).At(x, 0).Turn(-x / 30);
  ui::Heading(band, "warning", "WARNING").FontSize(110).At(0, 22);
  ui::Caption(band, "caption", "THE MAIN ACT IS COMING").FontSize(32).At(0, -58);
  // The band is 230 high, so its edges are at 115 and -115, and the tapes are centred 12 beyond
  // them.
  for (const float y : {-127, 127}) ui::Picture(band, "tape", HudArt("hazard")).At(0, y).StretchX();
  // The posters are added last, so that they cover the warning, the skulls and the tapes when
  // shown.
  std::tie(screen.bossnameJ, screen.bossJmess) = AddBossPoster(band, "clown_j");
  std::tie(screen.bossNameK, screen.bossKmess) = AddBossPoster(band, "clown_k");
}

void AddDemoNotice(Screen& screen) {
  screen.demoPanel = ui::Page(screen.object(), "demoPanel").Hidden();
  Object& frame = ui::Dialog(*screen.demoPanel, {500, 390});
  ui::Rays(frame, "rays", 300).At(0, 30);
  ui::Title(frame, "title", "TRY THIS GUN");
  // Left without a picture here; the two paths below are the choices for it.
  screen.demoGunImg = ui::Picture(frame, "demoGunImg").Size(370, 190).At(0, 36);
  screen.demoGun1 = "ui/guns/arc_gun.png";
  screen.demoGun2 = "ui/guns/grenade_launcher.png";
  ui::Label(frame, "caption", "It is yours for this level. Make it count!").FontSize(20).At(0, -68);
  screen.knowBtn = ui::Button(frame, "knowBtn", "GOT IT").At(0, -126);
}

void AddStoryPage(Screen& screen) {
  Object& page = ui::Page(screen.object(), "StoryPage").Hidden();
  screen.StoryPage = page;
  auto& story = page.Add<hud::StoryPage>();
  story.BGImg = ui::Shade(page, "BGImg", 1);

  // The index ties four things together: the picture member, the level in kLevels, the text in
  // storyStrs and the entry under "stories" in the tuning. Reordering one means reordering them
  // all.
  const std::array pictures{&story.story1, &story.story2, &story.story3};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string path = fmt::format("ui/story/level_{}.jpg", hud::StoryPage::kLevels[i]);
    const ui::Widget picture = ui::Picture(page, fmt::format("story{}", i + 1), path);
    *pictures[i] = picture.Fit(Image::Fit::kCover).Stretch().Alpha(0).Hidden();
    // Centred at 85 with a height of 170, the band starts exactly at the bottom edge. It is a
    // child of the picture and so fades and hides with it.
    ui::Picture(picture, "dusk", HudArt("dusk")).Size(0, 170).At(ui::kBottom, 0, 85).StretchX();
    story.storyStrs[i] = Tuning()["stories"][static_cast<int>(i)].Text();
  }
  // Created after the pictures, so the text lies over them and their dark band.
  story.storyText = ui::Label(page, "storyText").FontSize(25).Wrap(880, 70).At(ui::kBottom, 0, 52);
}

}  // namespace content::hud_parts
