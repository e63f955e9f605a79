// Plays a script as the scripted player does, but draws and finishes every step as the game's own window
// would, and prints for each line the frames it took: their median, the longest and how far into the line
// that one came. A first open that does its work inside a frame shows as a long frame on its line.
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "sdk/parsing.h"

namespace {

using Watch = std::chrono::steady_clock;

// Every frame's length in ms, from one finished frame to the next, so that what a command does between
// steps (opening a panel directly, say) counts against the frame that follows it.
class FrameLog {
 public:
  explicit FrameLog(playtest::Session& session) : session(session) {}

  void Frame() {
    const Watch::time_point drawn = Watch::now();
    session.Draw();
    const Watch::time_point now = Watch::now();
    const double cpu = ThreadCpuMs();
    lengths.push_back(Ms(now - last));
    drawing.push_back(Ms(now - drawn));
    working.push_back(cpu - lastCpu);
    last = now;
    lastCpu = cpu;
  }

  playtest::Json Summary(const std::string& line) {
    playtest::Json summary = {{"line", line}, {"frames", lengths.size()}};
    if (!lengths.empty()) {
      const auto longest = std::ranges::max_element(lengths);
      std::vector<double> sorted = lengths;
      std::ranges::sort(sorted);
      summary["median_ms"] = Rounded(sorted[sorted.size() / 2]);
      summary["longest_ms"] = Rounded(*longest);
      summary["longest_at"] = longest - lengths.begin();
      summary["its_drawing_ms"] = Rounded(drawing[longest - lengths.begin()]);
      const auto busiest = std::ranges::max_element(working);
      summary["busiest_cpu_ms"] = Rounded(*busiest);
      summary["busiest_at"] = busiest - working.begin();
    }
    lengths.clear();
    drawing.clear();
    working.clear();
    return summary;
  }

 private:
  static double Rounded(double value) { return std::round(value * 10) / 10; }
  // The game's own thread, which a loaded machine slows less than it slows the frame as a whole.
  static double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  static double Ms(Watch::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
  }

  playtest::Session& session;
  Watch::time_point last = Watch::now();
  double lastCpu = ThreadCpuMs();
  std::vector<double> lengths;
  std::vector<double> drawing;  // the part of each frame that drawing took
  std::vector<double> working;  // the processor time of the game's thread in each frame
};

void Play(const app::GameSettings& settings, const std::string& scriptFile) {
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && !file) throw playtest::Failure("cannot read " + scriptFile);
  std::istream& script = scriptFile.empty() ? std::cin : file;
  playtest::Session session(settings);
  FrameLog frames(session);
  frames.Frame();  // opens the window and uploads what the title shows
  frames.Summary("");
  bool stepped = false;  // since the last frame
  const auto drawStep = [&frames, &stepped] {
    if (stepped) frames.Frame();
    stepped = false;
  };
  session.BeforeEachStep([&] {
    drawStep();
    stepped = true;
  });

  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    if (line.substr(0, line.find('#')).find_first_not_of(" \t") == std::string::npos) continue;
    std::istringstream one(line);
    try {
      playtest::RunScript(session, one, std::cout);
    } catch (const std::exception& failure) {
      throw playtest::Failure(fmt::format("line {}: {}", number, failure.what()));
    }
    drawStep();  // the frame that shows the line's last step
    std::cout << sdk::AsText(frames.Summary(line)) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays Hollow Fair from a script with every step drawn, and prints each line's frames.",
                   "hitches");
  app::GameSettings settings;
  std::string scriptFile;
  app::AddGameOptions(program, settings);
  program.add_option("--seed", settings.world.seed, "The seed of all randomness (1)")->option_text("N");
  program.add_option("SCRIPT", scriptFile, "The script; by default standard input")->check(CLI::ExistingFile);
  return app::ParseAndRun(program, argc, argv, [&] { Play(settings, scriptFile); });
}
