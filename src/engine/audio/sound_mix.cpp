#include "engine/audio/sound_mix.h"

namespace engine {
namespace {

// "shot_3_1", then "shot_3", then "shot": a take falls back on its sound, a sound on its family.
template <typename Found>
bool FindByStem(std::string name, const Found& found) {
  while (!found(name)) {
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return false;
    name.resize(underscore);
  }
  return true;
}

// The entry of the longest stem of `name` that `table` has, or `fallback`.
template <typename Value>
Value Find(const std::map<std::string, Value>& table, const std::string& name, Value fallback) {
  FindByStem(name, [&](const std::string& stem) {
    const auto entry = table.find(stem);
    if (entry != table.end()) fallback = entry->second;
    return entry != table.end();
  });
  return fallback;
}

}  // namespace

float SoundMix::GainOf(const std::string& name) const { return Find(gains, name, 1.f); }

int SoundMix::AtOnce(const std::string& name) const { return Find(atOnceOf, name, atOnce); }

bool SoundMix::Ducks(const std::string& name) const { return Has(ducking, name); }

bool SoundMix::Has(const std::set<std::string>& names, const std::string& name) {
  return FindByStem(name, [&](const std::string& stem) { return names.contains(stem); });
}

std::string SoundMix::SoundOf(const std::string& take) {
  const size_t digits = take.find_last_not_of("0123456789");
  const bool numbered = digits != std::string::npos && digits + 1 < take.size() && take[digits] == '_';
  return numbered ? take.substr(0, digits) : take;
}

}  // namespace engine
