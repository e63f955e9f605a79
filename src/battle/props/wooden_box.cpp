/*
 * Breaks a crate and puts its contents in its place. `SetDead` releases the contents, shows the
 * burst and hides the crate; an award crate also shows that burst when it appears. Gold is
 * credited immediately, while health and the pig head come out as separate objects.
 */
#include "battle/props/wooden_box.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/player.h"
#include "battle/flow/player_manager.h"
#include "battle/props/scene_item.h"
#include "data/data_manager.h"
#include "enemies/effects/gold_drop.h"
#include "enemies/good_dog.h"
#include "engine/core/random.h"
#include "framework/pools/resource_pool.h"

namespace battle {

using namespace engine;

void WoodenBox::OnEnable() {
  if (isAwardBox) SpawnHere(destroyObj);
}

void WoodenBox::SetDead() {
  Object* released = Release();
  SpawnHere(destroyObj);
  // An empty award crate leaves `curAwardObj` as it was.
  if (isAwardBox && released) PlayerManager::Instance->curAwardObj = released;
  object().SetActive(false);
}

Object* WoodenBox::Release() {
  Object* released = nullptr;
  switch (curType) {
    case SceneItemType::Gold:
      released = &SpawnHere(goldAddObj);
      released->Get<enemies::GoldDrop>()->SetInit(goldCnt, object().Position());
      // The player is paid here, when the crate breaks; the coins that fly out are given the same
      // amount.
      data::AddCapped(data::PlayerState().goldNum, goldCnt);
      data::PlayerState().SetSaveData();
      break;
    case SceneItemType::Hp:
      released = &SpawnHere(hpAddObj);
      released->Get<SceneItem>()->SetInit(SceneItemType::Hp, hpAdd);
      break;
    case SceneItemType::PigHead:
      // Gets no `SetInit`, so its type must already be set in the template.
      released = &SpawnHere(pigHeadObj);
      released->LookAt(Player::instance->Position());
      break;
    case SceneItemType::Dog:
      released = ReleaseDogs();
      break;
    case SceneItemType::None:
      break;
  }
  return released;
}

// Returns the last dog made, or null when `dogCnt` is zero.
Object* WoodenBox::ReleaseDogs() {
  Object* dog = nullptr;
  for (int i = 0; i < dogCnt; ++i) {
    const float r = Random::Range(minDistance, maxDistance);
    // `r` limits each axis and not the distance: with `r` at 2, a dog may land on the crate itself
    // or up to about 2.8 metres away, at a corner.
    const Vec3 offset{Random::Range(-r, r), 0, Random::Range(-r, r)};
    // Made directly from the template, unlike the other contents, which come from the pool.
    dog = &GameManager::instance->dogObj.Instantiate(object().Position() + offset, object().Rotation());
    dog->Get<enemies::GoodDog>()->SetInit(hp, moveSpeed, stayTm, boomRadius);
  }
  BattleScreen::current->SetShootWoodenCreatThing(SceneItemType::Dog);
  return dog;
}

Object& WoodenBox::SpawnHere(const Template& thing) {
  return framework::ResourcePool::Instance().Spawn(thing, object().Position(), object().Rotation());
}

}  // namespace battle
