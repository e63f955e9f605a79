#include "fuzz/scratch.h"

#include <unistd.h>

#include <fstream>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Its own for each process, since several fuzzers run at once.
struct Folder {
  fs::path path = fs::temp_directory_path() / ("hollowfair-fuzz-" + std::to_string(getpid()));
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

fs::path WriteAlone(std::string_view name, Bytes bytes) {
  static const Folder folder;
  fs::remove_all(folder.path);
  const fs::path file = folder.path / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(AsText(bytes).data(), std::ssize(bytes));
  return folder.path;
}

}  // namespace fuzz
