// The inputs that once took a reader down, kept beside the tests by the reader's name ("sound").
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

inline std::filesystem::path CorpusFile(std::string_view reader, std::string_view file) {
  return std::filesystem::path(FUZZ_CORPUS) / reader / file;
}

inline std::string ReadCorpus(std::string_view reader, std::string_view file) {
  std::ifstream stream(CorpusFile(reader, file), std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}
