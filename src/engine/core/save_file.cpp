#include "engine/core/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/save_rows.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogEndings[] = {"-wal", "-shm"};

// An address that opens the file without its log, which a read-only folder or a full disk has no room for.
std::string ImmutableAddress(const fs::path& path) {
  std::string address = "file:";
  for (const unsigned char letter : path.string()) address += fmt::format("%{:02x}", letter);
  return address + "?immutable=1";
}

// Far beyond the few kilobytes that the game writes. SQLite parses the whole schema of a file as it opens
// it, in some twenty times the schema's size in memory, and a file of tens of megabytes of views would hold
// up the start for half a minute: one of this size takes a few tenths of a second.
constexpr std::uintmax_t kLargestSave = 4 << 20;  // bytes

// A file that takes for ever to read, or would fill memory, is damaged too.
bool IsDamage(const SaveFailure& failure) {
  constexpr int kCodes[] = {SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_ERROR, SQLITE_INTERRUPT, SQLITE_TOOBIG};
  return std::ranges::count(kCodes, failure.code) > 0;
}

// A log that is no file, such as a pipe or a device, holds nothing of the save: it is taken away, and the
// save read without it.
void DropLogsThatAreNoFiles(const fs::path& path) {
  for (const char* log : kLogEndings) {
    std::error_code error;
    const fs::path file = fs::path(path) += log;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || fs::is_regular_file(fs::status(file, error))) continue;
    if (fs::remove(file, error))
      Log::Warning(fmt::format("{}: it is not a file and is left out", file.string()));
  }
}

// Why the save and its logs cannot be a save, before SQLite opens them: reading a pipe or a device would
// wait for ever. Empty when they may be.
std::string NotAFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return "it is not a file";
  if (fs::file_size(path, error) > kLargestSave) return "it is larger than any save";
  for (const char* log : kLogEndings) {
    const fs::file_status status = fs::status(fs::path(path) += log, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return "its log is not a file";
  }
  return {};
}

// Nothing for a damaged file, whose reason is then in `damage`.
std::optional<SaveContents> Read(const fs::path& path, std::string& damage) {
  DropLogsThatAreNoFiles(path);
  damage = NotAFile(path);
  if (!damage.empty()) return {};
  SaveFailure last;
  for (const auto& [name, flags] : {std::pair(path.string(), SQLITE_OPEN_READWRITE),
                                    {ImmutableAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
    try {
      return ReadRows(OpenDatabase(name, flags));
    } catch (const SaveFailure& failure) {
      if (IsDamage(failure)) {
        damage = failure.reason;
        return {};
      }
      last = failure;
    }
  }
  throw Error("{}: the save cannot be read: {}", path.string(), last.reason);
}

// The lock beside the save, opened without waiting: a pipe put in its place would hold the start for ever.
std::FILE* OpenLock(const fs::path& path) {
  for (const int flags : {O_WRONLY | O_CREAT | O_APPEND, O_RDONLY}) {
    const int file = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
    if (file < 0) continue;
    if (std::FILE* stream = fdopen(file, (flags & O_WRONLY) != 0 ? "a" : "r")) return stream;
    close(file);
  }
  return nullptr;
}

}  // namespace

SaveFile::SaveFile(fs::path path)
    : path_(std::move(path)), lock_(nullptr, std::fclose), database_(nullptr, sqlite3_close) {
  std::error_code ignored;
  fs::create_directories(path_.parent_path(), ignored);
  lock_.reset(OpenLock(Beside(".lock")));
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
  std::string damage = emptied ? "it is empty" : "";
  if (auto contents = emptied ? std::nullopt : Read(path_, damage)) {
    if (!contents->isWritable && SetAside("it cannot be written as it is"))
      WriteWhole(contents->values, path_);
    WriteWhole(contents->values, copy);
    return contents->values;
  }
  const bool isAside = SetAside(fmt::format("it is damaged: {}", damage));
  const auto contents = hasCopy ? Read(copy, damage) : std::nullopt;
  Log::Warning(contents ? "going on with the copy from the last good start" : "starting a new save");
  if (contents && isAside) {
    fs::remove(Beside(".new"), ignored);  // which may be anything, even a pipe that copying would wait on
    fs::copy_file(copy, Beside(".new"), ignored);
    if (!ignored) fs::rename(Beside(".new"), path_, ignored);
  }
  return contents ? contents->values : StoredValues();
}

bool SaveFile::SetAside(std::string_view why) {
  std::error_code error;
  fs::path aside = Beside(".damaged");
  for (int serial = 2; fs::exists(aside, error); ++serial) aside = Beside(fmt::format(".damaged{}", serial));
  fs::rename(path_, aside, error);
  if (error) {
    unmoved_ = fmt::format("{} and cannot be moved aside ({})", why, error.message());
    Log::Warning(fmt::format("{}: {}; it is kept as it is, and nothing is saved until it can be moved",
                             path_.string(), unmoved_));
    return false;
  }
  for (const char* log : kLogEndings) fs::rename(Beside(log), fs::path(aside) += log, error);
  Log::Warning(fmt::format("{}: {}; it is kept as {}", path_.string(), why, aside.string()));
  return true;
}

void SaveFile::WriteWhole(const StoredValues& values, const fs::path& file) const {
  if (values.empty()) return;
  std::set<std::string> keys;
  for (const auto& [key, value] : values) keys.insert(key);
  std::error_code ignored;
  const fs::path draft = Beside(".new");
  fs::remove(draft, ignored);
  try {
    const Database database = OpenDatabase(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    ExecuteSql(database.get(), "PRAGMA journal_mode = MEMORY");
    WriteRows(database.get(), values, keys);
    fs::rename(draft, file, ignored);
  } catch (const SaveFailure&) {
    fs::remove(draft, ignored);  // the older copy stays; the first write will report the disk
  }
}

std::string SaveFile::Write(const StoredValues& values, const std::set<std::string>& changed) {
  if (!unmoved_.empty()) return unmoved_;
  try {
    OpenForWriting();
    WriteRows(database_.get(), values, changed);
    return {};
  } catch (const SaveFailure& failure) {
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
  Database database = OpenDatabase(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  ExecuteSql(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  database_ = std::move(database);
}

void SaveFile::OpenEarly() {
  std::error_code ignored;
  if (!fs::exists(path_, ignored) || !unmoved_.empty()) return;  // a new save is made by its first write
  try {
    OpenForWriting();
    // SQLite falls back to reading a file it may not write; the first write opens it again and reports it.
    if (sqlite3_db_readonly(database_.get(), "main") != 0) database_.reset();
  } catch (const SaveFailure&) {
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
