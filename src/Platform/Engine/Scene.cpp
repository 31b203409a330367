/*
 * Queues scene loads and unloads and carries them out in ProcessPending, so a request does not
 * tear scenes down in the middle of the code that made it. Activate then builds the new scene,
 * tells the listeners and completes the operation. Scenes taken out of service move to a retired
 * list and are freed when the next ProcessPending begins, so their pointers stay valid until then.
 * The state is one static without a lock, so calls belong on the frame thread.
 */
#include "Platform/Engine/Scene.h"

#include <algorithm>
#include <map>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// The header only forward-declares GameObject, and deleting the owned roots needs the complete
// type, so the destructor is defined here.
Scene::~Scene() = default;

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  progress_ = 1.0f;
  done_ = true;
  // done_ is already true and the list is detached, so a callback that registers another one has
  // it run at once and cannot grow the vector being walked.
  auto callbacks = std::move(completed_);
  completed_.clear();
  for (auto& cb : callbacks) {
    try {
      cb(*this);
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Exception in a scene operation's completion: {0}", e.what()));
    }
  }
}

namespace {

enum class OpKind { Load, Unload };

struct PendingOp {
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  LoadSceneMode mode;
  OpKind kind;
  int stage = 0;  // loads: 0 = asked, 1 = loaded and waiting for activation
};

struct SceneState {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> keepAlive;
  Scene* active = nullptr;
  std::vector<PendingOp> pending;
  std::vector<std::function<void(Scene&)>> loadedListeners;
  std::vector<std::unique_ptr<Scene>> retired;  // freed with the frame's other dead objects
};
SceneState& St() {
  static SceneState state;
  return state;
}

void DestroyScene(Scene& scene) {
  auto& roots = scene.mutableRoots();
  // Destroying a root removes it from the list, so always take the first.
  while (!roots.empty()) {
    GameObject* root = roots.front().get();
    if (root->IsAlive()) {
      detail::DestroyObject(root);
    } else {
      // A root that is already dead is not destroyed again: its ownership moves to the graveyard,
      // and erasing the emptied slot lets the loop advance.
      detail::Graveyard(std::move(roots.front()));
      roots.erase(roots.begin());
    }
  }
  scene.SetLoaded(false);
}

void RemoveScene(Scene* scene) {
  auto& list = St().loaded;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.get() == scene; });
  if (it == list.end()) return;
  St().retired.push_back(std::move(*it));
  list.erase(it);
  // active points into loaded without owning, so it must move on when its scene leaves: with A, B
  // and C loaded and B active, removing B makes A active.
  if (St().active == scene) St().active = list.empty() ? nullptr : list.front().get();
}

void Activate(PendingOp& p) {
  SceneState& s = St();
  if (p.mode == LoadSceneMode::Single) {
    // RemoveScene erases from s.loaded, so the loop walks a copy of the pointers.
    std::vector<Scene*> old;
    for (auto& scene : s.loaded) old.push_back(scene.get());
    for (Scene* scene : old) {
      DestroyScene(*scene);
      RemoveScene(scene);
    }
  }
  auto scene = std::make_unique<Scene>(p.name);
  Scene* raw = scene.get();
  s.loaded.push_back(std::move(scene));
  if (p.mode == LoadSceneMode::Single || !s.active) s.active = raw;
  // In an additive load over active scene A, previousActive is A and is restored after the build.
  // With no active scene, the line above has already chosen the new one, so it stays active.
  Scene* previousActive = s.active;
  s.active = raw;  // objects the builder creates land in the new scene
  {
    BuildScope build;
    try {
      // The builder is looked up now, so registering the name again after the request takes
      // effect. If it throws a std::exception, the scene still counts as loaded, the listeners run
      // and the operation completes.
      s.builders[p.name](*raw);
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Exception while building scene '{0}': {1}", p.name, e.what()));
    }
  }
  if (p.mode == LoadSceneMode::Additive) s.active = previousActive;
  raw->SetLoaded(true);
  for (auto& listener : s.loadedListeners) listener(*raw);
  p.op->Complete();
}

std::shared_ptr<AsyncOperation> Enqueue(const std::string& name, LoadSceneMode mode, int stage) {
  if (!SceneManager::IsRegistered(name)) {
    Log::Error(Log::Format("Scene '{0}' couldn't be loaded because it has not been registered", name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  St().pending.push_back({op, name, mode, OpKind::Load, stage});
  return op;
}

}  // namespace

namespace detail {
// Creates an empty scene on demand, so callers get a non-null pointer; the loaded listeners are
// not told of it.
Scene* ActiveSceneOrDefault() {
  SceneState& s = St();
  if (!s.active) {
    s.loaded.push_back(std::make_unique<Scene>("Untitled"));
    s.active = s.loaded.back().get();
    s.active->SetLoaded(true);
  }
  return s.active;
}
}  // namespace detail

namespace SceneManager {

void Register(const std::string& name, Builder builder) { St().builders[name] = std::move(builder); }

bool IsRegistered(const std::string& name) { return St().builders.count(name) > 0; }

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Enqueue(name, mode, 0);
}

void LoadScene(const std::string& name, LoadSceneMode mode) {
  if (auto op = Enqueue(name, mode, 1)) op->SetProgress(0.9f);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    Log::Error(Log::Format("Scene '{0}' cannot be unloaded because it is not loaded", name));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  St().pending.push_back({op, name, LoadSceneMode::Additive, OpKind::Unload, 0});
  return op;
}

Scene* GetActiveScene() { return detail::ActiveSceneOrDefault(); }

Scene* GetSceneByName(const std::string& name) {
  for (auto& scene : St().loaded)
    if (scene->name() == name) return scene.get();
  return nullptr;
}

Scene* KeepAliveScene() {
  SceneState& s = St();
  if (!s.keepAlive) {
    s.keepAlive = std::make_unique<Scene>("DontDestroyOnLoad");
    s.keepAlive->SetLoaded(true);
  }
  return s.keepAlive.get();
}

std::vector<Scene*> LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& scene : St().loaded) out.push_back(scene.get());
  if (St().keepAlive) out.push_back(St().keepAlive.get());
  return out;
}

void AddSceneLoadedListener(std::function<void(Scene&)> listener) {
  St().loadedListeners.push_back(std::move(listener));
}

void ProcessPending() {
  SceneState& s = St();
  s.retired.clear();
  if (s.pending.empty()) return;
  // Taking the list first lets builders and callbacks queue new requests without disturbing this
  // loop; those wait for the next pass.
  auto pending = std::move(s.pending);
  s.pending.clear();
  std::vector<PendingOp> keep;
  for (auto& p : pending) {
    if (p.kind == OpKind::Unload) {
      // Looked up again because an earlier operation in this batch may have removed the scene; the
      // unload then simply completes.
      if (Scene* scene = GetSceneByName(p.name)) {
        DestroyScene(*scene);
        RemoveScene(scene);
      }
      p.op->Complete();
      continue;
    }
    // On its first pass a LoadSceneAsync reports 0.9 and waits. The second pass activates it, or
    // keeps it again for as long as activation is withheld.
    if (p.stage == 0) {
      p.stage = 1;
      p.op->SetProgress(0.9f);
      keep.push_back(std::move(p));
      continue;
    }
    if (!p.op->allowSceneActivation) {
      keep.push_back(std::move(p));
      continue;
    }
    Activate(p);
  }
  // Operations asked for while these ran come after the ones still waiting.
  for (auto& p : s.pending) keep.push_back(std::move(p));
  s.pending = std::move(keep);
}

void Reset() {
  SceneState& s = St();
  // Dropped operations are not completed, so their callbacks do not run.
  s.pending.clear();
  for (auto& scene : s.loaded) DestroyScene(*scene);
  if (s.keepAlive) DestroyScene(*s.keepAlive);
  for (auto& scene : s.loaded) s.retired.push_back(std::move(scene));
  s.loaded.clear();
  s.active = nullptr;
}

}  // namespace SceneManager
}  // namespace Engine
