// Waiting for something that takes real time: a server, a Java thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/world.h"

[[nodiscard]] inline bool StepUntil(engine::World& world, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    world.Step();
  }
  return true;
}
