// Plays the numbered levels in turn as a new player would: through the menus, following the tutorial,
// spending only what he earns and watching no video.
#pragma once

#include <functional>

#include "playtest/battle.h"

namespace playtest {

inline constexpr int kLastLevel = 50;

// Reports every try. Throws `Failure` after five tries at one level, or in a menu that has no way on.
void PlayCampaign(Session& session, int lastLevel, const std::function<void(const FightResult&)>& report);

}  // namespace playtest
