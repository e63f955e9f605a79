/*
 * Copies a parsed YAML document into a tree of nodes that know their file and line. Load keeps one
 * tree for each asset and hands new text to Parse, where Node::From copies the library's nodes
 * recursively within limits on depth and number. The typed readers rest on Text, Items and Find,
 * which check the node's kind and end in Fail when it is wrong, so a caller gets either a value or
 * an Error that names the place.
 */
#include "engine/assets/yaml.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/assets/files.h"
#include "engine/core/error.h"
#include "engine/core/parse.h"
#include "engine/core/service.h"

namespace engine {

struct Yaml::Node {
  // How many nodes a copy may still make, and whether it has met an alias.
  struct Budget {
    int nodesLeft;
    int farthest = -1;  // the furthest place in the text of a node copied so far
    bool hasAliases = false;
  };

  // Copies the tree below `source`, each alias anew.
  static Yaml From(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth,
                   Budget& budget);

  std::shared_ptr<const std::string> file;
  int line = 0;
  YAML::NodeType::value type = YAML::NodeType::Null;
  std::string text;
  std::vector<Yaml> keys;   // of a map
  std::vector<Yaml> items;  // of a list, or a map's values
};

namespace {

constexpr int kDeepest = 32;  // an alias can make a node hold itself
// Aliases of aliases multiply: a few hundred bytes could stand for more nodes than memory holds. The
// biggest level has well under a thousand.
constexpr int kMostNodes = 100'000;

struct LoadedFiles {
  std::map<std::string, Yaml> byAsset;
};

// The list must have exactly as many numbers as the vector: a Vec3 takes [1, 2, 3] and refuses [1,
// 2]. IsList is asked first because Size itself fails on other kinds, with a less helpful message.
template <typename Vector>
Vector ReadVector(const Yaml& node) {
  if (!node.IsList() || node.Size() != Vector::length()) {
    node.Fail(fmt::format("a list of {} numbers is expected", Vector::length()));
  }
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = node[i].Float();
  return vector;
}

}  // namespace

Yaml Yaml::Node::From(const YAML::Node& source, const std::shared_ptr<const std::string>& file, int depth,
                      Budget& budget) {
  const auto node = std::make_shared<Node>(Node{file, std::max(source.Mark().line, 0) + 1, source.Type()});
  // This handle shares the node that is still being filled, so Fail can name its place before the
  // copy is complete.
  const Yaml result(node);
  if (depth > kDeepest) result.Fail("it is nested too deeply");
  // Nodes are copied in the order of the text, so one that lies before another already copied is an
  // alias's.
  budget.hasAliases |= source.Mark().pos < budget.farthest;
  budget.farthest = std::max(budget.farthest, source.Mark().pos);
  // The budget is shared by the whole recursion and map keys count too: node 100,000 still passes
  // and the next one fails. The alias flag only picks the wording.
  if (--budget.nodesLeft < 0) {
    const char* what = budget.hasAliases ? "its aliases make" : "it has";
    result.Fail(fmt::format("{} more than {} nodes", what, kMostNodes));
  }
  if (source.IsScalar()) node->text = source.Scalar();
  std::unordered_set<std::string> keys;  // a map's, so far
  for (const auto& child : source) {
    if (source.IsMap()) {
      // Text fails on a key that is a map, a list or null, so every key kept is a single value.
      // Find and AllowKeys can then read the keys without meeting another kind.
      const Yaml key = From(child.first, file, depth + 1, budget);
      if (!keys.insert(key.Text()).second) key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
      node->keys.push_back(key);
    }
    // For a map, a key and its value are added in the same round, so one index finds both; Find
    // and Entries rely on this.
    node->items.push_back(From(source.IsMap() ? child.second : child, file, depth + 1, budget));
  }
  return result;
}

Yaml Yaml::Load(const std::string& asset) {
  auto& files = Service<LoadedFiles>().byAsset;
  // Parse runs before anything is stored, so a file that fails leaves no entry and is read again
  // at the next Load.
  if (!files.contains(asset)) files.emplace(asset, Parse(ReadAsset(asset), asset));
  return files.at(asset);
}

Yaml Yaml::Parse(const std::string& text, const std::string& fileName) {
  try {
    Node::Budget budget{kMostNodes};
    // The file name is stored once and shared by all nodes of the tree.
    return Node::From(YAML::Load(text), std::make_shared<std::string>(fileName), 0, budget);
  } catch (const YAML::Exception& failure) {
    throw Error("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg);
  }
}

bool Yaml::IsMap() const { return node_->type == YAML::NodeType::Map; }

bool Yaml::IsList() const { return node_->type == YAML::NodeType::Sequence; }

const Yaml* Yaml::Find(std::string_view key) const {
  if (!IsMap()) Fail("keys and values are expected");
  const auto found = std::ranges::find(node_->keys, key, &Yaml::Text);
  // The pointer leads into the node's own items, so it holds only while some handle keeps that
  // node alive.
  return found == node_->keys.end() ? nullptr : &node_->items[found - node_->keys.begin()];
}

bool Yaml::Has(std::string_view key) const { return Find(key) != nullptr; }

Yaml Yaml::operator[](std::string_view key) const {
  if (const Yaml* value = Find(key)) return *value;
  Fail(fmt::format("\"{}\" is missing", key));
}

std::vector<std::pair<std::string, Yaml>> Yaml::Entries() const {
  if (!IsMap()) Fail("keys and values are expected");
  std::vector<std::pair<std::string, Yaml>> entries;
  for (std::size_t i = 0; i < node_->keys.size(); ++i)
    entries.emplace_back(node_->keys[i].Text(), node_->items[i]);
  return entries;
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
  if (!IsMap()) Fail("keys and values are expected");
  for (const Yaml& key : node_->keys) {
    if (std::ranges::find(keys, key.Text()) != keys.end()) continue;
    // Raised on the key rather than the map, so the message gives the line of the misspelling
    // itself.
    key.Fail(fmt::format("unknown key \"{}\"; known here: {}", key.Text(), fmt::join(keys, ", ")));
  }
}

// A map keeps its values in items as well, so without this check it would pass for a list.
const std::vector<Yaml>& Yaml::Items() const {
  if (!IsList()) Fail("a list is expected");
  return node_->items;
}

Yaml Yaml::operator[](int index) const {
  if (index < 0 || index >= Size()) Fail(fmt::format("the list has no item {}", index));
  return node_->items[index];
}

// Only an absent key gives an empty list; a key that is there with nothing after its colon is
// null, and Items refuses it.
std::vector<Yaml> Yaml::ItemsOf(std::string_view key) const {
  const Yaml* list = Find(key);
  return list ? list->Items() : std::vector<Yaml>();
}

// Null is not a scalar: a value left blank fails here, while a quoted empty string passes.
const std::string& Yaml::Text() const {
  if (node_->type != YAML::NodeType::Scalar) Fail("a single value is expected");
  return node_->text;
}

int Yaml::Int() const {
  if (const auto value = ParseNumber<int>(Text())) return *value;
  Fail(fmt::format("\"{}\" is not a whole number", Text()));
}

float Yaml::Float() const {
  if (const auto value = ParseNumber<float>(Text())) return *value;
  Fail(fmt::format("\"{}\" is not a number", Text()));
}

// Only these two spellings pass; "yes" or "True" fails with the list of choices.
template <>
bool Yaml::As<bool>() const {
  return OneOf<bool>({{"true", true}, {"false", false}});
}

template <>
int Yaml::As<int>() const {
  return Int();
}

template <>
float Yaml::As<float>() const {
  return Float();
}

template <>
std::string Yaml::As<std::string>() const {
  return Text();
}

template <>
Vec2 Yaml::As<Vec2>() const {
  return ReadVector<Vec2>(*this);
}

template <>
Vec3 Yaml::As<Vec3>() const {
  return ReadVector<Vec3>(*this);
}

template <>
Color Yaml::As<Color>() const {
  if (IsList()) return ReadVector<Color>(*this);
  const std::string& text = Text();
  // Size is tested before text[0] is read, and the digits before std::stoul, which therefore
  // cannot throw: "#ff8800" becomes 0xff8800. In the file the value needs quotes, since a bare #
  // after a space starts a comment and leaves null.
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    Fail(fmt::format("\"{}\" is not a colour such as \"#ff8800\"", text));
  }
  return Rgb(std::stoul(text.substr(1), nullptr, 16));
}

std::string Yaml::Where() const { return fmt::format("{}:{}", *node_->file, node_->line); }

void Yaml::Fail(std::string_view reason) const { throw Error("{}: {}", Where(), reason); }

}  // namespace engine
