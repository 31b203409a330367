/*
 * Keeps the tree of game objects and moves ownership within it. An object is owned by one list,
 * either its parent's children or its scene's roots, and changing parent or scene hands the
 * unique_ptr from one list to another while raw pointers stay valid. Whether an object is active
 * depends on its own flag and on its parent; when the combined result flips, the enabling and
 * disabling helpers are run. A destroyed object can still be reached for a while, hence the
 * IsAlive checks.
 */
#include "Platform/Engine/GameObject.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {

namespace detail {
Scene* ActiveSceneOrDefault();
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {
  ++detail::LiveObjectCounter();
}

GameObject::~GameObject() {
  // Children and components go without steps: their steps ran when they were destroyed.
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  if (parent && !parent->IsAlive()) {
    Log::Error(Log::Format("GameObject '{0}' cannot be created under a destroyed parent", name));
    parent = nullptr;
  }
  Scene* scene = parent ? parent->scene_ : detail::ActiveSceneOrDefault();
  auto owned = std::make_unique<GameObject>(std::move(name), scene);
  GameObject* raw = owned.get();
  if (parent) {
    // Copied before any component exists, so a child created under an inactive parent starts out
    // inactive.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->AdoptChild(std::move(owned));
  } else {
    scene->mutableRoots().push_back(std::move(owned));
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (!IsAlive() || activeSelf_ == active) return;
  // The flag is stored even when an inactive parent hides its effect; it then counts once the
  // parent becomes active.
  activeSelf_ = active;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  bool now = parentActive && active;
  if (now == activeInHierarchy_) return;
  if (now) {
    detail::AwakeAndEnable(this);
  } else {
    detail::DisableSubtree(this);
  }
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Detaches the object, attaches it elsewhere, then restores its world placement if asked and
// updates its active state. A null parent makes it a root of its current scene.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (!IsAlive() || parent == parent_) return;
  if (parent && !parent->IsAlive()) return;
  // Walks up from the new parent; meeting this object on the way would mean a cycle. It also
  // catches an object given itself as parent.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error(Log::Format("Cannot parent '{0}' under its own child", name_));
      return;
    }
  }
  // World values must be read before detaching, because they depend on the old parent chain.
  Affine2D world = transform_.WorldMatrix();
  float worldRotation = transform_.rotationZ();
  Vec3 worldScale = transform_.lossyScale();
  bool wasActive = activeInHierarchy_;

  // Sole owner between the two lists: if it were dropped here, the object would be deleted.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->ReleaseChild(this);
  } else if (scene_) {
    auto& roots = scene_->mutableRoots();
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
  }
  if (!self) return;

  if (parent) {
    parent->AdoptChild(std::move(self));
    if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
  } else {
    parent_ = nullptr;
    scene_->mutableRoots().push_back(std::move(self));
  }

  if (worldPositionStays) {
    Affine2D parentWorld = parent_ ? parent_->transform_.WorldMatrix() : Affine2D{};
    // Only x and y are recomputed; the local z stays as it was.
    Vec2 local = parentWorld.Inverse().Apply({world.tx, world.ty});
    transform_.localPosition.x = local.x;
    transform_.localPosition.y = local.y;
    float parentRotation = parent_ ? parent_->transform_.rotationZ() : 0.0f;
    // A world rotation of 90 under a parent at 30 becomes a local 60.
    transform_.localEulerAngles.z = worldRotation - parentRotation;
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
    // A parent scale of 0 cannot be undone, so the world scale is then used as the local one.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                             safeDiv(worldScale.z, parentScale.z)};
  }

  // Compared with the state before the move, so objects that stay active or stay inactive run no
  // steps.
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now && !wasActive) {
    detail::AwakeAndEnable(this);
  } else if (!now && wasActive) {
    detail::DisableSubtree(this);
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index].get();
}

// Follows a path such as "a/b" one level at a time, direct children only. Among living children of
// the same name the first wins.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->IsAlive() && child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and answers null, not the object itself.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

int GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->rootObjects() : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->mutableRoots() : nullptr);
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  // Out-of-range positions are pulled to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index is the final position, after removal: in A, B, C, moving A to 2 gives B, C, A.
  list->insert(list->begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->mutableRoots() : nullptr);
  // An empty list passes -1, which SetSiblingIndex ignores because it returns early on an empty
  // list.
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  // A negative index, or one past the end, appends.
  if (index < 0 || index > static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
}

// The caller becomes the owner and must place the child somewhere, since letting the result go
// deletes it. Null means it was not a child here.
std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

std::unique_ptr<Component> GameObject::ReleaseComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
  if (it == components_.end()) return nullptr;
  auto owned = std::move(*it);
  components_.erase(it);
  return owned;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The caller still gets a pointer, but to a component already marked destroyed. It is used after
  // ownership has passed on, so the graveyard has to keep it alive.
  if (!IsAlive()) {
    Log::Error(Log::Format("Cannot add a component to the destroyed object '{0}'", name_));
    detail::Graveyard(std::move(component));
    raw->MarkDestroyed();
    return raw;
  }
  raw->AttachTo(this);
  components_.push_back(std::move(component));
  // Comes last, so the component is already attached and in the list when it is announced.
  detail::ComponentAdded(this, raw);
  return raw;
}

void DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object)) return;
  // The whole tree moves, so a call on a child keeps its ancestors and siblings too.
  GameObject* root = object->root();
  Scene* keep = SceneManager::KeepAliveScene();
  Scene* from = root->scene();
  if (from == keep || !from) return;
  auto& roots = from->mutableRoots();
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots.end()) return;
  auto owned = std::move(*it);
  roots.erase(it);
  // Descendants hold their own scene pointer, so each has to be updated along with the root.
  owned->SetSceneRecursive(keep);
  keep->mutableRoots().push_back(std::move(owned));
}

}  // namespace Engine
