// A player who presses anything, to shake out what no script thought of.
#pragma once

#include "playtest/session.h"

namespace playtest {

// Taps, holds, drags, back keys, waits, video answers and clock jumps. Leaving the game is ignored.
void RunMonkey(Session& session, int actions);

}  // namespace playtest
