#pragma once
// GameObject — a scene object: a name, a transform, components and children, active flags.
//
//   GameObject::Create(name, parent)    new active object (in the active scene when parent is null)
//   AddComponent<T>(args...)            runs Awake/OnEnable at once when the object is active
//                                       (inside a BuildScope they wait until the scope closes)
//   GetComponent<T>() ...               exact class or subclass, first match in order
//   SetActive(bool) / activeSelf() / activeInHierarchy()
//   SetParent, children(), Find("a/b"), sibling order (= drawing order, last on top)
//
// The object owns its components and children. Destroy() marks it dead at once; memory goes at frame end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

namespace Engine {

class Scene;

class GameObject : public Object {
 public:
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  GameObject* root();
  // Moves under a new parent (null: root of the parent's scene, or of this object's scene).
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  const std::vector<std::unique_ptr<GameObject>>& childrenOwned() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  GameObject* Find(std::string_view path) const;  // "child/grandchild"
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Engine bookkeeping; not for game code.
  GameObject(std::string name, Scene* scene);
  void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
  std::unique_ptr<GameObject> ReleaseChild(GameObject* child);
  std::unique_ptr<Component> ReleaseComponent(Component* component);
  void SetSceneRecursive(Scene* scene);
  void SetActiveInHierarchyFlag(bool value) { activeInHierarchy_ = value; }
  void SetParentPointer(GameObject* p) { parent_ = p; }
  void MarkDestroyed() { MarkDead(); }
  Component* AddComponentInstance(std::unique_ptr<Component> component);

 private:
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Opens a build: components added meanwhile wait with Awake/OnEnable until the outermost scope closes,
// so a builder can set their fields first. Scene builders and templates run inside one.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Moves the object's root to the keep-alive scene, which survives every scene change.
void DontDestroyOnLoad(GameObject* object);

// ---- template definitions ----

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  AddComponentInstance(std::move(owned));
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (c->IsAlive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (!child->IsAlive()) continue;
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* c : GetComponents<T>()) out.push_back(c);
  for (const auto& child : children_) {
    if (!child->IsAlive()) continue;
    for (T* c : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* found = o->GetComponent<T>()) return found;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace Engine
