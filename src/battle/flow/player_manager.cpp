/*
 * Shows the path of the chapter in play, hides the others and creates the player at its start. The
 * crates of that chapter are kept for CreatWaveAwardBox, which needs InitPlayer to have run.
 */
#include "battle/flow/player_manager.h"

#include "battle/camera/camera_manager.h"
#include "battle/props/wooden_box.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "framework/panels/ui_manager.h"

namespace battle {

using namespace engine;
using framework::EnumUIType;

void PlayerManager::InitPlayer() {
  framework::CloseUI(EnumUIType::PanelLoading);
  framework::OpenUI(EnumUIType::GamePanel);

  // The camera's own pose is the fallback when no entry matches the chapter.
  Ref<Object> start = CameraManager::instance->object();
  for (const PlayerCreat& level : playerCreats) {
    const bool isInPlay = level.chapterI == data::PlayerState().curSelectChapterI;
    level.pathBase->SetActive(isInPlay);
    if (!isInPlay) continue;
    start = level.creatPoint;
    awardBoxCreatPoints = level.awardBoxCreatPoints;
  }
  playerPre.Instantiate(start->Position(), start->Rotation());
}

void PlayerManager::CreatWaveAwardBox() {
  // Hidden before the draw, because the same crate may be picked again and must end up shown.
  if (CurAwardBox) CurAwardBox->SetActive(false);
  if (curAwardObj) curAwardObj->SetActive(false);
  CurAwardBox = Random::Pick(awardBoxCreatPoints);
  CurAwardBox->Get<WoodenBox>()->isAwardBox = true;
  CurAwardBox->SetActive(true);
}

}  // namespace battle
