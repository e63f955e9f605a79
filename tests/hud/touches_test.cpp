// What one finger does on the in-battle screen: a press works its button and nothing else, and a drag that
// begins on the view turns the view and presses nothing that it passes.
#include <functional>

#include "battle/camera/camera_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/queries.h"
#include "hud/screen_fixture.h"
#include "hud/skill_slider.h"

namespace hud {
namespace {

using namespace battle;
using namespace engine;

constexpr int kLauncher = 17;
constexpr float kSlip = 6;     // pixels: a thumb that wobbles but stays on its button
constexpr float kSlide = 150;  // pixels: one that slides off it towards the middle

class Touches : public InBattle {
 protected:
  void SetUp() override {
    data::PlayerState()._savePlayers.selectGunIs2 = kLauncher;
    Enter(kPlainLevel);
    Screen().crossStarMoveSpeed = 8;  // a degree for every 7.5 pixels
  }

  static Vec3 Forward() { return CameraManager::instance->object().Forward(); }

  static Vec2 MiddleOf(const char* name) {
    const Ref<Object> control = Object::FindInScene(name);
    return control ? ScreenBox(*control).Center() : Vec2(-1);
  }

  // Degrees that the view turned meanwhile.
  float Turned(const std::function<void()>& gesture) {
    const Vec3 before = Forward();
    gesture();
    session.Wait(0.2f);
    return Angle(before, Forward());
  }
};

TEST_F(Touches, APressOnAButtonWorksItAndTurnsNoView) {
  const auto reloads = [] {
    return GunController().curGunStateType == GunState::RefreshBullet ||
           GunController().curBulletNum == HeldGun()->gunData.bulletMaxNum;
  };
  // A used skill empties the gauge, which each case fills first.
  const auto usesSkill = [] { return !SkillSlider::instance->IsFull(); };
  const auto changesGun = [gun = 0]() mutable {
    return std::exchange(gun, GunController().curGunI) != GunController().curGunI;
  };
  const struct {
    const char* button;
    std::function<bool()> acted;  // since it was last asked
    std::function<void()> undo;
  } cases[] = {
      {"miaozun", [] { return CameraManager::instance->isViewNear; }, [] { Screen().OnClickChangeView(); }},
      {"changeGunBtn", changesGun, [] {}},
      {"ChangeBullit", reloads, [] {}},
      {"PauseBtn", [] { return Screen().pausePanel->IsActive(); }, [] { Screen().SetGameNotPause(); }},
      {"skillBtn", usesSkill, [] {}},  // last, for the pistol's skill lends twin pistols for a while
  };
  for (const auto& c : cases) {
    WaitForIdleGun();
    GunController().SetBulletNum(false, -1);
    Screen().AddKillEnemyFury(SkillSlider::instance->totalFuryPath);
    c.acted();
    const Vec2 from = MiddleOf(c.button);
    const Vec2 inwards = glm::normalize(Screen::Size() / 2.f - from);
    EXPECT_NEAR(Turned([&] { session.Drag(from, from + inwards * kSlide); }), 0, 0.01f) << c.button;
    WaitForIdleGun();
    EXPECT_FALSE(c.acted()) << c.button << " let go off the button";

    EXPECT_NEAR(Turned([&] { session.Drag(from, from + inwards * kSlip); }), 0, 0.01f) << c.button;
    WaitForIdleGun();
    EXPECT_TRUE(c.acted()) << c.button << " let go on the button";
    c.undo();
    session.Wait(0.5f);
  }

  for (const char* button : {"turnLeft", "turnRight"}) {
    const Vec2 from = MiddleOf(button);
    EXPECT_NEAR(Turned([&] { session.Drag(from, from + Vec2(kSlide, 0)); }), 0, 0.01f) << button;
  }
}

TEST_F(Touches, ADragFromTheViewTurnsItAndPressesNothingOnTheWay) {
  WaitForIdleGun();
  GunController().SetBulletNum(false, -1);
  const Vec2 reload = MiddleOf("ChangeBullit"), scope = MiddleOf("miaozun");
  const Vec2 from = Vec2(Screen::Size().x / 2, scope.y);
  EXPECT_GT(Turned([&] {
              Input::FeedFingerDown(1, from);
              for (const Vec2 point : {scope, reload}) {
                session.Step();
                Input::FeedFingerMove(1, point);
                session.Wait(0.2f);
              }
              Input::FeedFingerUp(1, reload);
            }),
            5);
  EXPECT_FALSE(CameraManager::instance->isViewNear);
  EXPECT_EQ(GunController().curGunStateType, GunState::Idle);
  EXPECT_LT(GunController().curBulletNum, HeldGun()->gunData.bulletMaxNum);
}

TEST_F(Touches, AFingerOnAButtonLeavesTheOtherToAim) {
  const Vec2 reload = MiddleOf("ChangeBullit"), middle = Screen::Size() / 2.f;
  const float alone = Turned([&] { session.Drag(middle, middle + Vec2(60, 0)); });
  const float beside = Turned([&] {
    Input::FeedFingerDown(1, reload);
    session.Step();
    Input::FeedFingerMove(1, reload - Vec2(kSlide, 0));
    session.Drag(middle, middle - Vec2(60, 0));
    Input::FeedFingerUp(1, reload - Vec2(kSlide, 0));
  });
  EXPECT_NEAR(beside, alone, 0.1f);
}

}  // namespace
}  // namespace hud
