#include "engine/core/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/save_file.h"
#include "engine/world.h"
#include "support/corpus.h"
#include "support/scratch_folder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

struct StoreTest : testing::Test {
  void SaveGold(int gold) {
    World world({.save = save});
    Store::SetInt("gold", gold);
  }

  int GoldAfterRestart() {
    World world({.save = save});
    return Store::GetInt("gold", -1);
  }

  ScratchFolder folder;
  std::filesystem::path save = folder.Path() / "save.db";
};

TEST_F(StoreTest, ValuesSurviveARestartAndKeepTheirTypes) {
  {
    World world({.save = save});
    Store::SetInt("int", 7);
    Store::SetFloat("float", 2);
    Store::SetString("text", "12");
    Store::SetInt("gone", 1);
    Store::Sync();
    Store::Delete("gone");
  }
  World world({.save = save});
  EXPECT_EQ(Store::GetInt("int"), 7);
  EXPECT_EQ(Store::GetFloat("float"), 2);
  EXPECT_EQ(Store::GetString("text"), "12");
  EXPECT_FALSE(Store::Has("gone"));
  EXPECT_EQ(Store::GetInt("float", -1), -1);
  EXPECT_EQ(Store::GetInt("text", -1), -1);
  EXPECT_EQ(Store::GetFloat("int", -1), -1);
}

[[noreturn]] void BuyForEver(const std::filesystem::path& save) {
  World world({.save = save});
  while (true) {
    Store::SetInt("gold", Store::GetInt("gold") - 5);
    Store::Flush();
    Store::SetInt("guns", Store::GetInt("guns") + 1);
    world.Step();
  }
}

TEST_F(StoreTest, AKillNeverLeavesHalfAPurchase) {
  int guns = 0;
  for (int kills = 0; kills < 20 || (guns == 0 && kills < 200); ++kills) {
    const pid_t game = fork();
    if (game == 0) BuyForEver(save);
    usleep(500 + kills * 1700);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    World world({.save = save});
    ASSERT_GE(Store::GetInt("guns"), guns);
    guns = Store::GetInt("guns");
    ASSERT_EQ(Store::GetInt("gold"), -5 * guns);
  }
  EXPECT_GT(guns, 0);
  EXPECT_FALSE(exists(folder.Path() / "save.db.damaged"));
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheLastGoodStartTakesItsPlace) {
  const std::string rubbish(5000, 'x');
  folder.Write("save.db", rubbish);
  EXPECT_EQ(GoldAfterRestart(), -1);

  SaveGold(10);
  SaveGold(20);
  folder.Write("save.db", rubbish);
  testing::internal::CaptureStderr();
  EXPECT_EQ(GoldAfterRestart(), 10);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged"));
  EXPECT_EQ(GoldAfterRestart(), 10);
  EXPECT_EQ(file_size(folder.Path() / "save.db.damaged"), rubbish.size());
  EXPECT_EQ(file_size(folder.Path() / "save.db.damaged2"), rubbish.size());
}

// Where the folder may not be written, the damaged file cannot be moved aside: the game starts all the
// same, from the last good copy, and leaves the file as it is until it can be set aside.
TEST_F(StoreTest, ADamagedSaveThatCannotBeMovedIsKeptAsItIsAndTheGameStarts) {
  using std::filesystem::perms;
  constexpr uid_t kNobody = 65534;
  permissions(folder.Path(), perms::all);
  const bool wasRoot = seteuid(kNobody) == 0;  // no folder is read-only to root
  const std::filesystem::path saves = folder.Path() / "saves";
  save = saves / "save.db";
  SaveGold(10);
  SaveGold(20);
  const std::string rubbish(5000, 'x');
  folder.Write("saves/save.db", rubbish);
  permissions(saves, perms::owner_read | perms::owner_exec);
  testing::internal::CaptureStderr();
  EXPECT_EQ(GoldAfterRestart(), 10);
  SaveGold(30);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot be moved aside"));
  EXPECT_EQ(folder.Read("saves/save.db"), rubbish);

  permissions(saves, perms::owner_all);
  EXPECT_EQ(GoldAfterRestart(), 10);
  EXPECT_EQ(folder.Read("saves/save.db.damaged"), rubbish);
  EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndEverythingIsWrittenWhenThereIsRoom) {
  World world({.save = save});
  int warnings = 0;
  Log::SetHook([&](LogKind, std::string_view) { ++warnings; });
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const char* key : {"gold", "guns"}) {
    Store::SetInt(key, 3);
    Store::Flush();
    world.Run(3);
  }
  setrlimit(RLIMIT_FSIZE, &roomy);
  world.Run(3);
  EXPECT_EQ(warnings, 1);

  for (const char* file : {"save.db", "save.db-wal"}) {
    copy_file(folder.Path() / file, folder.Path() / (std::string("copy-") + file));
  }
  EXPECT_EQ(SaveFile(folder.Path() / "copy-save.db").Load(), (StoredValues{{"gold", 3}, {"guns", 3}}));
}

TEST_F(StoreTest, AReadOnlySaveIsWrittenOnceItMayBe) {
  using std::filesystem::perms;
  constexpr uid_t kNobody = 65534;
  permissions(folder.Path(), perms::all);
  const bool wasRoot = seteuid(kNobody) == 0;  // no file is read-only to root
  SaveGold(1);
  permissions(save, perms::owner_read);
  SaveGold(2);
  EXPECT_EQ(GoldAfterRestart(), 1);
  permissions(save, perms::owner_read | perms::owner_write);
  SaveGold(3);
  EXPECT_EQ(GoldAfterRestart(), 3);
  EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
}

// Each reads, but would refuse every write: an extra column that may not be empty, a strict type, a
// trigger, a check that takes seconds for each value, a table named in capitals, another table whose
// column takes seconds to compute.
TEST_F(StoreTest, ASaveWhoseShapeRefusesWritesIsSetAsideAndMadeAnewWithEveryValue) {
  for (const char* shape :
       {"prefs_with_a_not_null_column", "prefs_strict", "prefs_with_a_trigger", "prefs_with_a_costly_check",
        "prefs_in_capitals", "prefs_beside_a_costly_computed_column"}) {
    const auto start = std::chrono::steady_clock::now();
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    std::filesystem::copy_file(CorpusFile("save", fmt::format("{}.db", shape)), save);
    testing::internal::CaptureStderr();
    for (int start = 0; start < 2; ++start) {
      World world({.save = save});
      EXPECT_EQ(Store::GetInt("gold"), 120) << shape;
      EXPECT_EQ(Store::GetInt("level"), 7) << shape;
      Store::SetString("name", fmt::format("start {}", start));
      Store::Sync();
    }
    EXPECT_EQ(GoldAfterRestart(), 120);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr("save.db: it cannot be written as it is; it is kept as ")) << shape;
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << "told once: " << told;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "save.db.damaged")) << shape;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << shape;
  }
}

// Reading any of these would wait for ever, take minutes or fill memory: views over an endless, a slow
// or a huge query, columns computed as they are read, a table kept by code that is not in the file, a pipe
// in place of the save. Each is set aside as damaged, with the reason, in a moment, and the copy from the
// last good start takes its place.
TEST_F(StoreTest, ASaveThatIsNoTableOfStoredValuesIsSetAsideUnreadAndTheLastGoodCopyTaken) {
  const auto fifo = [](const std::filesystem::path& file) {
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  };
  const auto corpus = [&](const char* name) {
    return [&, name] {
      std::filesystem::copy_file(CorpusFile("save", fmt::format("{}.db", name)), save,
                                 std::filesystem::copy_options::overwrite_existing);
    };
  };
  const std::pair<std::function<void()>, const char*> cases[] = {
      {corpus("prefs_as_a_view"), "its prefs is a view, not a table"},
      {corpus("prefs_view_endless"), "its prefs is a view, not a table"},
      {corpus("prefs_view_slow"), "its prefs is a view, not a table"},
      {corpus("prefs_view_of_huge_strings"), "its prefs is a view, not a table"},
      {corpus("prefs_with_a_computed_value"), "its prefs table computes value as it is read"},
      {corpus("prefs_with_a_costly_computed_column"), "its prefs table computes size as it is read"},
      {corpus("prefs_virtual"), "its prefs is a virtual table, not a table"},
      {[&] { fifo(save); }, "it is not a file"},
      {[&] { std::filesystem::resize_file(save, 5 << 20); }, "it is larger than any save"},
  };
  for (const auto& [make, reason] : cases) {
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    SaveGold(10);
    EXPECT_EQ(GoldAfterRestart(), 10);  // which keeps the good copy
    make();
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GoldAfterRestart(), 10) << reason;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << reason;
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("save.db: it is damaged: {}; it is kept as ", reason)));
  }
  fifo(save.string() + ".lock");
  EXPECT_EQ(GoldAfterRestart(), 10) << "a pipe in place of the lock holds nothing up";
}

// A pipe or a device in place of a log holds nothing, and waiting on it would hold up the start: the save
// is read without it, with what was stored since the last good start.
TEST_F(StoreTest, ALogThatIsNoFileIsLeftOutAndTheSaveReadWithoutIt) {
  const std::function<void(const char*)> makers[] = {
      [](const char* log) { ASSERT_EQ(mkfifo(log, 0600), 0); },
      [](const char* log) { std::filesystem::create_symlink("/dev/zero", log); },
  };
  for (const char* ending : {"-wal", "-shm"}) {
    for (const auto& make : makers) {
      std::filesystem::remove_all(folder.Path());
      SaveGold(10);
      EXPECT_EQ(GoldAfterRestart(), 10);  // which keeps the good copy
      SaveGold(20);
      const std::string log = save.string() + ending;
      make(log.c_str());
      testing::internal::CaptureStderr();
      EXPECT_EQ(GoldAfterRestart(), 20) << ending;
      EXPECT_THAT(testing::internal::GetCapturedStderr(),
                  HasSubstr(fmt::format("save.db{}: it is not a file and is left out", ending)));
      EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.db.damaged")) << ending;
    }
  }
}

// Far more values than the game writes, or one far longer than any of its own, are no save of its: read
// whole, they could fill memory.
TEST_F(StoreTest, ASaveHoldingFarMoreThanTheGameWritesIsSetAside) {
  StoredValues many;
  for (int key = 0; key <= 100'000; ++key) many[fmt::format("Item{}", key)] = key;
  const struct {
    StoredValues values;
    const char* reason;
  } cases[] = {{many, "it holds more than 100000 values"},
               {{{"name", std::string(100'000, 'x')}}, "string or blob too big"}};
  for (const auto& [values, reason] : cases) {
    std::filesystem::remove_all(folder.Path());
    SaveGold(10);
    EXPECT_EQ(GoldAfterRestart(), 10);  // which keeps the good copy
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    EXPECT_EQ(SaveFile(save).Write(values, keys), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(GoldAfterRestart(), 10) << reason;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(fmt::format("it is damaged: {}", reason)));
  }
}

TEST_F(StoreTest, ASecondGameIsRefused) {
  const SaveFile first(save);
  EXPECT_THAT([&] { World({.save = save}); }, testing::ThrowsMessage<Error>(HasSubstr("another game")));
}

TEST(Clock, CountsTicksFromTheYearOneAndAVirtualOneMovesWithTheSteps) {
  EXPECT_EQ(Clock::Date(2000, 1, 1), 630822816000000000);
  World world({.startDate = Clock::Date(2030, 1, 1, 23, 59)});
  world.Run(2);
  Clock::Shift(60);
  EXPECT_EQ(Clock::Format(Clock::Now(), "%F %T"), "2030-01-02 00:00:02");
}

}  // namespace
