// What the game's program and the scripted player share: their options and their way of failing.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

#include "app/game.h"

namespace app {

// --save, --size, --editor, --scene, --assets and --version.
void AddGameOptions(CLI::App& program, GameSettings& settings);

// Reads the arguments, then calls `run`. Whatever goes wrong is one line on stderr; what stops `run` is
// also handed to `tell`, when given. Gives the exit status.
int ParseAndRun(CLI::App& program, int argc, char** argv, const std::function<void()>& run,
                const std::function<void(const std::string&)>& tell = {});

}  // namespace app
