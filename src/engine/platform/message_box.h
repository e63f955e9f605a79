// Tells someone at the desktop what went wrong when there is no window to show it in, for instance when the
// game stops before its window opens. Needs no window and no World.
#pragma once

#include <string>

namespace engine {

// Waits until the box is dismissed. Where no box can be shown, such as with no display, it does nothing.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
