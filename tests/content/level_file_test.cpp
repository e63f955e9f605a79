#include <gmock/gmock.h>

#include "content/levels/district.h"
#include "content/levels/level_route.h"
#include "content/levels/level_table.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "playtest/session.h"

namespace content {
namespace {

using namespace engine;

void EnterBare(const std::string& district) {
  Scene::Register("bare " + district, [district](Object& scene) { AddDistrict(scene, district); });
  Scene::LoadNow("bare " + district);
}

// Empty when the level is sound.
std::string Complaint(const std::function<Yaml()>& file, int index) {
  try {
    BuildLevel(file(), index).pathBase->DestroyNow();
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

class LevelsOf : public testing::TestWithParam<const char*> {};

TEST_P(LevelsOf, AreAllSound) {
  playtest::Session session;
  EnterBare(GetParam());
  const auto table = ReadLevelTable();
  for (int index = 0; index < kLevelCount; ++index) {
    if (table[index].chapterName != GetParam()) continue;
    EXPECT_EQ(Complaint([index] { return LevelFile(index); }, index), "");
  }
}

INSTANTIATE_TEST_SUITE_P(District, LevelsOf, testing::ValuesIn(kDistricts));

TEST(LevelFile, MistakesAreRefusedWithTheirLine) {
  playtest::Session session;
  EnterBare("old_town");
  const std::string head = "district: old_town\ndescription: x\nroute:\n  - at: south_gate\n";
  const struct {
    const char* secondPoint;
    const char* complaint;
  } cases[] = {
      {"{at: high_street, enemys: []}", "enemys"},
      {"{at: high_stret}", "no place \"high_stret\""},
      {"{at: ahead far}", "no direction followed by metres"},
      {"{at: market}", "runs into scenery"},
      {"{at: high_street, wait: clear}", "nothing releases this stop"},
      {"{at: high_street, shot: {from: up 5, look: square}}", "only levels 0 and 9"},
      {"{at: high_street, props: [{barel: ahead 5}]}", "a prop is"},
      {"{at: high_street, enemies: [{thin_waker: 1, at: ahead 9}]}", "neither a kind of enemy"},
      {"{at: high_street, enemies: [{nurse: 1, at: [150, 0]}]}", "off the navigation mesh"},
      {"{at: high_street, enemies: [{nurse: 1, at: right 12}]}", "nothing can walk"},
      {"{at: high_street, enemies: [{spitter: 1, at: market}]}", "cannot be seen from the stop"},
      {"{at: high_street, boss: {strongman: 1, at: square}, enemies: [{nurse: 1, at: square}]}", "`loop`"},
  };
  for (const auto& [secondPoint, complaint] : cases) {
    const auto file = [&, point = secondPoint] {
      return Yaml::Parse(head + "  - " + point + "\n", "bad.yaml");
    };
    EXPECT_THAT(Complaint(file, 3),
                testing::AllOf(testing::HasSubstr("bad.yaml:5"), testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace content
