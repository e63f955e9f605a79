// Keeps one failing callback from ending the game.
#pragma once

#include <exception>

#include "engine/core/error.h"

namespace engine {

class Object;

void ReportFailure(const Object& where, const std::exception& failure);

// Runs `callback`. What it throws is reported with the object's path and counted; only an `Error` passes.
template <typename Callback>
void Guarded(const Object& where, Callback&& callback) {
  try {
    callback();
  } catch (const Error&) {
    throw;
  } catch (const std::exception& failure) {
    ReportFailure(where, failure);
  }
}

}  // namespace engine
