/*
 * Chooses icon and wording for a price, and gives the side pages one shared back action with its
 * sound.
 */
#include "menus/views/side_view.h"

#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/sound_manager.h"

namespace menus {

void CostLabel::Show(int gold, int diamonds) const {
  // Gold wins when both are positive: (200, 5) shows 200, (0, 5) shows 5 with the diamond icon,
  // (-1, 0) "Full" and (0, 0) "Free".
  const bool isDiamonds = gold < 1 && diamonds >= 1;
  const int cost = isDiamonds ? diamonds : gold;
  payImg->sprite = paySp[isDiamonds ? 1 : 0];
  payNum->text = cost >= 1 ? std::to_string(cost) : IsFull(gold, diamonds) ? "Full" : "Free";
}

void SideView::SetBack() {
  framework::PlayUiSound(framework::UiSound::kBack);
  data::GoBack();
}

void TrueGunColumnPagePanel::OnStart() {
  framework::BindButtons(*this, {backBtn, firstColumnBtn, secondColumnBtn});
}

void TrueGunColumnPagePanel::OnButtonClick(engine::Object& go) {
  if (backBtn == go) SetBack();
}

}  // namespace menus
