#include "engine/assets/yaml.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/corpus.h"

namespace engine {
namespace {

TEST(Yaml, AliasesAreCopiedOutUntilTheyWouldMakeTooManyNodes) {
  const Yaml level =
      Yaml::Parse("sides: &sides [left, right]\nfirst: *sides\nsecond: *sides\n", "small.yaml");
  EXPECT_EQ(level["second"].List<std::string>(), (std::vector<std::string>{"left", "right"}));
  // Nine lists of nine, ten times over: a few hundred bytes that stand for billions of nodes.
  EXPECT_THAT(
      [] { Yaml::Parse(ReadCorpus("level", "nested_aliases.yaml"), "aliases.yaml"); },
      testing::ThrowsMessage<Error>(AllOf(testing::StartsWith("aliases.yaml:"),
                                          testing::HasSubstr("its aliases make more than 100000 nodes"))));
}

}  // namespace
}  // namespace engine
