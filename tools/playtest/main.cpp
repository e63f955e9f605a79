// Plays the real game from a script, off screen and as fast as the processor allows.
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace {

std::string CommandList() {
  std::string list = "Commands, one a line:";
  for (const playtest::Command& command : playtest::Commands()) list += std::string("\n  ") + command.usage;
  return list;
}

void Play(const app::GameSettings& settings, const std::string& scriptFile, const std::string& recordFile) {
  std::ifstream file(scriptFile);
  // An empty name means standard input. The stream has failed to open then too, so the name has to
  // be tested as well.
  if (!scriptFile.empty() && !file) throw playtest::Failure("cannot read " + scriptFile);
  // Built after the check, so an unreadable script fails before a session starts.
  playtest::Session session(settings, recordFile);
  playtest::RunScript(session, scriptFile.empty() ? std::cin : file, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays Hollow Fair from a script, off screen, on a virtual clock.", "playtest");
  app::GameSettings settings;
  std::string scriptFile, recordFile;
  app::AddGameOptions(program, settings);
  // The parser keeps references to these variables and fills them while it parses, so they must
  // outlive it.
  program.add_option("--seed", settings.world.seed, "The seed of all randomness (1)")->option_text("N");
  program.add_option("--record", recordFile, "Write what a player would hear to this WAV file")
      ->option_text("WAV");
  program.add_option("SCRIPT", scriptFile, "The script; by default standard input")->check(CLI::ExistingFile);
  program.footer(CommandList());
  // The lambda captures by reference because the options get their values during parsing; copies
  // taken here would still hold the defaults.
  return app::ParseAndRun(program, argc, argv, [&] { Play(settings, scriptFile, recordFile); });
}
