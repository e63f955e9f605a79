// Readies the screens that may open next, in the frames drawn behind the loading panel, so that none of
// them takes a long frame when it first opens: their templates are read, their pictures, letters and
// models readied, and the sounds first heard there decoded. The window's steps wait for those frames, so the
// panel never lifts before they are done.
#pragma once

#include "engine/scene/object.h"

namespace content {

// Everything the menus open, for the title and every return from a battle. What is ready already is
// left as it is.
void ReadyMenuScreens();

// The in-battle screen with its pages, and the panels that end a battle.
void ReadyBattleScreens();

// In the boot scene: readies the menus behind the first loading panel, from the frame after its first.
void AddMenusAhead(engine::Object& scene);

}  // namespace content
