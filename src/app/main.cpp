// The game's program: a window, and the game running in it in real time.
#include <cstdlib>
#include <optional>
#include <random>

#include "app/command_line.h"
#include "engine/core/error.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/message_box.h"
#include "engine/render/renderer.h"

namespace {

constexpr const char* kWebApiVariable = "HOLLOWFAIR_WEB_API";

std::filesystem::path UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".local/share";
  throw engine::Error("there is no home folder for the save: name a file with --save");
}

void Play(app::GameSettings settings, bool fullscreen) {
  if (settings.world.save.empty()) settings.world.save = UserDataFolder() / "hollowfair/save.db";
  settings.world.seed = std::random_device()();
  settings.usesDevice = true;
  if (const char* address = std::getenv(kWebApiVariable)) settings.webApi = address;

  // The window outlives the game's GPU resources, but opens only once the game has booted.
  std::optional<engine::Window> window;
  app::Game game(settings);
  window.emplace(engine::WindowSettings{"Hollow Fair", settings.width, settings.height, fullscreen});
  engine::RunMainLoop(game.World(), *window, [] { return engine::Renderer::DrawFrame().hasReadied; });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Hollow Fair, a rail shooter. The mouse is your finger; Escape is the back key.",
                   "hollowfair");
  app::GameSettings settings;
  bool fullscreen = false;
  app::AddGameOptions(program, settings);
  program.add_flag("--fullscreen", fullscreen, "Fill the display");
  program.footer(fmt::format(
      "Environment:\n  {:<28}The base address of the publisher's web API (none: nothing is posted)",
      kWebApiVariable));
  // Someone who started the game from the desktop sees no terminal.
  const auto tell = [](const std::string& text) { engine::ShowErrorBox("Hollow Fair", text); };
  return app::ParseAndRun(
      program, argc, argv, [&] { Play(settings, fullscreen); }, tell);
}
