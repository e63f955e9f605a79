#include "engine/core/save_rows.h"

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

// A table of another shape, a view or a trigger may read well and still refuse every write: only the
// table that a write makes, with its key's index, is taken as it stands.
bool IsOwnShape(const Database& database) {
  const Statement schema = Prepare(database.get(), "SELECT type, name, sql FROM sqlite_master");
  while (Step(schema)) {
    const std::string type = TextAt(schema, 0), name = TextAt(schema, 1);
    const bool isTable = type == "table" && name == "prefs" && TextAt(schema, 2) == kTableAsStored;
    if (!isTable && !(type == "index" && name == "sqlite_autoindex_prefs_1")) return false;
  }
  return true;
}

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
  const Statement check = Prepare(database.get(), "PRAGMA quick_check");
  if (!Step(check) || TextAt(check, 0) != "ok") throw SaveFailure{SQLITE_CORRUPT, "it fails its check"};
  SaveContents contents;
  if (!Step(Prepare(database.get(), "SELECT 1 FROM sqlite_master"))) return contents;  // never written
  const Statement rows = Prepare(database.get(), "SELECT key, value FROM prefs");
  while (Step(rows)) {
    if (auto value = ValueAt(rows, 1)) contents.values[TextAt(rows, 0)] = std::move(*value);
  }
  contents.isWritable = IsOwnShape(database);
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
