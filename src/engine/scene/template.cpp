/*
 * Keeps recipes in a registry by path and builds objects from them. Each copy is filled under the
 * inactive workshop, then either moved to its parent or destroyed after a look. Handles to one
 * template share its recipe, and with it the mark that it has been preloaded.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct Registry {
  std::map<std::string, Template> templates;
  int copies = 0;
};

// `prepare` runs second, so it can override what `build` has set. A copy whose building fails is
// destroyed before the exception goes on.
void Build(Object& copy, const Template::Builder& build, const Template::Builder& prepare = {}) {
  try {
    build(copy);
    if (prepare) prepare(copy);
  } catch (...) {
    copy.DestroyNow();
    throw;
  }
}

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

Template Template::Register(const std::string& path, Builder build) {
  // "ui/Shop" is named "Shop"; without a slash `rfind` gives `npos`, which plus 1 is 0, so the
  // whole path is the name. Registering a path again replaces its template, but handles given out
  // earlier keep the old recipe.
  return Service<Registry>().templates[path] = Template(path.substr(path.rfind('/') + 1), std::move(build));
}

Template Template::Find(const std::string& path) {
  const auto& templates = Service<Registry>().templates;
  const auto found = templates.find(path);
  return found == templates.end() ? Template() : found->second;
}

Template Template::Load(const std::string& path) {
  if (Template found = Find(path)) return found;
  throw Error("there is no template \"{}\"", path);
}

const Template::Recipe& Template::GetRecipe() const {
  if (!recipe_) throw std::logic_error("an empty template was used");
  return *recipe_;
}

const std::string& Template::Name() const { return GetRecipe().name; }

Object& Template::Instantiate(Object* parent, const Builder& prepare) const {
  const Recipe& recipe = GetRecipe();
  // All templates share the counter: "Walker 12" may be followed by "Crate 13".
  Object& copy =
      SceneGraph::Get().Workshop().AddChild(fmt::format("{} {}", recipe.name, ++Service<Registry>().copies));
  Build(copy, recipe.build, prepare);
  // Last, because leaving the workshop is what lets the callbacks run.
  copy.SetParent(parent, false);
  return copy;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
  return Instantiate(parent, [&](Object& copy) {
    copy.SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // Takes the parent's turn out: under a parent turned by 90 degrees, a wanted 90 degrees about
    // the same axis becomes no local turn.
    copy.SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
  });
}

void Template::Preload() const {
  // Marked before the build, so a builder that preloads its own template does not recurse.
  if (!std::exchange(GetRecipe().isPreloaded, true)) Inspect([](Object&) {});
}

// The copy never leaves the workshop.
void Template::Inspect(const Builder& look) const {
  const Recipe& recipe = GetRecipe();
  Object& copy = SceneGraph::Get().Workshop().AddChild(recipe.name);
  try {
    Build(copy, recipe.build);
    look(copy);
  } catch (...) {
    copy.DestroyNow();
    throw;
  }
  copy.DestroyNow();
}

void Template::PreloadAll(std::string_view pathPrefix) {
  for (const auto& [path, found] : Service<Registry>().templates) {
    if (path.starts_with(pathPrefix)) found.Preload();
  }
}

}  // namespace engine
