// Runs a script: one command a line, with # starting a comment. docs/playtest.md lists the commands.
#pragma once

#include <iosfwd>

#include "playtest/session.h"

namespace playtest {

// Writes the commands' JSON lines to `output`. Stops at the first that fails, with a Failure that names its
// line.
void RunScript(Session& session, std::istream& script, std::ostream& output);

}  // namespace playtest
