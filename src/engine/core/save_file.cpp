#include "engine/core/save_file.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kTableAsStored = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
constexpr const char* kLogEndings[] = {"-wal", "-shm"};

struct Failure {
  int code;
  std::string reason;
};

[[noreturn]] void Fail(sqlite3* database) {
  throw Failure{sqlite3_errcode(database), sqlite3_errmsg(database)};
}

Database Open(const std::string& name, int flags) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
  Database database(handle, sqlite3_close);
  if (code != SQLITE_OK) Fail(handle);
  return database;
}

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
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

SaveContents ReadRows(const Database& database) {
  const Statement check = Prepare(database.get(), "PRAGMA quick_check");
  if (!Step(check) || TextAt(check, 0) != "ok") throw Failure{SQLITE_CORRUPT, "it fails its check"};
  SaveContents contents;
  if (!Step(Prepare(database.get(), "SELECT 1 FROM sqlite_master"))) return contents;  // never written
  const Statement rows = Prepare(database.get(), "SELECT key, value FROM prefs");
  while (Step(rows)) {
    if (auto value = ValueAt(rows, 1)) contents.values[TextAt(rows, 0)] = std::move(*value);
  }
  contents.isWritable = IsOwnShape(database);
  return contents;
}

// An address that opens the file without its log, which a read-only folder or a full disk has no room for.
std::string ImmutableAddress(const fs::path& path) {
  std::string address = "file:";
  for (const unsigned char letter : path.string()) address += fmt::format("%{:02x}", letter);
  return address + "?immutable=1";
}

bool IsDamage(const Failure& failure) {
  return failure.code == SQLITE_CORRUPT || failure.code == SQLITE_NOTADB || failure.code == SQLITE_ERROR;
}

// Nothing for a damaged file.
std::optional<SaveContents> Read(const fs::path& path) {
  Failure last;
  for (const auto& [name, flags] : {std::pair(path.string(), SQLITE_OPEN_READWRITE),
                                    {ImmutableAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
    try {
      return ReadRows(Open(name, flags));
    } catch (const Failure& failure) {
      if (IsDamage(failure)) return {};
      last = failure;
    }
  }
  throw Error("{}: the save cannot be read: {}", path.string(), last.reason);
}

void WriteRows(sqlite3* database, const StoredValues& values, const std::set<std::string>& keys) {
  Execute(database, "BEGIN IMMEDIATE");
  Execute(database, kCreateTable);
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
  Execute(database, "COMMIT");
}

}  // namespace

SaveFile::SaveFile(fs::path path)
    : path_(std::move(path)), lock_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  lock_.reset(std::fopen(Beside(".lock").c_str(), "ae"));
  if (!lock_) lock_.reset(std::fopen(Beside(".lock").c_str(), "re"));
  if (lock_ && flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error("{}: another game is already using this save", path_.string());
  }
}

fs::path SaveFile::Beside(std::string_view ending) const { return fs::path(path_) += ending; }

StoredValues SaveFile::Load() {
  std::error_code ignored;
  if (!fs::exists(path_, ignored)) return {};
  const fs::path copy = Beside(".good");
  const bool hasCopy = fs::exists(copy, ignored);
  const bool emptied = hasCopy && fs::file_size(path_, ignored) == 0;
  if (auto contents = emptied ? std::nullopt : Read(path_)) {
    if (!contents->isWritable) {
      SetAside("it cannot be written as it is");
      WriteWhole(contents->values, path_);
    }
    WriteWhole(contents->values, copy);
    return contents->values;
  }
  SetAside("it is damaged");
  const auto contents = hasCopy ? Read(copy) : std::nullopt;
  Log::Warning(contents ? "going on with the copy from the last good start" : "starting a new save");
  if (contents) {
    fs::copy_file(copy, Beside(".new"), fs::copy_options::overwrite_existing, ignored);
    if (!ignored) fs::rename(Beside(".new"), path_, ignored);
  }
  return contents ? contents->values : StoredValues();
}

void SaveFile::SetAside(std::string_view why) const {
  std::error_code error;
  fs::path aside = Beside(".damaged");
  for (int serial = 2; fs::exists(aside, error); ++serial) aside = Beside(fmt::format(".damaged{}", serial));
  fs::rename(path_, aside, error);
  if (error) throw Error("{}: {} and the save cannot be moved: {}", path_.string(), why, error.message());
  for (const char* log : kLogEndings) fs::rename(Beside(log), fs::path(aside) += log, error);
  Log::Warning(fmt::format("{}: {}; it is kept as {}", path_.string(), why, aside.string()));
}

void SaveFile::WriteWhole(const StoredValues& values, const fs::path& file) const {
  if (values.empty()) return;
  std::set<std::string> keys;
  for (const auto& [key, value] : values) keys.insert(key);
  std::error_code ignored;
  const fs::path draft = Beside(".new");
  fs::remove(draft, ignored);
  try {
    const Database database = Open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(database.get(), "PRAGMA journal_mode = MEMORY");
    WriteRows(database.get(), values, keys);
    fs::rename(draft, file, ignored);
  } catch (const Failure&) {
    fs::remove(draft, ignored);  // the older copy stays; the first write will report the disk
  }
}

std::string SaveFile::Write(const StoredValues& values, const std::set<std::string>& changed) {
  try {
    OpenForWriting();
    WriteRows(database_.get(), values, changed);
    return {};
  } catch (const Failure& failure) {
    database_.reset();  // rolls back
    return failure.reason;
  }
}

void SaveFile::OpenForWriting() {
  if (database_) return;
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  // Reading a read-only save leaves read-only logs, which would keep it so for ever.
  for (const char* log : kLogEndings) {
    fs::permissions(Beside(log), fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  Database database = Open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  database_ = std::move(database);
}

void SaveFile::OpenEarly() {
  std::error_code ignored;
  if (!fs::exists(path_, ignored)) return;  // a new save is made by its first write
  try {
    OpenForWriting();
    // SQLite falls back to reading a file it may not write; the first write opens it again and reports it.
    if (sqlite3_db_readonly(database_.get(), "main") != 0) database_.reset();
  } catch (const Failure&) {
    // the first write tries again and reports the disk
  }
}

void SaveFile::SyncToDisk() {
  if (!database_) return;
  sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  // The first write after a checkpoint starts the log anew and waits for the disk to have its header
  // (and, the first time, its folder). Starting it here, with a write that changes nothing, keeps that
  // wait out of the steps of play. Should it fail, it has undone itself, and the next write reports the disk.
  sqlite3_exec(database_.get(), "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
}

}  // namespace engine
