// The middle of the in-battle screen: scope, cross-hair, hit marker, and the arrows to unseen enemies.
#include "content/hud/parts.h"

namespace content::hud_parts {

using namespace engine;

namespace {

// The position here becomes the index in gunCrossTypes, so a new kind must take the place that its
// `CrossType` has.
constexpr const char* kCrossHairs[] = {"cross", "x", "circle", "flower"};  // by `CrossType`

void AddScope(Screen& screen) {
  // A side mask is 2000 wide and centred 1000 + 267 = 1267 from the middle, so its inner edge lies
  // at 267. The upper and lower masks are 540 wide and reach 270 to each side, which overlaps the
  // side masks by 3 and leaves no gap.
  constexpr float kMask = 2000, kMaskAway = kMask / 2 + 267;  // four masks black out the rest of any screen
  screen.juJiImage = ui::Page(screen.object(), "juJiImage").Hidden();
  ui::Picture(*screen.juJiImage, "lens", HudArt("scope"));
  for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
    ui::Block(*screen.juJiImage, "mask", Rgb(0x07040a))
        .Size(side.x == 0 ? 540 : kMask, kMask)
        .At(side.x * kMaskAway, side.y * kMaskAway);
  }
}

void AddCrossHair(Screen& screen) {
  for (const char* kind : kCrossHairs) {
    auto& steps = screen.gunCrossTypes.emplace_back().aimPointImg;
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = HudArt(fmt::format("aim_{}_{}", kind, i));
  }
  screen.crossStart = ui::Group(screen.object(), "crossStart");
  // The pictures start with the first kind, and only step 0 is shown. `aimPointImg` needs at least
  // as many entries as `aimPoint`.
  for (std::size_t i = 0; i < screen.aimPoint.size(); ++i) {
    screen.aimPoint[i] = ui::Picture(*screen.crossStart, fmt::format("aimPoint[{}]", i),
                                     screen.gunCrossTypes[0].aimPointImg[i]);
    screen.aimPoint[i]->object().SetActive(i == 0);
  }
  screen.aimPointTime = Tuning()["crossHairStepTime"].Float();
  // As a child of crossStart it moves and hides with the cross-hair. It is gone after 0.06 + 0.14
  // = 0.2 seconds.
  screen.crossPoint =
      Fleeting(ui::Picture(*screen.crossStart, "crossPoint", HudArt("hit_marker")), 0.06f, 0.14f);
}

}  // namespace

void AddSights(Screen& screen) {
  AddScope(screen);
  AddCrossHair(screen);
  Object& root = screen.object();
  // Both arrows use one picture, so the left one is mirrored.
  screen.leftEnemyTip =
      ui::Picture(root, "leftEnemyTip", HudArt("threat")).Size(72).At(ui::kLeft, 56, 20).Mirror().Hidden();
  screen.rightEnemyTip =
      ui::Picture(root, "rightEnemyTip", HudArt("threat")).Size(72).At(ui::kRight, -56, 20).Hidden();
  screen.enemyTipColor = Rgb(0xffc020);
}

}  // namespace content::hud_parts
