#include "engine/assets/yaml.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/corpus.h"

namespace engine {
namespace {

TEST(Yaml, AliasesAreCopiedOutUntilTheyWouldMakeTooManyNodes) {
  const Yaml level =
      Yaml::Parse("sides: &sides [left, right]\nfirst: *sides\nsecond: *sides\n", "small.yaml");
  EXPECT_EQ(level["second"].List<std::string>(), (std::vector<std::string>{"left", "right"}));
  // Four lists of four, nine times over: a few times the nodes allowed and no more, so that a parser
  // without the cap ends this test at once instead of spending minutes on the case after it.
  std::string fewTimesTooMany = "a0: &a0 [x, x, x, x]\n";
  for (int i = 1; i < 9; ++i)
    fewTimesTooMany += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}]\n", i, i - 1);
  ASSERT_THAT([&] { Yaml::Parse(fewTimesTooMany, "few.yaml"); }, testing::Throws<Error>());
  // Nine lists of nine, ten times over: a few hundred bytes that stand for billions of nodes.
  EXPECT_THAT(
      [] { Yaml::Parse(ReadCorpus("level", "nested_aliases.yaml"), "aliases.yaml"); },
      testing::ThrowsMessage<Error>(AllOf(testing::StartsWith("aliases.yaml:"),
                                          testing::HasSubstr("its aliases make more than 100000 nodes"))));
}

// A file that is merely big is told so, and not blamed on aliases that it does not have.
TEST(Yaml, AFileOfTooManyPlainNodesIsRefusedForWhatItHolds) {
  EXPECT_THAT([] { Yaml::Parse(ReadCorpus("level", "100000_plain_keys.yaml"), "keys.yaml"); },
              testing::ThrowsMessage<Error>(AllOf(testing::HasSubstr("it has more than 100000 nodes"),
                                                  testing::Not(testing::HasSubstr("alias")))));
}

}  // namespace
}  // namespace engine
