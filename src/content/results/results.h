// The templates of the panels that interrupt or end a battle.
#pragma once

#include "engine/scene/object.h"

namespace content {

// Children of the in-battle screen. Both start hidden.
engine::Object& AddPausePanel(engine::Object& screen);
engine::Object& AddWaveBreak(engine::Object& screen);

// The win, relive and lost panels.
void RegisterResults();

}  // namespace content
