/*
 * Handles a pick-up from its appearance to its reward. `OnEnable` settles whether shots count yet,
 * and `SetDead` pays out through `Give`, shows the burst and switches the object off. The reward
 * depends on `curType`, and `cntAdd` matters for gold and health alone.
 */
#include "battle/props/scene_item.h"

#include "battle/battle_screen.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/physics/rigid_body.h"
#include "framework/my_tool.h"
#include "framework/pools/resource_pool.h"
#include "framework/sound_manager.h"
#include "rewards/tasks/task_manager.h"

namespace battle {

using namespace engine;
using framework::SoundManager;

constexpr float kPigHeadSeconds = 13;
constexpr float kTossImpulse = 5;
constexpr float kTossSeconds = 1;  // so that the burst that broke the crate does not take it too

void SceneItem::OnEnable() {
  Tween::KillAll(object());
  // Decided from the type held at this moment; a later `SetInit` changes the type but not this
  // flag. A pig head is tossed upwards and ignores shots for its first second.
  isInvincible = curType == SceneItemType::PigHead;
  if (!isInvincible) return;
  object().Get<RigidBody>()->AddImpulse(kUp * kTossImpulse);
  framework::MyTool::SetCoroutine(
      *this, [this] { isInvincible = false; }, kTossSeconds);
}

void SceneItem::SetInit(SceneItemType type, int add) {
  curType = type;
  cntAdd = add;
}

void SceneItem::SetDead() {
  // An ignored shot costs nothing: the item stays and can still be taken later.
  if (isInvincible) return;
  Give();
  framework::ResourcePool::Instance().Spawn(deadEffectObj, object().Position());
  object().SetActive(false);
}

// Types without a branch here give nothing, though `SetDead` still bursts and hides the item.
void SceneItem::Give() const {
  if (curType == SceneItemType::Gold) {
    data::AddCapped(data::PlayerState().goldNum, cntAdd);
    // Gold is saved at once, so it does not depend on how the level ends.
    data::PlayerState().SetSaveData();
  } else if (curType == SceneItemType::PigHead) {
    LevelManager::instance->SetEnemyBecomePig(kPigHeadSeconds);
    BattleScreen::current->SetShootWoodenCreatThing(curType);
    rewards::CountTask(rewards::TaskAwrdType::ShotPigNum);
    SoundManager::self->SetEffectAC(SoundManager::self->pigHeadHitAudioClip);
  } else if (curType == SceneItemType::Hp) {
    Player::instance->AddHp(cntAdd);
    BattleScreen::current->SetShootWoodenCreatThing(curType);
    rewards::CountTask(rewards::TaskAwrdType::FullBloodPassNum);
  }
}

}  // namespace battle
