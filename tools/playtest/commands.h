// The commands of a script.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "playtest/session.h"
#include "playtest/state.h"

namespace playtest {

// One line of a script, as its command sees it. An argument that cannot be read is a Failure.
struct Call {
  Session& session;
  std::vector<std::string> arguments;
  std::ostream& output;

  // `fallback` stands for an optional argument that was left out.
  float Number(size_t index, float fallback = 0) const;
  float Seconds(size_t index, float fallback = 0) const;  // not negative
  int Count(size_t index, int fallback = 0) const;        // whole and not negative

  void Print(const Json& line) const;
};

struct Command {
  const char* usage;  // the name, then a word for each argument, the optional ones in brackets
  void (*run)(const Call& call);
};

std::span<const Command> Commands();

}  // namespace playtest
