// Templates: recipes for objects. Each is a function that fills an empty object with components and
// children. The object is built inactive and then activated, so every field is set before `OnCreate`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

// Cheap to copy. A default one is empty and tests false; making a copy from it throws.
class Template {
 public:
  using Builder = std::function<void(Object& root)>;

  Template() = default;
  Template(std::string name, Builder build);

  // The registry, by resource path. A template is named after the last part of its path.
  static Template Register(const std::string& path, Builder build);
  static Template Find(const std::string& path);  // empty when there is none
  static Template Load(const std::string& path);  // throws `Error` when there is none

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Name() const;

  // A copy, named after the template plus a serial number ("Walker 12"), under `parent` or at the top of
  // the scene, with the local transform that the builder gave it. `prepare` runs before it is activated.
  Object& Instantiate(Object* parent = nullptr, const Builder& prepare = {}) const;

  // The same at a place in the world.
  Object& Instantiate(Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr) const;

  // Has the models and pictures that a copy needs read now, so that the first one causes no stutter.
  void Preload() const;
  // Builds a copy that is never activated, so none of its components is called, hands it to `look` and
  // destroys it at once.
  void Inspect(const Builder& look) const;
  static void PreloadAll(std::string_view pathPrefix);

 private:
  struct Recipe {
    std::string name;
    Builder build;
    mutable bool isPreloaded = false;
  };

  const Recipe& GetRecipe() const;

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace engine
