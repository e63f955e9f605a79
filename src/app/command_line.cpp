/*
 * Registers the shared options on a CLI11 program, parses them straight into a GameSettings, then
 * runs the caller's work and turns the outcome into an exit status. The option callbacks refer to
 * the caller's settings, so AddGameOptions comes before ParseAndRun and the settings must outlive
 * the parse.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <sstream>

namespace app {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, GameSettings& settings) {
  std::istringstream stream(text);
  char by = 0;
  stream >> settings.width >> by >> settings.height;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // The eof() test refuses anything after the height: 1280x720 passes, while 1280x720p leaves a
  // character unread and throws.
  if (!stream.fail() && stream.eof() && by == 'x' && fits(settings.width) && fits(settings.height)) return;
  throw CLI::ValidationError(
      "--size", fmt::format("{} is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
}

}  // namespace

void AddGameOptions(CLI::App& program, GameSettings& settings) {
  const auto readSize = [&settings](const std::string& text) { ReadSize(text, settings); };
  program.set_version_flag("--version", "Hollow Fair " HOLLOWFAIR_VERSION, "Print the version and exit");
  program.add_option("--save", settings.world.save, "The save file")->option_text("FILE");
  program.add_option_function<std::string>("--size", readSize, "The picture's size (1280x720)")
      ->option_text("WxH");
  program.add_flag("--editor", settings.editor, "Behave as in the editor instead of as on a phone");
  program.add_option("--scene", settings.scene, "Start with this scene, such as SdkTest")
      ->option_text("NAME");
  program.add_option("--assets", settings.world.assets, "The asset folder")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
}

int ParseAndRun(CLI::App& program, int argc, char** argv, const std::function<void()>& run,
                const std::function<void(const std::string&)>& tell) {
  // The order of the handlers matters: CLI::Success derives from CLI::ParseError, and that from
  // std::exception. With ParseError caught ahead of Success, --help would be reported as a usage
  // error with status 2.
  try {
    program.parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {  // --help or --version
    return program.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (try --help)\n", program.get_name(), error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
    if (tell) tell(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
