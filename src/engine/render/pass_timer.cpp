/*
 * Measures how long drawing passes take, from a TimedPass's construction to its destruction,
 * waiting for the GPU at both ends.
 */
#include "engine/render/pass_timer.h"

#include <string>

#include "engine/core/service.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

struct PassClock {
  bool isOn = false;
  int depth = 0;  // of the passes being drawn now
};

}  // namespace

void TimePasses(bool on) { Service<PassClock>().isOn = on; }

TimedPass::TimedPass(std::string_view name) : name_(name) {
  PassClock& clock = Service<PassClock>();
  if (!clock.isOn) return;
  isCounted_ = true;
  // An inner pass only counts the depth; its time goes to the outermost one.
  if (clock.depth++ > 0) return;
  isTiming_ = true;
  gl::Finish();  // what came before is not this pass's
  start_ = std::chrono::steady_clock::now();
}

TimedPass::~TimedPass() {
  // Goes by what the constructor did, so switching timing within a pass leaves the depth balanced.
  if (isCounted_) --Service<PassClock>().depth;
  if (!isTiming_) return;
  gl::Finish();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start_;
  auto& passes = Service<gl::Statistics>().passMs;
  // A pass that runs repeatedly adds up under its name.
  const auto found = passes.find(name_);
  (found == passes.end() ? passes[std::string(name_)] : found->second) += spent.count();
}

}  // namespace engine
