// The real game with the player standing in an empty world, his eye at the origin and looking along +z.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "battle/camera/camera_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "battle/guns/player_gun.h"
#include "data/data_manager.h"
#include "enemies/enemy.h"
#include "framework/panels/ui_manager.h"
#include "playtest/session.h"
#include "support/solids.h"

// An enemy that stands still and notes what hits it.
class Dummy : public enemies::Enemy {
 public:
  std::vector<battle::AttackParam> hits;
  // Lets a test take an enemy out of the level's list in the middle of an attack, while the code
  // that deals the hit may still be going through that list.
  bool leavesWhenHit = false;

  void ReceiveAttack(battle::AttackParam& ap) override {
    hits.push_back(ap);
    if (leavesWhenHit) std::erase(battle::LevelManager::instance->LevelEnemys, engine::Ref<Enemy>(this));
  }

 private:
  // The head is the ball's own object, so aiming at the head means aiming at the ball's centre.
  void OnCreate() override { headPoint = object(); }
};

class ShootingRange : public testing::Test {
 protected:
  enum Guns { kPistol = 0, kShotgun = 4, kUzi = 7, kRifle = 14, kArcGun = 16, kLauncher = 17 };

  // The session is a member, so its world is running before this body starts. The player state is
  // set before InitData, and the player is sunk by normalChapterHigh to bring the eye down to the
  // origin.
  ShootingRange() {
    data::PlayerState().isNeedGuide = false;
    data::PlayerState().curSelectChapterI = 2;
    battle::LevelManager::instance->InitData();
    framework::UIManager::mInstance().CloseUIAll();  // the title and the first day's gift over it
    engine::Template::Load("Battle/CameraRig").Instantiate();
    framework::OpenUI(framework::EnumUIType::GamePanel);
    engine::Template::Load("Battle/Player").Instantiate(nullptr, [](engine::Object& player) {
      player.SetLocalPosition(-engine::kUp * player.Get<battle::Player>()->normalChapterHigh);
    });
    session.Wait(0.1f);
  }

  static battle::CameraManager& Rig() { return *battle::CameraManager::instance; }
  static battle::PlayerGun& Gun() { return battle::GunController(); }
  // Follows the gun in hand, so a row fetched before Draw may belong to the earlier gun. It is the
  // live data, not a copy.
  static data::Gun_Data& Row() { return Gun().curGunProperty->gunData; }

  // ASSERT_TRUE leaves just this helper when ten seconds pass without the gun falling idle; the
  // calling test goes on with the failure recorded.
  void WaitUntilIdle() {
    ASSERT_TRUE(session.WaitFor([] { return Gun().curGunStateType == battle::GunState::Idle; }, 10));
    session.Step();
  }

  void Draw(int id) {
    Gun().StartSwitch(id, true, true);
    WaitUntilIdle();
  }

  void Shoot() {
    Rig().SetFireBullet();
    session.Wait(0.05f);
  }

  // A ball one metre across.
  Dummy& AddDummy(engine::Vec3 position, const char* tag = "") {
    engine::Object& object = AddSolid<engine::SphereCollider>("dummy", position, "Enemy").object();
    // The counter gives every dummy its own number, so that several in one test can be told apart
    // by name.
    object.name += std::to_string(++dummies);
    object.tag = tag;
    auto& dummy = object.Add<Dummy>();
    battle::LevelManager::instance->LevelEnemys.emplace_back(dummy);
    return dummy;
  }

  playtest::Session session;
  int dummies = 0;
};
