// A named node of the scene, with a transform, a layer, a tag and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

// Which objects a search of a family looks at: those that are switched on, or all.
enum class Among { kActive, kAll };

// Objects belong to the scene. A plain pointer or reference to one, or to a component, is good until the
// end of the step; keep a `Ref`.
class Object final : public Referable {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // A new, active object at the top of the scene.
  static Object& Create(std::string name);

  // The first active object of that name anywhere, or null. "UI/Canvas" goes on to a child.
  static Object* FindInScene(std::string_view path);

  // The first T on an active object anywhere, or null.
  template <typename T>
  static T* FindInScene() {
    return SceneRoot().GetInChildren<T>();
  }
  template <typename T>
  static std::vector<Ref<T>> FindAllInScene() {
    return SceneRoot().GetAllInChildren<T>();
  }

  // ---- Life

  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return activeInScene_; }  // it and all its ancestors
  void SetActive(bool active);

  // How often it has stopped being active in the scene.
  int TimesHidden() const { return timesHidden_; }

  // Destroys it and its descendants at the end of the step, or of the step in which `seconds` of game
  // time have passed.
  void Destroy(float seconds = 0);
  void DestroyNow();

  // An object at the top of the scene then survives scene loads.
  void KeepAcrossScenes() { kept_ = true; }

  // ---- Components

  // On an active object the component is created and enabled before this returns.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // These give null when there is no such component.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <typename T>
  T* GetInParents() const {  // its own first
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <typename T>
  T* GetInChildren(Among among = Among::kActive) const {  // its own first, then depth first
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if ((*child)->IsAmong(among)) found = (*child)->GetInChildren<T>(among);
    }
    return found;
  }

  // Calls `visitor` for each T of its own. The visitor must not add or remove components.
  template <typename T, typename Visitor>
  void ForEach(Visitor&& visitor) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) visitor(*found);
    }
  }

  template <typename T>
  std::vector<Ref<T>> GetAllInChildren(Among among = Among::kActive) {
    std::vector<Ref<T>> all;
    Visit(among,
          [&all](Object& object) { object.ForEach<T>([&all](T& found) { all.emplace_back(found); }); });
    return all;
  }

  template <typename T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // In the order in which they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Offers the text to each component's `OnMessage`. False when none knows the method.
  bool SendMessage(std::string_view method, std::string_view text);

  // For physics: calls each component's `OnTriggerEnter`.
  void SendTriggerEnter(Collider& other);

  // ---- Family

  // A new last child at the parent's origin, on the parent's layer.
  Object& AddChild(std::string childName);

  Object* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

  // Becomes the last child of `parent`, or goes to the top of the scene for null. It stays where it is in
  // the world, or else keeps its local position, rotation and scale.
  void SetParent(Object* parent, bool stayInPlace = true);

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& Child(int index) const { return *children_.at(index); }
  std::vector<Ref<Object>> Children() const;  // a snapshot

  // A child by name or path ("bar/fill"), or a descendant at any depth by name; hidden ones too.
  Object* Find(std::string_view path) const;
  Object* FindDescendant(std::string_view descendantName) const;
  bool IsWithin(const Object& ancestor) const;  // or is that object

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // Calls `visitor` for it and its descendants, parents first. The visitor must not change the family.
  template <typename Visitor>
  void Visit(Among among, Visitor&& visitor) {
    visitor(*this);
    for (const auto& child : children_) {
      if (child->IsAmong(among)) child->Visit(among, visitor);
    }
  }

  void SetLayerWithChildren(int newLayer);
  std::string Path() const;  // "UI/Canvas/PanelMain 3/startBtn"

  // ---- Transform

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_, localScale_); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation, localScale_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition_, localRotation_, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    localPosition_ = position;
    localRotation_ = rotation;
    localScale_ = scale;
    if (!worldStale_) MarkMoved();
  }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Translate(Vec3 alongOwnAxes) { SetPosition(Position() + Rotation() * alongOwnAxes); }
  void Rotate(Vec3 degreesAboutOwnAxes);
  void LookAt(Vec3 point, Vec3 up = kUp);  // nothing happens when it stands on the point

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  const Mat4& WorldMatrix() const {
    if (worldStale_) UpdateWorldMatrix();
    return worldMatrix_;
  }

 private:
  friend class SceneGraph;

  explicit Object(std::string name) : name(std::move(name)) {}

  static Object& SceneRoot();

  bool IsAmong(Among among) const { return active_ || among == Among::kAll; }
  Component& Attach(std::unique_ptr<Component> component);
  void MoveUnder(Object& parent);

  // Brings `activeInScene_` up to date in the family, and lists the components that it affects.
  void SpreadActivity(std::vector<Component*>& affected);
  void RefreshActivity();

  void MarkMoved();
  void UpdateWorldMatrix() const;

  Object* parent_ = nullptr;  // the top of the scene hangs under a root that `Parent` does not show
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable Mat4 worldMatrix_{1};
  mutable bool worldStale_ = true;  // then so are all its descendants

  bool active_ = true;
  bool activeInScene_ = false;
  bool kept_ = false;
  bool destroyed_ = false;
  int timesHidden_ = 0;
};

}  // namespace engine
