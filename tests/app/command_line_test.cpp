/*
 * Checks the program's exit codes and messages for good and faulty arguments. Most cases start the
 * built game through a shell: the fixture's runner sends both output streams to a file in a
 * scratch folder and reads it back, so an expectation on the text concerns the latest run. The
 * last test needs no process and hands its own start and report functions to the parser.
 */
#include "app/command_line.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/world.h"
#include "support/scratch_folder.h"

namespace {

using testing::HasSubstr;

class CommandLineTest : public testing::Test {
 protected:
  // Runs the game's program with no display or sound device, and keeps what it says.
  int Run(const std::string& arguments) {
    // With the display variables removed and the driver fixed to x11, a run that gets past its
    // arguments cannot open a window. The scratch folder serves as the data home as well as the
    // place of the output file.
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none XDG_DATA_HOME='{0}' "
        "'{1}' {2} >'{0}/said' 2>&1",
        folder.Path().string(), GAME_PROGRAM, arguments);
    const int status = std::system(command.c_str());
    std::ifstream file(folder.Path() / "said");
    said.assign(std::istreambuf_iterator<char>(file), {});
    // A crash comes back as -1 or as the shell's 128 plus the signal, and matches neither 0 nor
    // the accepted 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const ScratchFolder folder;
  std::string said;
};

TEST_F(CommandLineTest, HelpAndVersionSucceed) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(said, HasSubstr("--fullscreen"));
  EXPECT_EQ(Run("--version"), 0);
  EXPECT_THAT(said, HasSubstr("Hollow Fair 1."));
}

TEST_F(CommandLineTest, EachFaultIsOneLineThatNamesIt) {
  const std::string taken = folder.Path() / "taken.db";
  // Stays alive through the loop, so the file is taken when the child process asks for it.
  const engine::World otherGame({.save = taken});
  // The last case has no arguments: it gets through the parsing and fails at the display.
  const std::pair<std::string, std::string> cases[] = {
      {"--colour", "--colour"},
      {"--size 12", "12 is not WxH"},
      {"--size 800x0", "800x0 is not WxH"},
      {"--scene Nowhere", "Nowhere"},
      {"--assets /nowhere", "/nowhere"},
      {"--save " + taken, "taken.db"},
      {"", "no display"},
  };
  for (const auto& [arguments, named] : cases) {
    EXPECT_THAT(Run(arguments), testing::AnyOf(1, 2)) << arguments;
    EXPECT_THAT(said, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
  // Shows that the runs kept their data below the scratch folder.
  EXPECT_TRUE(exists(folder.Path() / "hollowfair"));
}

TEST(ParseAndRun, WhatStopsTheGameIsAlsoToldAndUsageIsNot) {
  std::vector<std::string> told;
  const auto tell = [&told](const std::string& text) { told.push_back(text); };
  const auto fail = [] { throw std::runtime_error("the save is in use"); };
  struct {
    std::vector<const char*> arguments;
    int status;
    std::vector<std::string> told;
  } cases[] = {{{"game"}, 1, {"the save is in use"}}, {{"game", "--size", "12"}, 2, {}}};
  // A plain start runs fail, whose message is told, and returns 1. The malformed size returns 2
  // and leaves the list empty, which also proves that fail was not run.
  for (auto& [arguments, status, expected] : cases) {
    told.clear();
    CLI::App program;
    app::GameSettings settings;
    app::AddGameOptions(program, settings);
    EXPECT_EQ(app::ParseAndRun(program, static_cast<int>(arguments.size()),
                               const_cast<char**>(arguments.data()), fail, tell),
              status);
    EXPECT_EQ(told, expected);
  }
}

}  // namespace
