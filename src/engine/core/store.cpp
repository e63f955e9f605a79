/*
 * Keeps the stored values in memory and records which keys have changed, so that a write touches
 * only those. Reads and setters work on the map alone. `Flush` merely raises a flag, which
 * `Commit` acts on, while `Sync` writes whether or not it is raised. All of it shares one
 * `StoreState`, which is a service and so ends with the world.
 */
#include "engine/core/store.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/save_file.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kStepsBetweenTries = 2 * Time::kStepsPerSecond;

struct StoreState {
  std::filesystem::path path;
  std::optional<SaveFile> file;
  StoredValues values;
  // Keys to write; one that is missing from `values` is deleted from the file.
  std::set<std::string> changed;
  bool flushed = false;
  bool failing = false;
  std::int64_t nextTry = 0;  // a step
};

StoreState& State() { return Service<StoreState>(); }

template <typename T>
T Get(const std::string& key, const T& fallback) {
  const StoredValues& values = State().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, StoredValue value) {
  StoreState& state = State();
  const auto [entry, isNew] = state.values.try_emplace(key, value);
  // An equal value marks nothing. The type counts too: replacing the int 1 with the float 1 is a
  // change.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  state.changed.insert(key);
}

void MarkAllChanged(StoreState& state) {
  for (const auto& [key, value] : state.values) state.changed.insert(key);
}

void WriteChanges(StoreState& state) {
  // Having no file or no changes counts as success.
  const std::string failure =
      state.file && !state.changed.empty() ? state.file->Write(state.values, state.changed) : "";
  if (failure.empty()) {
    state.changed.clear();
    state.flushed = state.failing = false;
    return;
  }
  // The old value of `failing` lets only the first failure in a row warn; a success rearms it.
  if (!std::exchange(state.failing, true)) {
    Log::Warning(fmt::format("{}: progress cannot be saved for now: {}", state.path.string(), failure));
  }
  MarkAllChanged(state);  // the file may be a new one by the time it can be written
  state.flushed = true;
  // A failure at step 300 makes `Commit` wait until step 420.
  state.nextTry = Time::Steps() + kStepsBetweenTries;
}

}  // namespace

void Store::Open(const std::filesystem::path& file) {
  StoreState& state = State();
  state.path = file;
  state.values = state.file.emplace(file).Load();
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) MarkAllChanged(state);
  state.file->OpenEarly();
}

const std::filesystem::path& Store::File() { return State().path; }

int Store::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

float Store::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

std::string Store::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}

bool Store::Has(const std::string& key) { return State().values.contains(key); }

void Store::SetInt(const std::string& key, int value) { Set(key, value); }

void Store::SetFloat(const std::string& key, float value) { Set(key, value); }

void Store::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void Store::Delete(const std::string& key) {
  if (State().values.erase(key)) State().changed.insert(key);
}

void Store::DeleteAll() {
  // Marking comes first, since it takes the keys from the values about to be cleared.
  MarkAllChanged(State());
  State().values.clear();
}

void Store::Flush() { State().flushed = true; }

void Store::Commit() {
  StoreState& state = State();
  if (state.flushed && (!state.failing || Time::Steps() >= state.nextTry)) WriteChanges(state);
}

void Store::Sync() {
  StoreState& state = State();
  WriteChanges(state);
  if (state.file) state.file->SyncToDisk();
}

}  // namespace engine
