/*
 * Panels hand their back action to `UIManager` when enabled and withdraw it when disabled;
 * `UIStart` runs the last in the list on a key press.
 */
#include "framework/panels/back_key.h"

#include "engine/platform/input.h"
#include "framework/panels/ui_manager.h"

namespace framework {

void UIStart::OnCreate() {
  instance = this;
  object().KeepAcrossScenes();
}

void UIStart::OnUpdate() {
  const auto& actions = UIManager::mInstance().PanelAction;
  if (IsOpen(EnumUIType::PanelLoading) || !engine::Input::KeyPressed(engine::Key::kBack) || actions.empty())
    return;
  const auto newest = actions.back().run;  // a copy: running it changes the list
  newest();
}

void BackKeyPanel::OnEnable() {
  UIManager::mInstance().AddBackAction(*this, [self = engine::Ref(*this)] { self->SetBack(); });
}

// After an early `LetGoOfBackKey` this asks for the removal a second time.
void BackKeyPanel::OnDisable() { LetGoOfBackKey(); }

void BackKeyPanel::LetGoOfBackKey() { UIManager::mInstance().RemoveBackAction(*this); }

}  // namespace framework
