// What the thumbs press, and the hints that point at it. A touch on the right fifth of the screen does not
// turn the view, so the fire button, which is held, stands there. The other buttons on the right stay in the
// lower third beside it, so that enemies who come from that side are not hidden; a press on any button works
// that button alone, wherever the thumb slides before it lifts.
#include "content/hud/parts.h"
#include "hud/skill_slider.h"
#include "hud/story/guide_panel.h"

namespace content::hud_parts {

using namespace engine;
using data::TeachEnum;

namespace {

constexpr float kTouchSize = 80;

// A see-through round button, which answers within `kTouchSize` however small it is drawn.
ui::Widget Pad(Object& parent, std::string name, Sprite icon, float size) {
  const ui::Widget pad = ui::Picture(parent, std::move(name), HudArt("pad")).Size(size).Pressable();
  pad.Get<Rect>().minTouchSize = kTouchSize;
  ui::Picture(pad, "icon", std::move(icon)).Size(size * 0.64f);
  return pad;
}

void AddSkill(Screen& screen, Object& corner) {
  const Yaml tuning = Tuning()["skill"];
  auto& gauge = *screen.object().Get<hud::SkillSlider>();
  gauge.totalFuryPath = tuning["fullFury"].Float();
  gauge.addPath = tuning["furyPerSecond"].Float();
  screen.ElectricGunDamageRadius = tuning["chainReach"].Float();
  screen.ElectricGunInfectMaxNum = tuning["chainLength"].Int();
  screen.skillSprit = {HudArt("alarm_bomb"), HudArt("twin_pistols"), HudArt("ice"), HudArt("lock_on"),
                       ui::Icon("bolt")};

  screen.skill = ui::Group(corner, "skill").At(-300, 118);
  gauge.readyGlow = ui::Rays(*screen.skill, "readyGlow", 150).Alpha(1).Hidden();
  const ui::Widget button = Pad(*screen.skill, "skillBtn", screen.skillSprit[0], 74);
  screen.skillBtn = button;
  screen.skillImg = button->Child(0).Get<Image>();
  ui::Picture(button, "track", HudArt("gauge")).Size(92).Tint(ui::kInk).Alpha(0.7f);
  gauge.skillSliderImg = ui::Picture(button, "skillSliderImg", HudArt("gauge"))
                             .Size(92)
                             .Tint(ui::kTeal)
                             .Fill(0, Image::Fill::kClockwise);
}

// It is made clear instead of hidden: the pool would take its digits for idle ones.
void AddMagazine(Screen& screen, Object& corner) {
  const ui::Widget plate = ui::Card(corner, "magazine", {124, 42}, "plate").At(-312, 40);
  ui::Picture(plate, "icon", HudArt("bullet")).Size(46).At(ui::kLeft, 18, 4).Turn(-14);
  screen.bulletNumTran = ui::Row(plate, "bulletNumTran", -5).At(8, 0);
  screen.wujing = ui::Picture(plate, "wujing", ui::Icon("infinity")).Size(48).At(8, 0).Hidden();
  screen.magazine = plate->Add<CanvasGroup>();
  screen.bulletSprite = Digits(ui::WhiteDigits());
  screen.bullteNum = DigitTemplate("bullteNum");
}

void AddRightThumb(Screen& screen) {
  const Ref<Screen> self = screen;
  Object& corner = ui::Group(screen.object(), "rightThumb").At(ui::kBottomRight, 0, 0);
  AddMagazine(screen, corner);
  AddSkill(screen, corner);
  screen.miaozun = Pad(corner, "miaozun", ui::Icon("target"), 72).At(-212, 156).OnClick([self] {
    self->OnClickChangeView();
  });
  screen.ChangeBullit = Pad(corner, "ChangeBullit", HudArt("reload"), 80).At(-208, 54).OnClick([self] {
    self->RefreshBullet();
  });

  screen.FightBtn = ui::Picture(corner, "FightBtn", ui::Art("round", ui::Paint::kRed))
                        .Size(138)
                        .At(-90, 88)
                        .OnDown([self] { self->SetAttack(); })
                        .OnUp([self] { self->OnClickButtonUp(); });
  ui::Picture(*screen.FightBtn, "icon", HudArt("fire")).Size(84).At(0, 2);
}

void AddLeftThumb(Screen& screen) {
  const Ref<Screen> self = screen;
  Object& corner = ui::Group(screen.object(), "leftThumb").At(ui::kBottomLeft, 0, 0);
  screen.quickTurn = ui::Group(corner, "quickTurn");
  Pad(*screen.quickTurn, "turnLeft", HudArt("turn"), 64).At(48, 46).OnClick([self] {
    self->QuickCameraRotate(true);
  });
  Pad(*screen.quickTurn, "turnRight", HudArt("turn"), 64).At(130, 46).Mirror().OnClick([self] {
    self->QuickCameraRotate(false);
  });
  screen.changeGunBtn = Pad(corner, "changeGunBtn", HudArt("swap"), 80).At(52, 134).Hidden();
}

void AddZoomSteps(Screen& screen) {
  Object& steps = ui::Column(*screen.juJiImage, "zoomSteps", 14).At(ui::kLeft, 140, -30);
  for (const int power : {8, 4, 2}) {
    const ui::Widget step = Pad(steps, fmt::format("zoom{}", power), {}, 66);
    step.OnClick([self = Ref(screen), power] { self->OnClickChangeViewS(power); });
    ui::Caption(step, "caption", fmt::format("{}x", power)).FontSize(30);
  }
}

void AddPauseButton(Screen& screen) {
  const ui::Widget button =
      Pad(screen.object(), "PauseBtn", ui::Icon("pause"), 60).At(ui::kTopRight, -42, -42);
  screen.PauseBtn = button.OnClick([self = Ref(screen)] { self->SetGamePause(); });
  screen.gamePauseImg = button->Child(0);
  screen.notGamePauseImg = ui::Picture(button, "notGamePauseImg", ui::Icon("play")).Size(36).Hidden();
}

void AddHints(Screen& screen) {
  const auto add = [&screen](TeachEnum kind, const char* text, Object& control) {
    screen.guideFigers.push_back(
        {kind, control.Parent(), control, control.LocalPosition(), Tuning()["hints"][text].Text()});
  };
  add(TeachEnum::滑动, "swipe", *screen.guidePanel->DragObj);
  add(TeachEnum::开火, "fire", *screen.FightBtn);
  add(TeachEnum::换子弹, "reload", *screen.ChangeBullit);
  add(TeachEnum::放技能, "skill", *screen.skillBtn);
}

}  // namespace

void AddControls(Screen& screen) {
  AddLeftThumb(screen);
  AddRightThumb(screen);
  AddZoomSteps(screen);
  AddPauseButton(screen);
  AddHints(screen);
}

}  // namespace content::hud_parts
