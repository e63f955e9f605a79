/*
 * Finds the asset folder and reads whole files from it, then cuts text into parts. The other
 * functions reach the folder through AssetFolder, which searches once and keeps the result unless
 * SetAssetFolder has already given one.
 */
#include "engine/assets/files.h"

#include <fstream>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Files {
  fs::path folder;
};

fs::path FindAssetFolder() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  // For /opt/game/bin/run this tries /opt/game/bin, /opt/game and /opt, but not the root. If the
  // link cannot be read the path is empty, and the relative "assets" is returned.
  for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "assets", ignored)) return folder / "assets";
  }
  return "assets";
}

}  // namespace

const fs::path& AssetFolder() {
  fs::path& folder = Service<Files>().folder;
  if (folder.empty()) folder = FindAssetFolder();
  return folder;
}

void SetAssetFolder(const fs::path& folder) { Service<Files>().folder = folder; }

fs::path AssetPath(std::string_view asset) { return AssetFolder() / asset; }

bool AssetExists(std::string_view asset) {
  std::error_code ignored;
  return fs::is_regular_file(AssetPath(asset), ignored);
}

std::string ReadAsset(std::string_view asset) {
  const fs::path path = AssetPath(asset);
  if (!AssetExists(asset)) throw Error("{}: the file is missing", path.string());
  std::string bytes(fs::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw Error("{}: the file cannot be read", path.string());
  }
  return bytes;
}

std::string ReadText(std::string_view resourcePath) {
  const std::string xml = fmt::format("text/{}.xml", resourcePath);
  // The .xml file wins when both exist; with neither, the error names the .txt file.
  return ReadAsset(AssetExists(xml) ? xml : fmt::format("text/{}.txt", resourcePath));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part means the result is never empty, which SplitLines relies on when it
  // calls back().
  std::vector<std::string> parts(1);
  for (const char letter : text) {
    if (letter == separator) {
      parts.emplace_back();
    } else {
      parts.back() += letter;
    }
  }
  return parts;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  // "a\n" gives one line and "a\n\n" gives two, as only one empty end is dropped.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

}  // namespace engine
