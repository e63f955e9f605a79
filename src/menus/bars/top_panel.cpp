/*
 * Copies gold, diamonds and the state of the daily gift to the bar on each update, and leads from
 * its buttons to the shop. The panel to close on the way is UItype, which OnStart looks up among
 * the open panels if it was not set.
 */
#include "menus/bars/top_panel.h"

#include "data/data_manager.h"
#include "data/hand_offs.h"
#include "framework/panels/event_trigger_listener.h"
#include "framework/panels/ui_manager.h"
#include "framework/sound_manager.h"

namespace menus {

using namespace framework;

namespace {

EnumUIType PanelAround(const engine::Object& object) {
  const UIManager& panels = UIManager::mInstance();
  for (const EnumUIType panel : panels.OpenPanels()) {
    if (object.IsWithin(*panels.GetUIObject(panel))) return panel;
  }
  return EnumUIType::None;
}

}  // namespace

void TopPanel::OnStart() {
  if (UItype == EnumUIType::None) UItype = PanelAround(object());
  BindButtons(*this, {goldBtn, DiamondBtn});
}

void TopPanel::OnUpdate() {
  const data::DataManager& state = data::PlayerState();
  gold->text = std::to_string(state.goldNum);
  diamond->text = std::to_string(state.diamondNum);
  redPoint->SetActive(!state.getDaliyFreeDiamond);
}

void TopPanel::SetGoldAndDiamendShop() const {
  // While isShopClick is off, both buttons do nothing, not even play the sound.
  if (!data::PlayerState().isShopClick) return;
  PlayUiSound(UiSound::kBuy);
  CloseUI(UItype);
  data::OpenAndRemember(EnumUIType::GoldAndDiamondShopPanel);
}

}  // namespace menus
