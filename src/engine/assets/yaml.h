// Reads the YAML files that designers write. Whatever is missing or of the wrong kind throws `Error` with
// the file and the line.
//
//   const Yaml gun = Yaml::Load("tuning/guns.yaml")[3];
//   gun.AllowKeys({"name", "price", "tint"});
//   price = gun["price"].Int();
//   tint = gun.Get("tint", kWhite);
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One node of a file. Cheap to copy.
class Yaml {
 public:
  static Yaml Load(const std::string& asset);  // read once in a world
  static Yaml Parse(const std::string& text, const std::string& fileName);

  bool IsMap() const;
  bool IsList() const;

  // ---- Maps
  bool Has(std::string_view key) const;
  Yaml operator[](std::string_view key) const;
  std::vector<std::pair<std::string, Yaml>> Entries() const;           // in the file's order
  void AllowKeys(std::initializer_list<std::string_view> keys) const;  // refuses any other: a misspelling

  template <typename T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].As<T>() : fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }

  // ---- Lists
  int Size() const { return static_cast<int>(Items().size()); }
  Yaml operator[](int index) const;
  const std::vector<Yaml>& Items() const;
  std::vector<Yaml> ItemsOf(std::string_view key) const;  // none when the key is absent

  template <typename T>
  std::vector<T> List() const {
    std::vector<T> values;
    for (const Yaml& item : Items()) values.push_back(item.As<T>());
    return values;
  }

  // ---- Values. T is bool, int, float, std::string, Vec2, Vec3 or Color ("#rrggbb", or four numbers).
  template <typename T>
  T As() const;
  int Int() const;
  float Float() const;
  const std::string& Text() const;

  // The value that goes with this node's text.
  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == Text()) return value;
      (names += names.empty() ? "" : ", ") += name;
    }
    Fail("\"" + Text() + "\" is none of " + names);
  }

  std::string Where() const;  // "levels/03.yaml:12"
  [[noreturn]] void Fail(std::string_view reason) const;

  struct Node;

 private:
  explicit Yaml(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  const Yaml* Find(std::string_view key) const;

  std::shared_ptr<const Node> node_;
};

template <>
bool Yaml::As<bool>() const;
template <>
int Yaml::As<int>() const;
template <>
float Yaml::As<float>() const;
template <>
std::string Yaml::As<std::string>() const;
template <>
Vec2 Yaml::As<Vec2>() const;
template <>
Vec3 Yaml::As<Vec3>() const;
template <>
Color Yaml::As<Color>() const;

}  // namespace engine
