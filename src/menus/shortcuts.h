// The ways from one menu to another that several screens offer.
#pragma once

#include "framework/panels/ui_type.h"

namespace menus {

// Tells the publisher that the player went from one panel to another.
void LogPage(framework::EnumUIType from, framework::EnumUIType to, const char* mark = "next");

// With the button's sound. The sign-in page opens over the screen; the others replace the level choice.
void OpenShortcut(framework::EnumUIType panel);

// With the back sound, closes and forgets the last panel of the history and opens the title.
void BackToTitle();

// Restarts the wait for the next online gift, and counts this one for the daily tasks.
void CountOnlineReward();

}  // namespace menus
