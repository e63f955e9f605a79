// The persistent key-value store: integers, floats and texts by key, kept in memory and written to one
// SQLite file. A step's changes are one transaction, so the file always holds the state after some
// whole step.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Store {
 public:
  // Reads `file`, or starts it. A damaged file is set aside and the copy from the last good start takes
  // its place. Throws `Error` when another game is using it. Until then the store lives in memory only.
  static void Open(const std::filesystem::path& file);
  static const std::filesystem::path& File();  // empty before `Open`

  // A key that is absent, or was stored as another type, gives `fallback`.
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static bool Has(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);
  static void Delete(const std::string& key);
  static void DeleteAll();

  // Asks for everything changed so far to be committed at the end of this step.
  static void Flush();

  // For the step: carries out a flush. When the disk refuses, it says so once and keeps trying.
  static void Commit();

  // Between steps: commits, flushed or not, and waits until the disk has it.
  static void Sync();
};

}  // namespace engine
