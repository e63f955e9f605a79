// Whether a control answers a press with the buttons' sound. The clicks are shorter than a tap's wait,
// so the press is made here and heard at once.
#pragma once

#include <string>

#include "engine/ui/queries.h"
#include "framework/sound_manager.h"
#include "playtest/finding.h"
#include "playtest/session.h"

[[nodiscard]] inline bool Clicks(playtest::Session& session, const std::string& name) {
  const engine::AudioSource& buttons = *framework::SoundManager::self->uiBtnAS;
  if (!session.WaitFor([&] { return !buttons.IsPlaying(); }, 3))
    throw playtest::Failure("the buttons never fell quiet");
  const engine::Ref<engine::Object> control = playtest::FindVisible(name);
  if (!control) throw playtest::Failure(name + " is not on the screen");
  const engine::Vec2 middle = engine::ScreenBox(*control).Center();
  session.Drag(middle, middle, 0);
  return buttons.IsPlaying();
}
