/*
 * Routes the rating page's buttons: back and praise hide the page's own object, while opinion only
 * asks the SDK for its dialog.
 */
#include "menus/pages/praise_page.h"

#include "data/data_manager.h"
#include "framework/panels/event_trigger_listener.h"
#include "sdk/zarv_sdk.h"

namespace menus {

void PraisePage::OnStart() { framework::BindButtons(*this, {backBtn, opinionBtn, praiseBtn}); }

void PraisePage::OnButtonClick(engine::Object& go) {
  if (backBtn == go) SetBack();
  if (opinionBtn == go) SetOpinion();
  if (praiseBtn == go) SetPraise();
}

void PraisePage::SetBack() {
  object().SetActive(false);
  sdk::ZarvSDK::SendPageLog(false, "Praise", "ChoiceLevelPanel", "next");
}

void PraisePage::SetOpinion() { sdk::ZarvSDK::showComplaintDialog(); }

// Saves the flag before handing over to the SDK, so it is kept even if the game ends there.
void PraisePage::SetPraise() {
  data::PlayerState().isShowPrase = true;
  data::PlayerState().SetSaveData();
  object().SetActive(false);
  sdk::ZarvSDK::jumpToGP();
}

}  // namespace menus
