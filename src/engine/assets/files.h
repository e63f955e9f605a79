// The asset folder. Assets are named by their path from it, such as "models/guns/uzi.glb".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// By default the folder "assets" beside the program or in a folder above it.
const std::filesystem::path& AssetFolder();
void SetAssetFolder(const std::filesystem::path& folder);

std::filesystem::path AssetPath(std::string_view asset);
bool AssetExists(std::string_view asset);

// The whole file, text or not. Throws `Error` when it cannot be read.
std::string ReadAsset(std::string_view asset);

// A text resource by its path without an ending: "text/PATH.txt", or else "text/PATH.xml".
std::string ReadText(std::string_view resourcePath);

// Without their line ends; a last empty line is none.
std::vector<std::string> SplitLines(std::string_view text);

// Empty parts included.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
