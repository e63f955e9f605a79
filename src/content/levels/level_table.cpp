/*
 * Reads the head of each level file into a LevelInfor: district, kind, texts, reward, and the
 * goal, countdown or flight height that the kind calls for. ReadLevelInfor does this for one file,
 * ReadLevelTable for all indexes, and LevelTable keeps the result of the first reading for later
 * callers. Optional values are checked after their defaults are filled in, so each default must
 * itself lie in the allowed range.
 */
#include "content/levels/level_table.h"

#include <fmt/format.h>

#include <optional>

#include "content/levels/district.h"
#include "content/levels/enemy_kinds.h"
#include "engine/assets/files.h"
#include "engine/core/service.h"

namespace content {

using namespace engine;
using battle::ChapterType;

namespace {

constexpr float kDefaultFlightHeight = 8;  // metres
constexpr float kHighestFlight = 100;      // metres; higher, nothing on the ground could be told or hit
constexpr int kLongestCountdown = 600;     // seconds

// The optional tells "not read yet" from a table that has been read.
struct ReadTable {
  std::optional<std::vector<battle::LevelInfor>> rows;
};

// Pads to two digits: index 7 gives levels/07.yaml.
std::string LevelPath(int index) { return fmt::format("levels/{:02}.yaml", index); }

ChapterType ReadKind(const Yaml& file) {
  if (!file.Has("kind")) return ChapterType::普通关卡;
  return file["kind"].OneOf<ChapterType>({{"normal", ChapterType::普通关卡},
                                          {"boss", ChapterType::Boss关卡},
                                          {"plane", ChapterType::飞机关卡},
                                          {"gold_pig", ChapterType::金猪关卡},
                                          {"endless", ChapterType::无尽关卡},
                                          {"sniper", ChapterType::狙击关卡}});
}

// Far more than any level pays, so that a win neither takes from what the player holds nor overflows it.
battle::LevelReward ReadReward(const Yaml& reward) {
  constexpr int kMostPaid = 100'000;
  reward.AllowKeys({"gold", "diamonds", "experience", "chips"});
  const auto paid = [&](std::string_view key) {
    // A missing key counts as 0, which passes the check, so `reward[key]` is looked up only for a
    // key that is really there.
    const int amount = reward.Get(key, 0);
    if (amount < 0 || amount > kMostPaid)
      reward[key].Fail(fmt::format("a reward pays from 0 to {}", kMostPaid));
    return amount;
  };
  // Filled in by position, so the order must follow the fields of LevelReward.
  return {paid("gold"), paid("diamonds"), paid("experience"), paid("chips")};
}

// Every key but `task` is the name of an enemy kind with the number to kill, and each of these
// goals carries the same task text. A goal with nothing but a task fails below.
battle::LevelGoal ReadGoal(const Yaml& goal) {
  battle::LevelGoal result;
  for (const auto& [key, count] : goal.Entries()) {
    if (key == "task") continue;
    const EnemyKind* kind = FindEnemyKind(key);
    if (!kind || kind->IsBoss()) count.Fail(fmt::format("\"{}\" is no kind whose kills are counted", key));
    result.enemyGoal.push_back({kind->monster, count.Int(), goal["task"].Text()});
  }
  if (result.enemyGoal.empty()) goal.Fail("the goal names no kind of enemy");
  return result;
}

}  // namespace

Yaml LevelFile(int index) { return Yaml::Load(LevelPath(index)); }

battle::LevelInfor ReadLevelInfor(const Yaml& file) {
  // Lists the keys of the whole file, also those not read here: `route`, `loop` and `speed` are
  // read by the route builder. A new top-level key has to be added here, whoever reads it.
  file.AllowKeys({"district", "kind", "description", "difficulty", "reward", "level", "speed", "height",
                  "time", "goal", "loop", "route"});
  battle::LevelInfor level;
  level.chapterName = file["district"].Text();
  if (std::ranges::find(kDistricts, level.chapterName) == kDistricts.end()) {
    file["district"].Fail(fmt::format("there is no district \"{}\"", level.chapterName));
  }
  level.curType = ReadKind(file);
  level.description = file["description"].Text();
  level.difficulty = file.Get("difficulty", "Normal");
  if (file.Has("reward")) level.reward = ReadReward(file["reward"]);

  const bool isSniper = level.curType == ChapterType::狙击关卡;
  // Only a sniper level reads a goal. For the other kinds `levelGoals` stays empty, and the check
  // of the kills at the end of the route building has nothing to compare.
  if (isSniper) level.levelGoals = {ReadGoal(file["goal"])};
  // The two kinds with a countdown must state its length; there is no default.
  if (isSniper || level.curType == ChapterType::金猪关卡) {
    level.cutTime = file["time"].Int();
    if (level.cutTime <= 0 || level.cutTime > kLongestCountdown) {
      file["time"].Fail(fmt::format("a countdown is above 0 and at most {} s", kLongestCountdown));
    }
  }
  if (level.curType == ChapterType::飞机关卡) {
    level.flyChapterHigh = file.Get("height", kDefaultFlightHeight);
    if (level.flyChapterHigh <= 0 || level.flyChapterHigh > kHighestFlight) {
      file["height"].Fail(fmt::format("a flight is above 0 and at most {} m high", kHighestFlight));
    }
  }
  return level;
}

std::vector<battle::LevelInfor> ReadLevelTable() {
  // Sized first and filled by index, so that a missing file leaves a default row and does not
  // shift the later ones.
  std::vector<battle::LevelInfor> table(kLevelCount);
  for (int index = 0; index < kLevelCount; ++index) {
    if (AssetExists(LevelPath(index))) table[index] = ReadLevelInfor(LevelFile(index));
  }
  return table;
}

const std::vector<battle::LevelInfor>& LevelTable() {
  std::optional<std::vector<battle::LevelInfor>>& rows = Service<ReadTable>().rows;
  // If a file throws, the assignment does not happen and the next call reads again from the start.
  if (!rows) rows = ReadLevelTable();
  return *rows;
}

}  // namespace content
