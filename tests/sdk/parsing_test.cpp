#include "sdk/parsing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace sdk {
namespace {

// The fastest of five parses, in seconds: a busy machine only ever makes a parse slower, so the
// fastest is the one least disturbed.
double SecondsToParse(const std::string& text) {
  double fastest = std::numeric_limits<double>::infinity();
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ParseJson(text).is_null());
    fastest =
        std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return fastest;
}

std::string Entries(int count, bool asMembers) {
  std::string text = asMembers ? "{" : "[";
  for (int entry = 0; entry < count; ++entry) {
    if (entry > 0) text += ",";
    const std::string key = fmt::format(R"("k{}":)", entry);
    text += asMembers ? key + R"({"a":[1]})" : "{" + key + "1}";
  }
  return text + (asMembers ? "}" : "]");
}

// Ten times the entries take about ten times as long; the square of it would be a hundred.
TEST(ParseJson, TakesTimeInStepWithTheEntries) {
  for (const bool asMembers : {false, true}) {
    const double ratio =
        SecondsToParse(Entries(100'000, asMembers)) / SecondsToParse(Entries(10'000, asMembers));
    EXPECT_LT(ratio, 30) << (asMembers ? "members of an object" : "items of a list");
  }
}

TEST(ParseJson, KeepsTheOrderOfMembersAndRefusesWhatIsNestedTooDeep) {
  EXPECT_EQ(ParseJson(R"({"b":1,"a":[2,{"c":"]\""}],"b":3})").dump(), R"({"b":3,"a":[2,{"c":"]\""}]})");
  EXPECT_TRUE(ParseJson(std::string(64, '[') + std::string(64, ']')).is_array());
  EXPECT_TRUE(ParseJson(std::string(65, '[') + std::string(65, ']')).is_null());
  EXPECT_TRUE(ParseJson(R"(["[[[[", 1])").is_array()) << "brackets in a text do not nest";
  for (const char* broken : {"[1,", "1 2", "{\"a\"}", ""}) EXPECT_TRUE(ParseJson(broken).is_null()) << broken;
}

}  // namespace
}  // namespace sdk
