// The save's one table in SQLite: opening its file, and reading and writing its rows. Every failure throws
// `SaveFailure` with SQLite's code and reason.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/save_file.h"

struct sqlite3;

namespace engine {

struct SaveFailure {
  int code;
  std::string reason;
};

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Database OpenDatabase(const std::string& name, int flags);
void ExecuteSql(sqlite3* database, const char* sql);

// Every value that reads, and whether the table has the shape that writes need.
SaveContents ReadRows(const Database& database);

// In one transaction: stores those of the `keys` that `values` holds and deletes the others.
void WriteRows(sqlite3* database, const StoredValues& values, const std::set<std::string>& keys);

}  // namespace engine
