#pragma once
// Scenes — registered by name with a builder, loaded in single or additive mode.
//
//   SceneManager::Register("Home", builder)    builder creates the scene's objects (inside a BuildScope)
//   SceneManager::LoadSceneAsync(name, mode)   progress 0 → 0.9 on the next frame; while
//                                              allowSceneActivation is false it holds at 0.9, never done;
//                                              once allowed, the next frame swaps scenes and reports done
//   SceneManager::LoadScene(name)              the same, activating on the next frame
//   SceneManager::UnloadSceneAsync(name)       destroys the scene's objects on the next frame, then completes
//   GetActiveScene(), the keep-alive scene (objects marked with DontDestroyOnLoad)
//
// An unknown name logs one error and gives no operation (null).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

  // Engine bookkeeping.
  std::vector<std::unique_ptr<GameObject>>& mutableRoots() { return roots_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }

 private:
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // Called once, on the frame thread, when the operation is done (at once if it already is).
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // Engine bookkeeping.
  void SetProgress(float p) { progress_ = p; }
  void Complete();

 private:
  float progress_ = 0.0f;
  bool done_ = false;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

namespace SceneManager {
using Builder = std::function<void(Scene&)>;

void Register(const std::string& name, Builder builder);
bool IsRegistered(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

Scene* GetActiveScene();
Scene* GetSceneByName(const std::string& name);
Scene* KeepAliveScene();
// Loaded scenes in load order, the keep-alive scene last.
std::vector<Scene*> LoadedScenes();
// Called after a scene's builder ran and its objects woke up.
void AddSceneLoadedListener(std::function<void(Scene&)> listener);

// Runs pending loads and unloads; called by the frame loop.
void ProcessPending();
// Destroys every scene, keep-alive included, and forgets pending loads (registrations stay).
void Reset();
}  // namespace SceneManager

}  // namespace Engine
