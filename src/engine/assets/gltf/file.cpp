#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/assets/files.h"
#include "engine/assets/gltf/file_internal.h"

namespace engine::gltf {
namespace {

template <typename Number>
Number ReadRaw(const void* bytes) {
  Number number;
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

// The parser's own check of a binary file's length misses a few lost bytes at its end.
void CheckLength(std::string_view bytes) {
  constexpr size_t kLengthAt = 8, kHeaderSize = 12;
  if (bytes.size() < kHeaderSize || bytes.size() < ReadRaw<uint32_t>(&bytes[kLengthAt])) {
    throw Error("the file is truncated");
  }
}

// Keeps the bytes of an image that is not in a buffer. All are decoded later, with their bounds checked.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
               int size, void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

template <typename Number>
double ReadAs(const unsigned char* bytes, bool isNormalized) {
  const double number = ReadRaw<Number>(bytes);
  return isNormalized ? std::max(number / std::numeric_limits<Number>::max(), -1.0) : number;
}

auto ReaderFor(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>;
    default:
      throw Error("component type {} is unknown", componentType);
  }
}

bool IsIndexType(int componentType) {
  return componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
         componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
         componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// Makes an element of each of the accessor's, and has `store` put each component into it. Without a
// buffer view its elements are zeros; a sparse accessor then replaces those it lists.
template <typename Element>
std::vector<Element> ReadElements(const File& file, int index, size_t mostComponents, Element blank,
                                  auto store) {
  const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
  const auto require = [&](bool holds, std::string_view fault) {
    if (!holds) throw Error("accessor {} {}", index, fault);
  };
  const auto read = ReaderFor(accessor.componentType);
  const size_t components = tinygltf::GetNumComponentsInType(accessor.type);
  require(components <= mostComponents, "has the wrong type");
  const size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t size = components * componentSize;
  require(accessor.count > 0, "is empty");
  const auto storeFrom = [&](Element& element, const unsigned char* first) {
    for (size_t component = 0; component < components; ++component) {
      const double value = read(first + component * componentSize, accessor.normalized);
      require(std::isfinite(value), "holds a number that is not finite");
      store(element, static_cast<int>(component), value);
    }
  };
  // Each part is checked to lie inside its own view before anything is made.
  const auto view = [&](int bufferView, size_t offset, size_t count, size_t stride, size_t elementSize) {
    const std::span bytes = ViewBytes(file, bufferView);
    require(count <= bytes.size() && offset <= bytes.size() &&
                offset + (count - 1) * stride + elementSize <= bytes.size(),
            "reaches past the end of its buffer view");
    return bytes.subspan(offset);
  };

  std::vector<Element> elements;
  if (accessor.bufferView >= 0) {
    const size_t stride = std::max(At(file.bufferViews, accessor.bufferView, "buffer view").byteStride, size);
    const std::span bytes = view(accessor.bufferView, accessor.byteOffset, accessor.count, stride, size);
    elements.assign(accessor.count, blank);
    for (size_t element = 0; element < accessor.count; ++element) {
      storeFrom(elements[element], &bytes[element * stride]);
    }
  } else {
    require(accessor.count <= kMostIndices, "holds too many zeros");
    elements.assign(accessor.count, blank);
    for (Element& element : elements) {
      for (size_t component = 0; component < components; ++component)
        store(element, static_cast<int>(component), 0.0);
    }
  }
  if (!accessor.sparse.isSparse) return elements;

  const auto& sparse = accessor.sparse;
  require(sparse.count > 0 && static_cast<size_t>(sparse.count) <= accessor.count,
          "replaces more elements than it has");
  require(IsIndexType(sparse.indices.componentType), "names the elements that it replaces by fractions");
  require(sparse.indices.byteOffset >= 0 && sparse.values.byteOffset >= 0, "starts before its buffer view");
  const auto readIndex = ReaderFor(sparse.indices.componentType);
  const size_t indexSize = tinygltf::GetComponentSizeInBytes(sparse.indices.componentType);
  const size_t count = sparse.count;
  const std::span indices =
      view(sparse.indices.bufferView, sparse.indices.byteOffset, count, indexSize, indexSize);
  const std::span values = view(sparse.values.bufferView, sparse.values.byteOffset, count, size, size);
  for (size_t replaced = 0; replaced < count; ++replaced) {
    const double element = readIndex(&indices[replaced * indexSize], false);
    require(element < static_cast<double>(accessor.count), "replaces an element that it does not have");
    storeFrom(elements[static_cast<size_t>(element)], &values[replaced * size]);
  }
  return elements;
}

// The files that a model names, which must lie beside it inside the asset folder.
struct Neighbours {
  std::string folder;                          // the model's, as the parser joins it to each name
  std::map<std::string, std::string> refused;  // why, by the name as the parser asked for it
};

// A URI's name as the parser asks for its file: each "%" and two hexadecimal digits stand for a byte, and
// "+" for a space.
std::string AsParserDecodes(std::string_view uri) {
  std::string name;
  for (size_t at = 0; at < uri.size(); ++at) {
    unsigned byte = 0;
    if (uri[at] == '%' && at + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[at + 1])) &&
        std::isxdigit(static_cast<unsigned char>(uri[at + 2]))) {
      std::from_chars(uri.data() + at + 1, uri.data() + at + 3, byte, 16);
      name += static_cast<char>(byte);
      at += 2;
    } else {
      name += uri[at] == '+' ? ' ' : uri[at];
    }
  }
  return name;
}

// Beside the model by its name, and inside the asset folder where `found` leads.
bool IsAllowed(const std::string& joined, const std::filesystem::path& found, const Neighbours& neighbours,
               std::string& reason) {
  namespace fs = std::filesystem;
  std::error_code assetError;
  const std::string_view name =
      std::string_view(joined).substr(std::min(joined.size(), neighbours.folder.size() + 1));
  const fs::path assets = fs::weakly_canonical(AssetFolder(), assetError);
  const auto [outside, inside] = std::ranges::mismatch(assets, found);
  if (!joined.starts_with(neighbours.folder + '/') || name.starts_with('/')) {
    reason = "it is not a name beside the model";
  } else if (found.empty() || assetError || outside != assets.end() || inside == found.end()) {
    reason = "it is outside the asset folder";
  }
  return reason.empty();
}

// A regular file, so that a pipe or a device cannot block the game or feed it for ever. Where the name
// leads is checked before it is opened, and again by what was opened, so that a link turned in between
// cannot lead elsewhere.
bool ReadNeighbour(std::vector<unsigned char>* bytes, std::string* reason, const std::string& joined,
                   void* user) {
  namespace fs = std::filesystem;
  auto& neighbours = *static_cast<Neighbours*>(user);
  const auto refuse = [&] {
    neighbours.refused[joined.substr(std::min(joined.size(), neighbours.folder.size() + 1))] = *reason;
    return false;
  };
  std::error_code error;
  if (!IsAllowed(joined, fs::weakly_canonical(joined, error), neighbours, *reason)) return refuse();
  const int descriptor = open(joined.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const bool isMissing = descriptor < 0 && errno == ENOENT;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      descriptor < 0 ? nullptr : fdopen(descriptor, "rb"), std::fclose);
  if (descriptor >= 0 && !file) close(descriptor);
  struct stat status {};
  if (!file) {
    *reason = isMissing ? "it is missing" : "it cannot be read";
  } else if (fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) {
    *reason = "it is not a regular file";
  } else if (IsAllowed(joined, fs::read_symlink(fmt::format("/proc/self/fd/{}", fileno(file.get())), error),
                       neighbours, *reason)) {
    bytes->resize(static_cast<size_t>(status.st_size));
    if (std::fread(bytes->data(), 1, bytes->size(), file.get()) != bytes->size())
      *reason = "it cannot be read";
  }
  return reason->empty() || refuse();
}

// The parser complains of a skin without bind matrices, which the format allows: each is then the identity.
void ForgetWhatIsNoFault(std::string& error) {
  static constexpr std::string_view kNoFault = "'inverseBindMatrices' property is missing in Skin.\n";
  for (size_t at; (at = error.find(kNoFault)) != error.npos;) error.erase(at, kNoFault.size());
}

// Names are taken as they stand, with nothing in them expanded.
std::string AsItStands(const std::string& name, void*) { return name; }
bool AlwaysThere(const std::string&, void*) { return true; }  // so that ReadNeighbour gives the reason

}  // namespace

File Parse(std::string_view path, const std::string& bytes) {
  const bool isBinary = bytes.starts_with("glTF");
  if (isBinary) CheckLength(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImage, nullptr);
  Neighbours neighbours{AssetPath(path).parent_path()};
  parser.SetFsCallbacks({.FileExists = AlwaysThere,
                         .ExpandFilePath = AsItStands,
                         .ReadWholeFile = ReadNeighbour,
                         .WriteWholeFile = nullptr,
                         .user_data = &neighbours});
  File file;
  std::string error, warning;
  const std::string& folder = neighbours.folder;
  const auto size = static_cast<unsigned>(bytes.size());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool isParsed = isBinary
                            ? parser.LoadBinaryFromMemory(&file, &error, &warning, data, size, folder)
                            : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, folder);
  ForgetWhatIsNoFault(error);
  if (!isParsed || !error.empty()) throw Error("{}", error.substr(0, error.find('\n')));
  for (const tinygltf::Image& image : file.images) {
    const auto refused = neighbours.refused.find(AsParserDecodes(image.uri));
    if (image.bufferView < 0 && image.image.empty() && refused != neighbours.refused.end()) {
      file.unread[image.uri] = refused->second;
    }
  }
  return file;
}

std::span<const unsigned char> ViewBytes(const File& file, int bufferView) {
  const tinygltf::BufferView& view = At(file.bufferViews, bufferView, "buffer view");
  const std::span bytes = At(file.buffers, view.buffer, "buffer").data;
  if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
    throw Error("buffer view {} reaches past the end of its buffer", bufferView);
  }
  return bytes.subspan(view.byteOffset, view.byteLength);
}

namespace {

// What `read` gives for `key`, read the first time it is asked for and kept with the file.
template <typename Key, typename Value>
const Value& Remembered(std::map<Key, Value>& known, const Key& key, auto read) {
  const auto [found, isNew] = known.try_emplace(key);
  if (!isNew) return found->second;
  try {
    found->second = read();
  } catch (...) {
    known.erase(found);
    throw;
  }
  return found->second;
}

}  // namespace

const std::vector<Vec4>& ReadVectors(const File& file, int accessor, Vec4 blank) {
  return Remembered(file.vectors, {accessor, {blank.x, blank.y, blank.z, blank.w}}, [&] {
    return ReadElements(file, accessor, 4, blank, [](Vec4& vector, int component, double value) {
      vector[component] = static_cast<float>(value);
    });
  });
}

const std::vector<Mat4>& ReadMatrices(const File& file, int accessor) {
  return Remembered(file.matrices, accessor, [&] {
    Spend(file.bindPoses, At(file.accessors, accessor, "accessor").count, kMostBindPoses,
          "skins' bind poses");
    return ReadElements(file, accessor, 16, Mat4(1), [](Mat4& matrix, int component, double value) {
      matrix[component / 4][component % 4] = static_cast<float>(value);
    });
  });
}

std::vector<uint32_t> ReadIndices(const File& file, int accessor) {
  return ReadElements(file, accessor, 1, uint32_t{0}, [](uint32_t& index, int, double value) {
    index = static_cast<uint32_t>(std::clamp<double>(value, 0, UINT32_MAX));
  });
}

void Spend(size_t& spent, size_t more, size_t most, std::string_view what) {
  spent += more;
  if (spent > most) throw Error("its {} number more than {}", what, most);
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 blank) {
  if (numbers.size() > 4) throw Error("a vector has too many numbers");
  std::ranges::copy(numbers, glm::value_ptr(blank));
  return blank;
}

}  // namespace engine::gltf
