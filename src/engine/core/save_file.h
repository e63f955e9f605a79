// The store's SQLite file: one table, `prefs`, and a copy from the last good start beside it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

struct SaveContents {
  StoredValues values;
  bool isWritable = true;  // false when the file's shape would refuse writes
};

class SaveFile {
 public:
  // Takes the file for this program alone; throws `Error` when another has it.
  explicit SaveFile(std::filesystem::path path);

  // A damaged file is renamed aside and replaced first. So is one that reads but whose shape would refuse
  // writes: it is made anew with every value that it held. One that cannot be moved, as in a folder that
  // may not be written, is kept as it is and never written; the values come from the last good copy.
  StoredValues Load();

  // Stores the `changed` keys in one transaction, deleting those that `values` lacks. Returns the reason
  // when it fails, else nothing.
  std::string Write(const StoredValues& values, const std::set<std::string>& changed);

  // Opens the file for writing now, so that the first write in play does not pay for it. A file that
  // does not exist yet is left to the first write.
  void OpenEarly();

  void SyncToDisk();

 private:
  using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  std::filesystem::path Beside(std::string_view ending) const;
  // Writes all the values to a new file that takes the place of `file`; none is left when it fails.
  void WriteWhole(const StoredValues& values, const std::filesystem::path& file) const;
  // False, with the reason kept in `unmoved_`, when it cannot be moved.
  bool SetAside(std::string_view why);
  void OpenForWriting();  // throws SQLite's reason

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
  Database database_;    // opened at the start or by the first write, and again after a failed one
  std::string unmoved_;  // why a damaged file stays in place, which no write may then touch
};

}  // namespace engine
