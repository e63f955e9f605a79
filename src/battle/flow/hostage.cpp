/*
 * Brings out the hostage and tracks her health. The player's entry into the trigger creates her
 * and her health bar, and her enabling switches the level to hostage mode. Attacks drain her
 * health until the battle fails and the relive panel opens; SetRelive then restores her and
 * resumes the battle.
 */
#include "battle/flow/hostage.h"

#include "battle/battle_screen.h"
#include "battle/flow/game_manager.h"
#include "battle/flow/level_manager.h"
#include "battle/flow/player.h"
#include "engine/animation/state_machine.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"

namespace battle {

using namespace engine;

void Hostage::OnCreate() {
  Instance = this;
  curAnimator = object().GetInChildren<StateMachine>();
}

void Hostage::OnEnable() {
  curHp = HP;
  LevelManager::instance->SetCombatMode(CombatMode::人质模式);
}

void Hostage::ReceiveAttack(const AttackParam& ap) {
  // Hits after her death are ignored, so the scream and the panel come once.
  if (isDead || IsGameState(GameState::Win)) return;
  // Stopping at zero keeps the health bar's width from going negative.
  curHp = std::max(0.f, curHp - ap.damage);
  if (curHp > 0) return;
  isDead = true;
  framework::PlayEffect(&framework::SoundManager::hostageScreamClip);
  // As at the player's own death: no pause may open under the relive panel.
  if (BattleScreen::current) BattleScreen::current->isCanStop = false;
  GameManager::instance->gamestate = GameState::Failed;
  framework::OpenUI(framework::EnumUIType::RelivePanel);
}

void Hostage::SetRelive() {
  curHp = HP;
  isDead = false;
  GameManager::instance->gamestate = GameState::GameRun;
}

void HostageCreatCollider::OnTriggerEnter(Collider& other) {
  // Once a hostage has put the level in hostage mode, other such triggers do nothing either.
  if (isOntrigger || LevelManager::instance->curCombatMode != CombatMode::普通模式 || !IsPlayer(other))
    return;
  isOntrigger = true;
  Object& hostage = GameManager::instance->hostageObj.Instantiate(hostageCreatPoint->Position(),
                                                                  hostageCreatPoint->Rotation());
  BattleScreen::current->CreathHstageBlood(hostage);
  framework::PlayEffect(&framework::SoundManager::hostageHelpClip);
}

}  // namespace battle
