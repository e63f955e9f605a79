/*
 * Drives the camera rig on the shooting range and measures where it points or how far it is
 * displaced. Drags go through the session as screen input, while quick turns, scope and shakes are
 * called on the rig directly. The results appear only after the session has stepped or waited, so
 * the tests advance it before they read an animated value. The last test follows the rig's
 * direction into the hints on the game panel.
 */
#include "battle/shooting_range.h"
#include "engine/platform/screen.h"
#include "hud/game_panel.h"
#include "support/world_test.h"

namespace battle {
namespace {

using namespace engine;

class View : public ShootingRange {
 protected:
  // Signed, so that a turn to the left reads as negative: an Euler angle of 350 gives -10.
  static float Yaw() { return DeltaAngle(0, Rig().object().EulerAngles().y); }

  // The start is a share of the screen's width at 0.6 of its height; the movement is in pixels, so
  // the expected angles depend on the distance and not on the start.
  void DragFrom(float share, Vec2 pixels) {
    const Vec2 start = Screen::Size() * Vec2(share, 0.6f);
    session.Drag(start, start + pixels);
  }
};

TEST_F(View, DragsTurnItFromTheLookAreaAndWithinItsRange) {
  BattleScreen::current->crossStarMoveSpeed = 8;
  DragFrom(0.85f, {-200, 0});
  EXPECT_NEAR(Yaw(), 0, 0.01f);
  // At this speed 60 pixels make 8 degrees. The drag before it started at 0.85 of the width,
  // outside the look area, and turned nothing.
  DragFrom(0.5f, {60, 0});
  EXPECT_NEAR(Yaw(), 8, 0.5f);

  Rig().cameraAngleRange = 20;
  // At the same rate 300 pixels would add 40 degrees to the 8 already there; the range of 20 stops
  // it.
  DragFrom(0.3f, {300, 0});
  EXPECT_NEAR(Yaw(), 19, 1.5f);

  // 40 lies outside the range of 20. The drag back by 8 ends at 32, still outside, so the view is
  // not snapped to the limit.
  Rig().object().SetEulerAngles({0, 40, 0});
  DragFrom(0.5f, {-60, 0});
  EXPECT_NEAR(Yaw(), 32, 0.5f) << "out of range, it can still come back";
}

TEST_F(View, AQuickTurnGoesToTheNextDirection) {
  const struct {
    float from;
    bool isLeft;
    // A turn goes to the next quarter and not by a fixed 90 degrees: left from 30 ends at 0, left
    // from -30 at -90. With a range of 50 the quarter at 90 is out of reach, and the turn ends at
    // 45.
    float range, to;
  } cases[] = {{0, false, 180, 90}, {30, true, 180, 0}, {-30, true, 180, -90}, {0, false, 50, 45}};
  for (const auto& c : cases) {
    Rig().object().SetEulerAngles({0, c.from, 0});
    Rig().cameraAngleRange = c.range;
    Rig().QuickChangeCamera(c.isLeft);
    session.Wait(0.5f);
    EXPECT_NEAR(Yaw(), c.to, 0.1f);
  }
}

TEST_F(View, ARifleLeavesItsScopeWithTheLastRound) {
  Draw(kRifle);
  Rig().SliderChangView(8);
  session.Wait(0.5f);
  EXPECT_EQ(Rig().mainCameraTf->fieldOfView, 7);
  // The second argument is a change and not a new count, so this leaves exactly one round.
  Gun().SetBulletNum(false, 1 - Gun().curBulletNum);
  Shoot();
  session.Wait(1);
  EXPECT_EQ(Rig().mainCameraTf->fieldOfView, 60);
}

TEST_F(View, TheAimAssistSwingsOnceAndThenRests) {
  Draw(kPistol);
  Row().checkAttackRadius = 1;
  Object& first = AddDummy({1, 0, 10}).object();
  session.Wait(0.3f);
  const float swung = Yaw();
  // One across at ten ahead is atan(1/10), about 5.7 degrees.
  EXPECT_NEAR(swung, 5.7f, 0.1f);

  first.SetActive(false);
  session.Step();
  // This one would need about 11.3 degrees; the unchanged angle shows that the assist does not
  // swing again for a new target.
  AddDummy({2, 0, 10});
  session.Wait(0.5f);
  EXPECT_NEAR(Yaw(), swung, 0.01f);
}

TEST_F(View, TheAimAssistLeavesTheDogAllyAlone) {
  Draw(kPistol);
  Row().checkAttackRadius = 1;
  // Stands where the dummy of the test before drew the aim to 5.7 degrees, so the role alone makes
  // the difference.
  AddDummy({1, 0, 10}).curRoleType = enemies::RoleType::GoodDog;
  session.Wait(0.3f);
  EXPECT_NEAR(Yaw(), 0, 0.01f);
}

TEST_F(View, AShakeDiesAwayAndStillWorksAfterADeathCutOneShort) {
  const auto shake = [] { Rig().CameraShake(CameraShakeType::HorizontalShark, 1, 0.5f, 0.3f, 0.1f); };
  Draw(kPistol);
  shake();
  // Short enough that the death view interrupts the shake in its course.
  session.Wait(0.05f);
  Rig().SetPlayerDeadCamera(true);
  session.Wait(0.5f);
  Rig().SetPlayerDeadCamera(false);

  shake();
  std::vector<float> turns;
  float last = 0, way = 1;
  for (int step = 0; step < 120; ++step) {
    session.Step();
    const float x = Rig().tremblingTf->LocalPosition().x;
    // The product is negative when the movement reverses, and the last position was then a peak.
    // Rising to 1 and falling again records 1; the next reversal records -1, and so on. Rounding
    // to hundredths lets the peaks be compared exactly.
    if ((x - last) * way < 0) {
      turns.push_back(std::round(last * 100) / 100);
      way = -way;
    }
    last = x;
  }
  EXPECT_EQ(turns, (std::vector<float>{1, -1, 0.5f, -0.5f}));
  EXPECT_FALSE(Rig().isShake());
  EXPECT_TRUE(Near(Rig().tremblingTf->LocalPosition(), kZero));
}

TEST_F(View, TheFallenViewStaysDownThroughTheKillingBlowsShakeAndLaterOnes) {
  Draw(kPistol);
  AddDummy({0, 0, 30}).isAttackPlay = true;  // one who may yet strike
  Player& hero = *Player::instance;
  AttackParam blow{.damage = hero.curHp + 1};
  hero.ReceiveAttack(blow);
  ASSERT_TRUE(hero.isDead);
  session.Wait(1.5f);
  Rig().CameraShake(CameraShakeType::VerticalShark, 1, 0.5f, 0.3f, 0.1f);  // a barrel that goes off
  session.Wait(1.5f);
  // The shakes must come to rest at the fallen height of -0.4 and not at zero.
  EXPECT_NEAR(Rig().tremblingTf->LocalPosition().y, -0.4f, 0.01f);
}

TEST_F(View, AHintNamesTheSideOfAFighterWhoIsInSightButOffTheScreen) {
  const struct {
    Vec3 at;
    bool isFighting = true, isBehindWall = false, left = false, right = false;
  } cases[] = {
      {.at = {6, 0, -6}, .right = true},
      {.at = {-8, 0, 0}, .left = true},
      {.at = {0, 0, 10}},
      {.at = {6, 0, -6}, .isFighting = false},
      {.at = {6, 0, -6}, .isBehindWall = true},
      {.at = {0, 0, -8}},  // straight behind: neither side
  };
  const hud::GamePanel& screen = *hud::GamePanel::instance;
  for (const auto& c : cases) {
    // Leaves no enemy of an earlier case to light a hint.
    LevelManager::instance->LevelEnemys.clear();
    Dummy& enemy = AddDummy(c.at);
    enemy.isAttackPlay = c.isFighting;
    // The wall stands halfway to the enemy, for {6, 0, -6} at {3, 0, -3}. It removes itself after
    // 0.1 seconds: long enough for the step below, and gone before the next case.
    if (c.isBehindWall) AddSolid<BoxCollider>("wall", c.at / 2.f).object().Destroy(0.1f);
    session.Step();
    EXPECT_EQ(screen.leftEnemyTip->object().IsActive(), c.left) << c.at.x << ", " << c.at.z;
    EXPECT_EQ(screen.rightEnemyTip->object().IsActive(), c.right) << c.at.x << ", " << c.at.z;
    enemy.object().Destroy();
    session.Wait(0.1f);
  }
}

}  // namespace
}  // namespace battle
