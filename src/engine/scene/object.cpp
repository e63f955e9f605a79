/*
 * Keeps the tree of objects: who owns whom, which objects are active in the scene, and how they
 * are found by name. A parent owns its children through `children_`, while `parent_` is a plain
 * pointer back. A change of activity first spreads through the family as flags and only then
 * reaches the components, which call their own callbacks. Moving an object to another parent goes
 * through the same refresh.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/guard.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Object& Object::SceneRoot() { return SceneGraph::Get().Root(); }

Object& Object::Create(std::string name) { return SceneRoot().AddChild(std::move(name)); }

// The hidden root is passed over because it has no parent. When an object matches the first name
// but lacks the rest of the path, `found` stays null and the search goes on to the next match.
Object* Object::FindInScene(std::string_view path) {
  const auto split = SplitPath(path);
  Object* found = nullptr;
  SceneRoot().Visit(Among::kActive, [&](Object& object) {
    if (found || !object.parent_ || object.name != split.first) return;
    found = split.second.empty() ? &object : object.Find(split.second);
  });
  return found;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActivity();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  // The root has no parent, so it must not come through here.
  const bool active = active_ && !destroyed_ && parent_->activeInScene_;
  // The children's state depends on this one only through `activeInScene_`, so an unchanged value
  // ends the walk for the whole branch.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  // Routines compare this count, so hiding and showing an object again within one step still ends
  // them.
  timesHidden_ += !active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

// All flags of the family are settled before the first callback, so no callback sees it half
// switched. If a callback changes the activity again, later components catch up with the newest
// state.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->CatchUp();
}

void Object::Destroy(float seconds) { SceneGraph::Get().DestroyLater(*this, seconds); }

void Object::DestroyNow() { SceneGraph::Get().DestroyNow(*this); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // `CatchUp` reads the object, so this must come first.
  attached.object_ = this;
  attached.CatchUp();
  return attached;
}

bool Object::SendMessage(std::string_view method, std::string_view text) {
  bool known = false;
  // Goes by index and reads the size again each time, because a handler may add components and so
  // move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Guarded(*this, [&] { known |= components_[i]->OnMessage(method, text); });
  }
  return known;
}

void Object::SendTriggerEnter(Collider& other) {
  // A handler that hides the object keeps the remaining components from hearing of the trigger.
  for (std::size_t i = 0; i < components_.size() && activeInScene_; ++i) {
    Guarded(*this, [&] { components_[i]->OnTriggerEnter(other); });
  }
}

Object& Object::AddChild(std::string childName) {
  Object& child = *children_.emplace_back(new Object(std::move(childName)));
  child.parent_ = this;
  child.layer = layer;
  // Copied without a refresh, as a new child has no components that would need callbacks.
  child.activeInScene_ = activeInScene_;
  return child;
}

void Object::MoveUnder(Object& parent) {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<Object> self = std::move(*place);
  parent_->children_.erase(place);
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  MarkMoved();
}

void Object::SetParent(Object* parent, bool stayInPlace) {
  if (destroyed_) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error("an object cannot hang under itself");
  // Read before the move, since these values depend on the old parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  MoveUnder(parent ? *parent : SceneRoot());
  if (stayInPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent_->WorldScale();
    // A parent scaled to zero on some axis allows no division, so the local scale then stays as it
    // was. Otherwise a world scale of 6 under a parent scale of 2 becomes a local 3.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  RefreshActivity();
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Object* Object::Find(std::string_view path) const {
  const auto [first, rest] = SplitPath(path);
  for (const auto& child : children_) {
    // The first child of that name decides: a later sibling with the same name is not tried when
    // the rest of the path is missing here.
    if (child->name == first) return rest.empty() ? child.get() : child->Find(rest);
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    // Searches this child's whole branch before the next sibling, so a deep match can come before
    // a shallower one.
    if (Object* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                          siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
  // With children a, b, c, d, moving a to 2 gives b, c, a, d, and moving d to 1 gives a, d, b, c.
  // The others keep their order.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
}

void Object::SetLayerWithChildren(int newLayer) {
  Visit(Among::kAll, [newLayer](Object& object) { object.layer = newLayer; });
}

std::string Object::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

}  // namespace engine
