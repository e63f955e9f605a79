// Readies the screens that may open next, in the frames drawn behind the loading panel, so that none of
// them takes a long frame when it first opens: their templates are read, and their pictures and letters
// rasterised.
#pragma once

namespace content {

// Everything the menus open, for the title and every return from a battle.
void ReadyMenuScreens();

// The in-battle screen with its pages, and the panels that end a battle.
void ReadyBattleScreens();

}  // namespace content
