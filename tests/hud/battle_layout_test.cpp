#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "enemies/enemy.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hud/screen_fixture.h"
#include "playtest/battle.h"
#include "support/screen_boxes.h"

namespace hud {
namespace {

using engine::Box2;
using engine::Object;

// The aspects of phones, from the old 4:3 ones to the tall ones held sideways.
class BattleLayout : public InBattle, public testing::WithParamInterface<engine::Vec2> {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Enter(kPlainLevel, true);
  }
};

TEST_P(BattleLayout, TheHintCardLeavesTheHeadShotBadgeInView) {
  Screen().HeadKillEffect->SetActive(true);
  Screen().ShowGuide(data::TeachEnum::开火);
  const Box2 card = BoxOf("card");
  ASSERT_FALSE(card.IsEmpty());
  for (const char* part : {"headKilliMg", "caption"}) {
    EXPECT_TRUE(card.Overlap(BoxOf(part)).IsEmpty()) << part << " " << Describe(BoxOf(part));
  }
}

// Enemies' heads are seen from the middle of the screen up, so the right thumb's buttons stay below it, and
// each keeps its own place to be pressed.
TEST_P(BattleLayout, TheRightThumbsButtonsStayLowAndApart) {
  const char* buttons[] = {"FightBtn", "ChangeBullit", "miaozun", "skillBtn"};
  const float lowThird = engine::Screen::Size().y * 0.4f;
  for (const char* button : buttons) {
    const Box2 box = BoxOf(button);
    ASSERT_FALSE(box.IsEmpty()) << button;
    EXPECT_LE(box.max.y, lowThird) << button << " " << Describe(box);
    for (const char* other : buttons) {
      if (other == button) continue;
      EXPECT_TRUE(box.Overlap(BoxOf(other)).IsEmpty()) << button << " and " << other;
    }
  }
}

// The battle goes on under a line of dialogue, such as the one that asks him to use his skill.
TEST_P(BattleLayout, DialogueLeavesTheThumbsButtonsInView) {
  Screen().ShowChangeGunBtn(true);
  Object& card = *Screen().talkPanel;
  card.SetActive(true);
  const Box2 covered[] = {engine::ScreenBox(card), engine::ScreenBox(*card.FindDescendant("hero"))};
  const char* buttons[] = {"FightBtn", "ChangeBullit", "miaozun",   "skillBtn",
                           "magazine", "turnLeft",     "turnRight", "changeGunBtn"};
  for (const char* button : buttons) {
    const Box2 box = BoxOf(button);
    ASSERT_FALSE(box.IsEmpty()) << button;
    for (const Box2& part : covered)
      EXPECT_TRUE(part.Overlap(box).IsEmpty())
          << button << " " << Describe(box) << " under " << Describe(part);
  }
}

// A side arrow tells of an enemy off the screen, so it keeps off the faces of those on it: at the edge of
// the screen, and away while a face is under it.
class FightLayout : public BattleLayout {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    Enter(kPlainLevel);
  }
};

TEST_P(FightLayout, ASideArrowHidesNoFaceOnTheScreen) {
  playtest::KeepCrowd(session, 1);
  battle::LevelManager& levels = *battle::LevelManager::instance;
  ASSERT_TRUE(
      session.WaitFor([&] { return !levels.LevelEnemys.empty() && levels.LevelEnemys[0]->headPoint; }, 30));
  enemies::Enemy& enemy = *levels.LevelEnemys[0];
  const engine::Camera& camera = *battle::CameraManager::instance->mainCameraTf;
  for (const bool isLeft : {true, false}) {
    engine::Image& shown = *(isLeft ? Screen().leftEnemyTip : Screen().rightEnemyTip);
    Screen().CheckEnemyleftOrRight(true, true, 0, 0);
    const Box2 box = BoxOf(shown.object());
    EXPECT_LT(std::min(box.min.x, engine::Screen::Size().x - box.max.x), box.Size().x) << "at the edge";
    const engine::Vec3 under = camera.ScreenToWorld({box.Center(), 0.5f});
    enemy.object().SetPosition(enemy.object().Position() + under - enemy.headPoint->Position());
    Screen().CheckEnemyleftOrRight(true, true, 0, 0);
    EXPECT_FALSE(shown.object().IsActive()) << Describe(box);
    EXPECT_TRUE((Screen().leftEnemyTip->object().IsActive()) !=
                (Screen().rightEnemyTip->object().IsActive()));
  }
}

const auto kAspects = testing::Values(engine::Vec2(1280, 720), engine::Vec2(1024, 768),
                                      engine::Vec2(1440, 720), engine::Vec2(2400, 1080));
const auto kAspectName = [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); };
INSTANTIATE_TEST_SUITE_P(Aspects, BattleLayout, kAspects, kAspectName);
INSTANTIATE_TEST_SUITE_P(Aspects, FightLayout, kAspects, kAspectName);

}  // namespace
}  // namespace hud
