/*
 * Follows a released dog through its three ends: it blows up among enemies, is shot while running,
 * or leaves when nobody is there to hunt. ReleaseDog starts each one 3 m along the route, and the
 * dog then acts by itself while the session steps. An inactive object is the common sign that it
 * is finished.
 */
#include "enemies/good_dog.h"

#include "battle/camera/camera_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/guns/player_gun.h"
#include "battle/guns/strikes.h"
#include "data/const_data.h"
#include "engine/physics/physics.h"
#include "special_enemy_test.h"

namespace enemies {
namespace {

using namespace battle;
using namespace engine;

class Dogs : public SpecialEnemyTest {
 protected:
  static Ref<GoodDog> ReleaseDog(float stayTm) {
    auto& dog = *GameManager::instance->dogObj.Instantiate(Point(3).Position()).Get<GoodDog>();
    dog.SetInit(1, 5, stayTm, 4);
    return dog;
  }
};

TEST_F(Dogs, TheBlastReachesEveryEnemyNearTheTarget) {
  std::vector<Ref<Enemy>> pack;
  for (const float right : {-1.f, 0.f, 1.f}) {
    pack.push_back(Spawn("thin_walker", {.CreatPos = Point(10, right)}));
    // An enemy that leaves the level's list during the blast shifts those behind it. Three in a
    // row show that none is passed over.
    pack.back()->isLegBroken = true;  // such a one leaves the list as it is hit
  }
  const auto bystander = Spawn("thin_walker", {.CreatPos = Point(20)});
  bystander->isAttackPlay = false;
  const auto dog = ReleaseDog(5);
  EXPECT_TRUE(session.WaitFor([&] { return !dog->object().IsActive(); }, 8));
  for (const auto& enemy : pack) EXPECT_TRUE(IsRemoved(enemy, 0.1f));
  EXPECT_EQ(bystander->curHp, bystander->HP);
}

TEST_F(Dogs, AShotKillsOneWhileItRuns) {
  Spawn("thin_walker", {.CreatPos = Point(25)});
  const auto dog = ReleaseDog(5);
  ASSERT_TRUE(session.WaitFor([&] { return dog->curDogState == GoodDog::DogState::Run; }, 3));
  session.Wait(0.3f);

  const Vec3 eye = CameraManager::instance->object().Position();
  const Vec3 chest = dog->Position() + kUp * 0.45f;
  // The ray starts at the camera and ignores the player and trigger volumes, which could otherwise
  // stop it before the dog.
  const auto shot = RayCast(eye, Normalized(chest - eye), 100,
                            ~(data::ConstData::PlayerLayerMask | data::ConstData::TriggerLayerMask));
  ASSERT_TRUE(shot);
  // Makes sure that the shot below really lands on this dog and not on something in between.
  ASSERT_EQ(shot->collider->object().GetInParents<GoodDog>(), dog.Get());
  SetAttackToObj(*GunController().curGunProperty, *shot);
  EXPECT_EQ(dog->curDogState, GoodDog::DogState::Dead);
  EXPECT_TRUE(session.WaitFor([&] { return !dog->object().IsActive(); }, 2));
}

TEST_F(Dogs, OneWithNobodyToHuntLeaves) {
  const auto dog = ReleaseDog(2);
  // Its stay of 2 s is over by now, but leaving takes time: it is still there at 2.8 s and gone by
  // 3.3 s.
  session.Wait(2.8f);
  EXPECT_TRUE(dog->object().IsActive());
  session.Wait(0.5f);
  EXPECT_FALSE(dog->object().IsActive());
}

}  // namespace
}  // namespace enemies
