/*
 * Connects entries to the screen: a button picks one when enabled, and a click either reports it
 * through OpenUrl or passes it to the detail view.
 */
#include "sdk/promotion/promotion_views.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "sdk/zarv_sdk.h"

namespace sdk {

void PromotionBtn::OnEnable() {
  data = PromotionManager::instance->GetPromontion(btnType, hasDetail);
  engine::Log::Info(fmt::format("内推按钮 pos:{} type:{} hasDetail:{} data:{}",  // promotion button
                                static_cast<int>(pos), static_cast<int>(btnType), hasDetail,
                                data ? data->ToString() : ""));
  if (!data) return object().SetActive(false);
  picture->sprite = data->PictureFor(btnType);
  // Enabling can happen again and again: GetOrAdd reuses the button, and the assignment replaces
  // the old handler instead of adding a second.
  object().GetOrAdd<engine::Button>().onClick = [self = engine::Ref(this)] { self->OnClick(); };
  ZarvSDK::SendGamePromotionLog(static_cast<int>(pos), data->gameData.id);
}

void PromotionBtn::OnClick() const {
  if (hasDetail) return PromotionDetailUI::OpenUI(pos, data);
  PromotionManager::OpenUrl(pos, &data->gameData);
}

void PromotionDetailUI::SetData(PromotionPos from, PromotionEntry entry) {
  // `entry` must not be null, as its picture is read here.
  pos = from;
  data = std::move(entry);
  img->sprite = data->imgTexture;
  view->SetActive(true);
}

}  // namespace sdk
