// Every input that once took a reader down is fed to it again, through the fuzzers' own entry points: it
// must be read or refused, never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/targets.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

struct Replay : testing::TestWithParam<Target> {};

}  // namespace

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

TEST_P(Replay, EachInputThatOnceFailedIsReadOrRefused) {
  const fs::path folder = fs::path(FUZZ_CORPUS) / GetParam().name;
  ASSERT_TRUE(fs::is_directory(folder) && !fs::is_empty(folder)) << folder;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NO_THROW(GetParam().read({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()}))
        << entry.path().filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Target, Replay, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
