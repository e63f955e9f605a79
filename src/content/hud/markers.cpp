// What comes and goes over the scene: hurt and skill effects, signs on enemies, kill and reward feedback.
#include "hud/widgets/markers.h"

#include "battle/flow/enemy_head_lock.h"
#include "battle/flow/hostage_blood.h"
#include "content/hud/parts.h"
#include "hud/widgets/score_boards.h"
#include "hud/widgets/show_head_kill_img.h"

namespace content::hud_parts {

using namespace engine;

namespace {

// One full turn about z, used by the reward icons and by the streak's badge.
const Vec3 kSpin{0, 0, -360};

// Colours the edges of the view, with `stain` smeared over them.
ui::Widget EdgeEffect(Object& root, std::string name, Color color, const Sprite& stain, Color stainColor) {
  struct Stain {
    Vec2 anchor, offset;
    float size, degrees;
  };
  // Offsets lead inwards from the anchor: {70, -110} at the top left is 70 to the right and 110
  // down. Size and turn differ for each, so that four copies of one picture do not look like a
  // pattern.
  const Stain stains[] = {{ui::kTopLeft, {70, -110}, 300, 20},
                          {ui::kTopRight, {-110, -60}, 250, 140},
                          {ui::kBottomLeft, {150, 40}, 240, 250},
                          {ui::kRight, {-20, -40}, 200, 70}};
  const ui::Widget effect = ui::Page(root, std::move(name));
  ui::Picture(effect, "edges", ui::Art("vignette")).Stretch().Tint(color);
  for (const auto& [anchor, offset, size, degrees] : stains) {
    ui::Picture(effect, "stain", stain)
        .Size(size)
        .At(anchor, offset.x, offset.y)
        .Turn(degrees)
        .Tint(stainColor);
  }
  return effect;
}

// The lambda copies the arguments, because it runs when a message is spawned, long after this call
// has returned. `rises` alone decides whether the message moves; moveY is set either way.
Template FloatingText(std::string name, Sprite picture, std::string text, bool rises) {
  return {std::move(name), [=](Object& root) {
            auto& message = root.Add<hud::EnemyHurtMess>();
            root.Add<Image>().sprite = picture;
            // The size is taken from the sprite, so the sprite has to be set first.
            root.Get<Image>()->SetNativeSize();
            message.textObj = ui::Heading(root, "textObj", text).FontSize(28).Turn(6);
            message.life = 0.45f;
            message.addY = 0.85f;
            message.destroyTime = 0.35f;
            message.isMove = rises;
            message.moveY = 30;
          }};
}

// The icon turns once and is scaled between 1.3 and 1.7, which makes its 64 units about 83 at the
// start and 109 at the end.
Template RewardIcon(std::string name, Sprite picture) {
  return {std::move(name), [picture](Object& root) {
            root.Add<Image>().sprite = picture;
            ui::Widget(root).Size(64);
            auto& icon = root.Add<hud::WoodenCreatThingDO>();
            icon.rotatePath = kSpin;
            icon.doRotateTime = 0.14f;
            icon.scalePathStart = Vec3(1.3f);
            icon.scalePathEnd = Vec3(1.7f);
            icon.doScaleTime = 0.3f;
            icon.moveY = 130;
          }};
}

void BuildHostageBar(Object& root) {
  auto& bar = root.Add<battle::HostageBlood>();
  Object& frame = ui::Group(root, "frame").Scale(1.3f);
  ui::Card(frame, "track", {78, 13}, "bar_track");
  // The fill is 70 by 6 inside a track of 78 by 13, which leaves a rim of 4 at the sides and 3.5
  // above and below, before the frame's scale of 1.3.
  bar.blood = BarFill(frame, "blood", {70, 6}, ui::kGreen);
  const char* const calls[] = {"HELP!", "SAVE ME!"};
  // Both calls hang at the same place with opposite tilts, so only the first starts active.
  // `calls` must have a text for each element of helpTalk.
  for (std::size_t i = 0; i < bar.helpTalk.size(); ++i) {
    bar.helpTalk[i] = ui::Card(root, "helpTalk", {104, 40}, "ticket").At(0, 32).Turn(i == 0 ? 4 : -4);
    ui::Caption(*bar.helpTalk[i], "caption", calls[i]).FontSize(22).Printed(ui::kWine);
    bar.helpTalk[i]->SetActive(i == 0);
  }
}

// It may hang anywhere in the scene, so it is a canvas of its own, under the screen's.
void BuildLockIcon(Object& root) {
  root.Add<Canvas>().sortingOrder = -1;
  root.Add<battle::EnemyHeadLock>();
  ui::Picture(root, "ring", HudArt("lock"));
}

// Builds the badge with its skull, the caption and the row of digits under one hidden holder, so
// that showing the holder shows them together. The ShowHeadKillImg on it gets the parts and the
// scales, turns and times to animate them with.
void AddStreakBanner(Screen& screen) {
  const ui::Widget holder =
      ui::Group(screen.object(), "HeadKillEffect").At(ui::kTopRight, -170, -160).Hidden();
  screen.HeadKillEffect = holder;
  screen.headKillSprite = Digits(ui::GoldDigits());
  auto& banner = holder->Add<hud::ShowHeadKillImg>();
  banner.headKilliMg =
      ui::Picture(holder, "headKilliMg", ui::Art("badge", ui::Paint::kRed)).Size(64).At(0, 12);
  ui::Picture(*banner.headKilliMg, "skull", ui::Icon("skull")).Size(42).At(0, 1);
  ui::Heading(holder, "caption", "HEADSHOT").FontSize(30).At(0, -32).Turn(4);
  banner.headKillMgScale = Vec3(1.15f);
  banner.headKillMgRotate = kSpin;
  banner.doScaleTime = 0.2f;
  banner.doRotateTime = 0.1f;
  banner.killNumberObjTranPra = ui::Row(holder, "killNumberObjTranPra", -8).At(66, 14).Turn(4);
  // The digit places are made inside the row, so the row must be assigned first.
  banner.killNumbers = AddDigitPlaces(*banner.killNumberObjTranPra, ui::GoldDigits());
  banner.killNumScale = Vec3(1.7f);
  banner.killNumScaleTime = 0.12f;
  banner.durationTime = Tuning()["streakTime"].Float();
}

// Each board has a canvas of its own and is not a child of the screen.
Template ScoreBoard(std::string name, std::string text) {
  return {std::move(name), [text](Object& root) {
            root.Add<Canvas>();
            ui::Caption(root, "caption", text);
            // Set active after Fleeting, so that a spawned board plays at once, while the edge
            // effects wait on the screen until they are called for.
            Fleeting(ui::Widget(root), 1, 0.3f)->SetActive(true);
          }};
}

// Both kinds of kill share the numberObj template for their digits and differ in the pictures:
// white for a plain kill, gold for a head shot.
void AddScoreBoards(Screen& screen) {
  screen.numberObj = DigitTemplate("numberObj");
  screen.scoreNums = Digits(ui::WhiteDigits());
  screen.headKillNums = Digits(ui::GoldDigits());
  screen.headKill = ScoreBoard("headKill", "HEADSHOT");
  screen.nomoreKill = ScoreBoard("nomoreKill", "KILL");
  screen.nomoreKillStartVet = {-400, 90, 0};

  const Vec3 home = hud::HeadKillEvent::kHome;
  screen.headKillObj = ui::Heading(screen.object(), "headKillObj", "HEADSHOT").At(home.x, home.y).Hidden();
  auto& board = screen.headKillObj->Add<hud::HeadKillEvent>();
  // Takes the height of `home`, so the two places differ only in x and the words move level.
  board.vet1 = {-380, home.y, 0};
  board.mtime = 0.15f;
}

}  // namespace

// BuildGamePanel calls this first, so these pages lie under the parts that it adds later. The
// messages and the hostage bar are stored as templates to be spawned, while the four edge and
// flash effects are objects that exist from the start and are shown again and again.
void AddMarkers(Screen& screen) {
  Object& root = screen.object();
  screen.getGoldNumPar = ui::Page(root, "getGoldNumPar");
  screen.hurtMessPar = ui::Page(root, "hurtMessPar");
  screen.hurtMess = FloatingText("hurtMess", HudArt("burst"), "SPLAT!", false);
  screen.getGoldNum = FloatingText("getGoldNum", ui::Icon("gold"), "+10", true);
  screen.hstageBlood = Template("hstageBlood", BuildHostageBar);

  // The alpha sets how much of the view each effect leaves visible: blood covers most, flame
  // least. Each colour tints both the edges and the stains.
  const Color blood = Rgb(0xb00f14, 0.85f), flame = Rgb(0xff9a30, 0.55f), frost = Rgb(0xb4ecff, 0.7f);
  screen.roleHurt =
      Fleeting(EdgeEffect(root, "roleHurt", blood, "sprites/blood_splat.png", blood), 0.15f, 0.6f);
  screen.fireEffect =
      Fleeting(EdgeEffect(root, "fireEffect", flame, "sprites/fireball.png", flame), 0.3f, 0.9f);
  screen.iceEffect = Fleeting(EdgeEffect(root, "iceEffect", frost, "sprites/frost.png", frost), 1, 1.5f);
  screen.flashEffect = Fleeting(ui::Block(root, "flashEffect", Rgb(0xfff6dc, 0.6f)).Stretch(), 0.03f, 0.35f);
}

void AddKillFeedback(Screen& screen) {
  AddStreakBanner(screen);
  AddScoreBoards(screen);
  screen.woodenCreatPre = ui::Group(screen.object(), "woodenCreatPre").At(0, 55);
  // objCreat holds the same heart template as HPInvrease until something assigns another.
  screen.HPInvrease = screen.objCreat = RewardIcon("HPInvrease", ui::Icon("heart"));
  screen.golePig = RewardIcon("golePig", HudArt("pig"));
  screen.dog = RewardIcon("dog", HudArt("dog"));
}

// The name has to be one that RegisterMarkers registers under "Hud/". The screen and
// PooledHudTemplates both come through here, so the pool is filled with the very templates that
// the screen asks for.
Template DigitTemplate(std::string_view name) { return Template::Load(fmt::format("Hud/{}", name)); }

void RegisterMarkers() {
  Template::Register("Prefab/Effect/enemyLockedIma", BuildLockIcon);
  for (const char* path : {"Hud/bullteNum", "Hud/numberObj"}) {
    // The image has a size but no sprite; whoever takes a digit from the pool gives it the
    // picture.
    Template::Register(path, [](Object& root) { root.Add<Image>().GetRect().SetSize({24, 36}); });
  }
}

}  // namespace content::hud_parts
