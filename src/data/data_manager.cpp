/*
 * Brings up the player's state and carries out requests for videos, the tutorial and shop amounts.
 * `OnCreate` publishes the instance, loads the save, writes it back and then sets the values of
 * this run that depend on it. A video's outcome goes back through the two callbacks, and also
 * stays in `isLookSuccess` and `adResoutType` for screens that look later.
 */
#include "data/data_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/init_data.h"
#include "framework/panels/ui_manager.h"
#include "sdk/zarv_sdk.h"

namespace data {

using framework::EnumUIType;

namespace {

TutorialOverlay* OpenOverlay() {
  return framework::UIManager::mInstance().GetUI<TutorialOverlay>(EnumUIType::PanelTutorial);
}

}  // namespace

void DataManager::OnCreate() {
  Instance = this;
  object().KeepAcrossScenes();
  engine::Device::KeepScreenAwake(true);

  // Written back at once, so that every key exists from the first start on.
  SetLoadData();
  SetSaveData();
  GetUnclockLevelNum();
  GetPassLevelNum();
  // In each pair the read comes first; the other way round, the still empty field would overwrite
  // the stored stamp.
  GetLastHourTime(), SetLastHoruTime();
  GetLastTaskTime(), SetLastTaskTime();
  GetLastOnlineTime(), SetLastOnlineTime();
  GetLsaetInEndlessTime(), SetLaetInEndlessTime();
  GetLastWatchVideoTime(), SetLastWatchVideoTime();
  GetLastShowStorytime(), SetLastShowStorytime();

  // Has to follow the loading above, before which the field holds its default of 0.
  curSelectChapterI = saveUnclockChapterI;
  isGarbagePhone = framework::InitData::self->isGarbagePhone;
}

// An offer whose gun is not among the saved guns keeps the flag it had.
void DataManager::SetRecommendGun() {
  for (const SaveGunProperty& gun : _savePlayers.haveGuns) {
    for (ReconmendGuns& offer : reconmendGun) {
      if (offer.gunId == gun.gunId) offer.isHave = gun.isHave;
    }
  }
}

bool DataManager::OnVideoGiftPackgeClick(int pos, Action callback, Action failueAct) {
  if (engine::Device::IsEditor()) {
    // Both outcomes, so that both can be seen without a publisher.
    engine::Log::Info(std::to_string(pos));
    callback();
    isLookSuccess = false;
    if (failueAct) failueAct();
    return false;
  }
  using sdk::AdPlayResultCode, sdk::PushType;
  sdk::ZarvSDK::ShowAdAndVideo(
      pos, [=, self = engine::Ref(*this)](bool, PushType type, AdPlayResultCode code, int) {
        // The callbacks are captured by copy and outlive this call, but the component may not, so
        // the reference is tested before anything is written through it.
        if (!self) return;
        self->adResoutType = code;
        // Other kinds of result leave their code in `adResoutType` but run neither callback.
        if (type != PushType::AD && type != PushType::Video) return;
        if (code == AdPlayResultCode::成功) {
          callback();
          self->isLookSuccess = true;
        } else if (code > AdPlayResultCode::成功 && code <= AdPlayResultCode::未知) {
          self->isLookSuccess = false;
          if (failueAct) failueAct();
        }
      });
  // This is the flag as it stands when the call returns. A result that arrives later reaches the
  // caller only through the callbacks.
  return isLookSuccess;
}

void DataManager::OpenGuide(const TeachStep& teachStep) {
  framework::OpenUI(EnumUIType::PanelTutorial);
  // The panel is opened first so that the lookup can find its overlay; if there is none, the step
  // is dropped.
  if (TutorialOverlay* overlay = OpenOverlay()) overlay->SetStartTeach(teachStep);
}

void DataManager::ClossGuide() {
  if (TutorialOverlay* overlay = OpenOverlay()) overlay->SetEndTeach();
}

// The first matching entry counts. A result of 0 can mean a missing entry as well as one that
// grants nothing.
int DataManager::ReturnGetShopNum(ItemIdEnum type) const {
  const auto found = std::ranges::find(PayConfigItems, type, &PayConfig::itemType);
  return found == PayConfigItems.end() ? 0 : found->numGet;
}

}  // namespace data
