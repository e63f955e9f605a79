/*
 * Fills a map once, in the constructor, from the language's text; lookups only read it. A missing
 * key gives an empty optional, so the caller chooses the fallback.
 */
#include "framework/extras/localization_manager.h"

#include "engine/assets/files.h"
#include "engine/core/service.h"

namespace framework {

LocalizationManager& LocalizationManager::GetInstance() { return engine::Service<LocalizationManager>(); }

LocalizationManager::LocalizationManager() {
  for (const std::string& line : engine::Split(engine::ReadText(language), '\n')) {
    const std::vector<std::string> pieces = engine::Split(line, '=');
    // "play=Start" files "Start" under "play".
    if (pieces.size() > 1) dic.try_emplace(pieces[0], pieces[1]);
  }
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
  const auto found = dic.find(key);
  return found == dic.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace framework
