/*
 * Builds the game's own levels and a range of broken ones, and compares what the level builder
 * complains of. Each test opens a session, enters a scene that holds just a district, and hands
 * Complaint a function that yields the level's YAML. An empty answer means that the level was
 * built; otherwise the answer is the error's text, which for a broken level must name the file and
 * line as well as the mistake. The session has to come first, since scenes are loaded into its
 * world.
 */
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

// The district must be in place before a level is built, because places, scenery and walkable
// ground are checked against it. The name is captured by value, so the registered builder does not
// depend on the caller's string.
void EnterBare(const std::string& district) {
  Scene::Register("bare " + district, [district](Object& scene) { AddDistrict(scene, district); });
  Scene::LoadNow("bare " + district);
}

// Empty when the level is sound.
std::string Complaint(const std::function<Yaml()>& file, int index) {
  // The file comes as a function so that it is read inside the try: a mistake found while parsing
  // is reported in the same way as one found while building. Any exception other than Error passes
  // through and fails the test.
  try {
    // The route is taken down at once, so that the next level built in the same scene does not
    // find it there.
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
    // Levels set in another district are passed over, as their places do not exist in the scene
    // loaded here.
    if (table[index].chapterName != GetParam()) continue;
    // Comparing with an empty string, rather than asking for true, makes a failure print the
    // complaint itself.
    EXPECT_EQ(Complaint([index] { return LevelFile(index); }, index), "");
  }
}

// One run for each district, so each starts with a session and a scene of its own.
INSTANTIATE_TEST_SUITE_P(District, LevelsOf, testing::ValuesIn(kDistricts));

TEST(LevelFile, MistakesAreRefusedWithTheirLine) {
  playtest::Session session;
  EnterBare("old_town");
  const std::string head = "district: old_town\ndescription: x\nroute:\n  - at: south_gate\n";
  // Some cases keep to one limit in order to reach another. 60 nurses and 60 bad_dogs are each
  // within 100 but make 120 on one line. The long list has 33 points against 32. The last case has
  // ten entries of 100 and one of 1: every entry is allowed, but the sum is 1001 against 1000.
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
      // Counts, sizes and repeats beyond what a level can hold
      {"{at: high_street, enemies: [{nurse: 1000000000, at: square}]}", "a line holds from 0 to 100 enemies"},
      {"{at: high_street, enemies: [{nurse: 60, bad_dog: 60, at: square}]}", "a line holds from 0 to 100"},
      {"{at: high_street, enemies: [{nurse: -1, at: square}]}", "a line holds from 0 to 100 enemies"},
      {"{at: high_street, props: [{crate: ahead 5, holds: dog, amount: 1000000000}]}", "from 0 to 10 of it"},
      {"{at: high_street, props: [{crate: ahead 5, holds: gold, amount: -5}]}", "from 0 to 10000 of it"},
      {"{at: high_street, props: [{popups: square, size: [1e9, 2]}]}", "at most 100 m each way"},
      {"{at: high_street, enemies: [{nurse: 1e9, at: square}]}", "\"1e9\" is not a whole number"},
      {"{at: high_street, enemies: [{nurse: 1.5, at: square}]}", "\"1.5\" is not a whole number"},
      // Times that run backwards or hold the level up for good, and speeds that stand still or fly
      {"{at: high_street, wait: -1}", "a time is from 0 to 600 s"},
      {"{at: high_street, enemies: [{nurse: 2, at: square, every: 1e9}]}", "a time is from 0 to 600 s"},
      {"{at: high_street, enemies: [{nurse: 2, at: square, after: -2}]}", "a time is from 0 to 600 s"},
      {"{at: high_street, enemies: [{nurse: 2, at: square, enter: asleep, rest: -1}]}", "a time is from 0"},
      {"{at: high_street, speed: 1e30}", "a speed is above 0 and at most 50 m/s"},
      {"{at: high_street, speed: 0}", "a speed is above 0 and at most 50 m/s"},
      {"{at: high_street, enemies: [{strongman: 1, at: square, speed: -2}]}", "a speed is above 0"},
      {"{at: [1e9, 0]}", "more than 1000 m from the middle"},
      {"{at: high_street, enemies: [{nurse: 1, at: ahead 1e30}]}", "more than 1000 m from the middle"},
      {"{at: high_street, props: [{barrel: [[0, 0, 5000]]}]}", "more than 1000 m from the middle"},
      {"{at: high_street, enemies: [{nurse: 1, at: [square, square, square, square, square, square, square, "
       "square, square, square, square, square, square, square, square, square, square, square, square, "
       "square, "
       "square, square, square, square, square, square, square, square, square, square, square, square, "
       "square]}]}",
       "a list holds 32 points at most"},
      {"{at: high_street, enemies: [{nurse: 100, at: square}, {nurse: 100, at: square}, {nurse: 100, at: "
       "square}, "
       "{nurse: 100, at: square}, {nurse: 100, at: square}, {nurse: 100, at: square}, {nurse: 100, at: "
       "square}, "
       "{nurse: 100, at: square}, {nurse: 100, at: square}, {nurse: 100, at: square}, {nurse: 1, at: "
       "square}]}",
       "a level holds 1000 enemies at most"},
  };
  for (const auto& [secondPoint, complaint] : cases) {
    const auto file = [&, point = secondPoint] {
      return Yaml::Parse(head + "  - " + point + "\n", "bad.yaml");
    };
    // Both parts are looked for in one message. Level 3 is used because it is neither 0 nor 9, the
    // two levels that may have a shot, so the `shot` case is refused for that reason.
    EXPECT_THAT(Complaint(file, 3),
                testing::AllOf(testing::HasSubstr("bad.yaml:5"), testing::HasSubstr(complaint)));
  }
}

// A plane above the clouds or below the ground could neither see nor be won; a countdown that is over at
// once or lasts for ever could not be played; a reward below nothing would take from the player.
TEST(LevelFile, AHeadOutOfReachIsRefusedWithItsLine) {
  playtest::Session session;
  EnterBare("old_town");
  const struct {
    const char* head;
    const char* complaint;
  } cases[] = {{"kind: plane\nheight: 1e30", "a flight is above 0 and at most 100 m"},
               {"kind: plane\nheight: -50", "a flight is above 0 and at most 100 m"},
               {"kind: plane\nheight: 0", "a flight is above 0 and at most 100 m"},
               {"kind: gold_pig\ntime: 0", "a countdown is above 0 and at most 600 s"},
               {"kind: gold_pig\ntime: 1000000000", "a countdown is above 0 and at most 600 s"},
               {"difficulty: Easy\nreward: {gold: -1000000000}", "a reward pays from 0 to 100000"},
               {"difficulty: Easy\nreward: {experience: 2000000000}", "a reward pays from 0 to 100000"}};
  for (const auto& [head, complaint] : cases) {
    const auto file = [head] {
      return Yaml::Parse(
          fmt::format("district: old_town\ndescription: x\n{}\nroute:\n  - at: south_gate\n", head),
          "head.yaml");
    };
    EXPECT_THAT(Complaint(file, 8),
                testing::AllOf(testing::HasSubstr("head.yaml:4"), testing::HasSubstr(complaint)))
        << head;
  }
}

// A camera flight of no length has no way from its first place to its last.
TEST(LevelFile, AShotOfNoLengthIsRefusedWithItsLine) {
  playtest::Session session;
  EnterBare("old_town");
  for (const char* seconds : {"0", "-4", "1e9"}) {
    const auto file = [seconds] {
      return Yaml::Parse(fmt::format("district: old_town\ndescription: x\nroute:\n  - at: [-44, 1.5]\n"
                                     "    shot: {{from: [-24, 5, 4], look: [-28, 1.5, 1.5], seconds: {}}}\n",
                                     seconds),
                         "shot.yaml");
    };
    // Either wording will do: 0 is within the 0 to 600 s allowed for a time and falls to the
    // shot's own rule, while -4 and 1e9 are already outside that range.
    EXPECT_THAT(Complaint(file, 9), testing::AllOf(testing::HasSubstr("shot.yaml:5"),
                                                   testing::ContainsRegex("a shot lasts|a time is")))
        << seconds;
  }
}

TEST(LevelFile, ARouteLongerThanALevelCanHoldIsRefusedBeforeAnyPointIsPlaced) {
  playtest::Session session;
  EnterBare("old_town");
  std::string file = "district: old_town\ndescription: x\nroute:\n";
  for (int point = 0; point < 101; ++point) file += "  - at: south_gate\n";
  EXPECT_THAT(
      Complaint([&] { return Yaml::Parse(file, "long.yaml"); }, 3),
      testing::AllOf(testing::HasSubstr("long.yaml:4"), testing::HasSubstr("a route holds 100 points")));
}

}  // namespace
}  // namespace content
