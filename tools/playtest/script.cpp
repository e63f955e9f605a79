/*
 * Reads a script line by line, looks up each command by its first word and runs it on the session.
 * A command's usage text gives its name, its number of arguments and the error message, so these
 * cannot disagree. A standard exception from a line ends the script and leaves as a Failure with
 * that line's number.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/platform/device.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

void RunLine(Session& session, const std::string& line, std::ostream& output) {
  const std::vector<std::string> words = Words(line.substr(0, line.find('#')));
  if (words.empty()) return;
  const auto command =
      std::ranges::find(Commands(), words[0], [](const Command& row) { return Words(row.usage)[0]; });
  if (command == Commands().end()) throw Failure("there is no command " + words[0]);

  // Both counts include the command's own name. A usage of "go place [seconds]" has 3 words, 1 of
  // them optional, so lines of 2 or 3 words pass.
  const std::vector<std::string> expected = Words(command->usage);
  const auto optional = std::ranges::count(expected, '[', [](const std::string& word) { return word[0]; });
  if (words.size() > expected.size() || words.size() + optional < expected.size()) {
    throw Failure(fmt::format("expected: {}", command->usage));
  }
  if (engine::Device::QuitRequested()) throw Failure("the game has quit");
  command->run({session, {words.begin() + 1, words.end()}, output});
}

}  // namespace

void RunScript(Session& session, std::istream& script, std::ostream& output) {
  std::string line;
  // Blank and comment lines are counted too, so the number is the one an editor shows.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(session, line, output);
    } catch (const std::exception& failure) {
      throw Failure(fmt::format("line {}: {}", number, failure.what()));
    }
  }
}

}  // namespace playtest
