/*
 * Passes events on the route to the in-battle screen. One-time triggers share a single entry check
 * and differ only in Fire, while the tower tip counts down by itself once its object is active.
 */
#include "hud/route_triggers.h"

#include "battle/flow/player.h"
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "hud/game_panel.h"
#include "hud/story/talk_message.h"

namespace hud {

using namespace engine;

void OneTimeTrigger::OnTriggerEnter(Collider& other) {
  if (isOntrigger || !battle::IsPlayer(other)) return;
  // Set before Fire, so that another entry while the hint is being shown cannot fire it twice.
  isOntrigger = true;
  Fire();
  object().Destroy();
}

void GuideIten::Fire() { GamePanel::instance->ShowGuide(GuideType); }

void TalkItem::Fire() { GamePanel::instance->SetTalkPanelShow(*this); }

void TipOfelectricTower::OnUpdate() {
  if (Isstart) waitShowTip();
}

void TipOfelectricTower::waitShowTip() {
  waitTImes -= Time::Delta();
  if (waitTImes > 0) return;
  Isstart = false;
  // Restored so that the next countdown, if Isstart is raised again, has its full delay.
  waitTImes = kDelay;
  GamePanel::instance->talkPanel->Get<TalkMessage>()->SetelectricTips(str);
}

void OpenTipOfelectricTower::OnTriggerEnter(Collider& other) {
  if (!data::DataManager::GetElectricTeach() && battle::IsPlayer(other)) Go->SetActive(true);
}

}  // namespace hud
