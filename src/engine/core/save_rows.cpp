#include "engine/core/save_rows.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kTableAsStored = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

// What a save may hold, far beyond what the game writes (a few hundred short values), so that a file made
// to harm it is refused in a moment and in little memory.
constexpr int kLongestValue = 1 << 16;  // bytes of a key or a value
constexpr int kMostRows = 100'000;
constexpr int kStepsBetweenChecks = 1000;  // of SQLite's machine, between looks at the budget
constexpr int kMostChecks = 100'000;       // about a second of steps
constexpr int kLongestPattern = 100;       // bytes of a LIKE pattern that a constraint might hold

[[noreturn]] void Fail(sqlite3* database) {
  throw SaveFailure{sqlite3_errcode(database), sqlite3_errmsg(database)};
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) Fail(database);
  return {handle, sqlite3_finalize};
}

// False once there are no more rows.
bool Step(const Statement& statement) {
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(sqlite3_db_handle(statement.get()));
  return code == SQLITE_ROW;
}

std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

std::optional<StoredValue> ValueAt(const Statement& row, int column) {
  using Int = std::numeric_limits<int>;
  switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
      return static_cast<int>(
          std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), column), Int::min(), Int::max()));
    case SQLITE_FLOAT: {
      const double number = sqlite3_column_double(row.get(), column);
      if (std::abs(number) > std::numeric_limits<float>::max()) return {};
      return static_cast<float>(number);
    }
    case SQLITE_TEXT:
      return TextAt(row, column);
    default:
      return {};
  }
}

void Bind(const Statement& statement, int index, const StoredValue& value) {
  if (const auto* integer = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement.get(), index, *integer);
  } else if (const auto* number = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement.get(), index, *number);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

[[noreturn]] void Damaged(std::string reason) { throw SaveFailure{SQLITE_CORRUPT, std::move(reason)}; }

// What the schema says of the table, read before any of its rows: a view, or a column that is computed as
// it is read, could take for ever or fill memory, so only values stored in the file are read.
struct Shape {
  bool isEmpty = true;  // never written
  // Only the table that a write makes, with its key's index: another shape, a view or a trigger may read
  // well and still refuse every write.
  bool isOwn = true;
};

// SQL's names hold in any case.
bool IsNamed(const std::string& name, const char* expected) {
  return sqlite3_stricmp(name.c_str(), expected) == 0;
}

// A column computed as it is read costs what its expression costs, even where only its check reads it.
void CheckColumns(sqlite3* database) {
  constexpr int kComputedAsRead = 2;  // in table_xinfo's "hidden"; 3 is computed as written, and stored
  const Statement columns = Prepare(database, "PRAGMA table_xinfo(prefs)");
  int stored = 0;  // of the key and the value
  while (Step(columns)) {
    const std::string name = TextAt(columns, 1);
    if (sqlite3_column_int(columns.get(), 6) == kComputedAsRead) {
      Damaged(fmt::format("its prefs table computes {} as it is read", name));
    }
    if (IsNamed(name, "key") || IsNamed(name, "value")) ++stored;
  }
  if (stored != 2) Damaged("its prefs table does not store a key and a value");
}

Shape ReadShape(sqlite3* database) {
  Shape shape;
  bool hasTable = false;
  const Statement schema = Prepare(database, "SELECT type, name, sql, rootpage FROM sqlite_master");
  while (Step(schema)) {
    shape.isEmpty = false;
    const std::string type = TextAt(schema, 0), name = TextAt(schema, 1);
    if (IsNamed(name, "prefs")) {
      // A view and a virtual table have no pages of their own.
      if (type != "table" || sqlite3_column_int64(schema.get(), 3) <= 0) {
        Damaged(fmt::format("its prefs is a {}, not a table", type == "table" ? "virtual table" : type));
      }
      hasTable = true;
    }
    const bool isTable = type == "table" && name == "prefs" && TextAt(schema, 2) == kTableAsStored;
    shape.isOwn &= isTable || (type == "index" && name == "sqlite_autoindex_prefs_1");
  }
  if (shape.isEmpty) return shape;
  if (!hasTable) Damaged("it has no prefs table");
  CheckColumns(database);
  return shape;
}

// Bounds the work and the memory of reading: SQLite stops with SQLITE_INTERRUPT once the steps are spent,
// and with SQLITE_TOOBIG at a longer value.
class Bounded {
 public:
  explicit Bounded(sqlite3* database) : database_(database) {
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kLongestValue);
    sqlite3_limit(database, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLongestPattern);
    sqlite3_progress_handler(database, kStepsBetweenChecks, Spend, &checksLeft_);
  }
  Bounded(const Bounded&) = delete;
  ~Bounded() { sqlite3_progress_handler(database_, 0, nullptr, nullptr); }

 private:
  static int Spend(void* checksLeft) { return --*static_cast<int*>(checksLeft) < 0 ? 1 : 0; }

  sqlite3* database_;
  int checksLeft_ = kMostChecks;
};

}  // namespace

Database OpenDatabase(const std::string& name, int flags) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
  Database database(handle, sqlite3_close);
  if (code != SQLITE_OK) Fail(handle);
  return database;
}

void ExecuteSql(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

SaveContents ReadRows(const Database& database) {
  const Bounded bounded(database.get());
  const Shape shape = ReadShape(database.get());
  // The file's own constraints are left out of the check: a few bytes of one can take minutes. A file of
  // another shape is made anew from its values, so only their table is checked: its other tables could hold
  // anything.
  ExecuteSql(database.get(), "PRAGMA ignore_check_constraints = ON");
  const Statement check =
      Prepare(database.get(), shape.isOwn ? "PRAGMA quick_check" : "PRAGMA quick_check(prefs)");
  if (!Step(check) || TextAt(check, 0) != "ok") Damaged("it fails its check");
  SaveContents contents{.isWritable = shape.isOwn};
  if (shape.isEmpty) return contents;
  const Statement rows = Prepare(database.get(), "SELECT key, value FROM prefs");
  for (int count = 1; Step(rows); ++count) {
    if (count > kMostRows) Damaged(fmt::format("it holds more than {} values", kMostRows));
    if (auto value = ValueAt(rows, 1)) contents.values[TextAt(rows, 0)] = std::move(*value);
  }
  return contents;
}

void WriteRows(sqlite3* database, const StoredValues& values, const std::set<std::string>& keys) {
  ExecuteSql(database, "BEGIN IMMEDIATE");
  ExecuteSql(database, kCreateTable);
  const Statement put = Prepare(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
  const Statement drop = Prepare(database, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    const Statement& statement = found == values.end() ? drop : put;
    Bind(statement, 1, key);
    if (found != values.end()) Bind(statement, 2, found->second);
    Step(statement);
    sqlite3_reset(statement.get());
  }
  ExecuteSql(database, "COMMIT");
}

}  // namespace engine
