// Plays a script as the scripted player does, but draws and finishes every step as the game's own window
// would, and prints for each line the frames it took: their median, the longest and how far into the line
// that one came, and how many were long. A first open that does its work inside a frame shows as a long
// frame on its line. The loading panel before the title is drawn too, and has a line of its own.
#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "content/content.h"
#include "playtest/finding.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "sdk/parsing.h"

namespace {

using Watch = std::chrono::steady_clock;

// Every frame's length in ms, from one finished frame to the next, so that what a command does between
// steps (opening a panel directly, say) counts against the frame that follows it. Frames that the loading
// panel covers are summed up apart: a player sees them only as its animation.
class FrameLog {
 public:
  FrameLog(playtest::Session& session, double longMs) : session(session), longMs(longMs) {}

  void Frame() {
    const bool isCovered = playtest::IsShowing("PanelLoading");
    const Watch::time_point drawn = Watch::now();
    session.Draw();
    const Watch::time_point now = Watch::now();
    const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID), allCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    (isCovered ? covered : frames)
        .push_back({Ms(now - last), Ms(now - drawn), cpu - lastCpu, allCpu - lastAllCpu});
    last = now;
    lastCpu = cpu;
    lastAllCpu = allCpu;
  }

  playtest::Json Summary(const std::string& line) {
    playtest::Json summary = {{"line", line}, {"frames", frames.size()}};
    if (!frames.empty()) {
      const auto longest = std::ranges::max_element(frames, {}, &Times::length);
      std::vector<double> sorted;
      for (const Times& frame : frames) sorted.push_back(frame.length);
      std::ranges::sort(sorted);
      summary["median_ms"] = Rounded(sorted[sorted.size() / 2]);
      summary["longest_ms"] = Rounded(longest->length);
      summary["longest_at"] = longest - frames.begin();
      summary["long_frames"] = std::ranges::count_if(sorted, [this](double ms) { return ms > longMs; });
      summary["its_drawing_ms"] = Rounded(longest->drawing);
      const auto busiest = std::ranges::max_element(frames, {}, &Times::working);
      summary["busiest_cpu_ms"] = Rounded(busiest->working);
      summary["busiest_at"] = busiest - frames.begin();
      std::vector<double> allCpu;
      for (const Times& frame : frames) allCpu.push_back(frame.allWorking);
      std::ranges::nth_element(allCpu, allCpu.begin() + allCpu.size() / 2);
      summary["median_all_cpu_ms"] = Rounded(allCpu[allCpu.size() / 2]);
      std::vector<double> ownCpu;
      for (const Times& frame : frames) ownCpu.push_back(frame.working);
      std::ranges::nth_element(ownCpu, ownCpu.begin() + ownCpu.size() / 2);
      summary["median_cpu_ms"] = Rounded(ownCpu[ownCpu.size() / 2]);
      // The frame that shows the line's last step: the first of the panel that a `fight` or `until` ends on.
      summary["last_ms"] = Rounded(frames.back().length);
      summary["last_cpu_ms"] = Rounded(frames.back().working);
    }
    summary["rss_mb"] = std::round(ResidentMegabytes());
    if (!covered.empty()) {
      summary["covered_frames"] = covered.size();
      summary["covered_longest_ms"] = Rounded(std::ranges::max(covered, {}, &Times::length).length);
    }
    frames.clear();
    covered.clear();
    return summary;
  }

 private:
  struct Times {
    double length;
    double drawing;     // the part of the frame that drawing took
    double working;     // the processor time of the game's thread in the frame
    double allWorking;  // and of all the process's threads, the drawing's helpers among them
  };

  static double Rounded(double value) { return std::round(value * 10) / 10; }
  // The game's own thread, which a loaded machine slows less than it slows the frame as a whole, or the
  // whole process.
  static double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  // All the memory that the process holds, OpenGL's textures among it on software OpenGL.
  static double ResidentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  }
  static double Ms(Watch::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
  }

  playtest::Session& session;
  double longMs;  // a frame longer than this counts as long
  Watch::time_point last = Watch::now();
  double lastCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
  double lastAllCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
  std::vector<Times> frames;   // in view
  std::vector<Times> covered;  // under the loading panel
};

void Play(app::GameSettings settings, const std::string& scriptFile, double longMs) {
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && !file) throw playtest::Failure("cannot read " + scriptFile);
  std::istream& script = scriptFile.empty() ? std::cin : file;
  // Started in the boot scene by name, the session leaves the loading panel for us to draw.
  const bool boots = settings.scene.empty();
  if (boots) settings.scene = content::kBootScene;
  playtest::Session session(settings);
  FrameLog frames(session, longMs);
  frames.Frame();  // opens the window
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
  if (boots) {
    session.Until("PanelMain");  // its first frame belongs to the script's first line
    std::cout << sdk::AsText(frames.Summary("(loading)")) << std::endl;
  }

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
  double longMs = 33;
  app::AddGameOptions(program, settings);
  program.add_option("--long", longMs, "Frames longer than this count as long (33)")->option_text("MS");
  program.add_option("--seed", settings.world.seed, "The seed of all randomness (1)")->option_text("N");
  program.add_option("SCRIPT", scriptFile, "The script; by default standard input")->check(CLI::ExistingFile);
  return app::ParseAndRun(program, argc, argv, [&] { Play(settings, scriptFile, longMs); });
}
