// What a script can learn about the running game, and its short cut to a panel.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace playtest {

using Json = nlohmann::ordered_json;

std::vector<std::string> OpenPanels();
Json State();

// Opens the panel with that identifier and appends it to the history.
void OpenPanel(const std::string& identifier);

}  // namespace playtest
