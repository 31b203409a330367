/*
 * Loads and unloads scenes in coroutines, with a SceneInfo record in listSceneInfo for each load
 * in progress. A request first stores in the record whether the scene may activate, then starts
 * LoadingSequence, which holds the scene back until that flag is true. The flag can be set later,
 * which lets the home scene load behind the splash and appear on ActiveSceneStart. When the load
 * is done, the record's end callback runs and the record is removed.
 */
#include "Flow/SceneLoadManager.h"

#include "Animation/MixSkinManager.h"
#include "Flow/FlowTracking.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Tween/Manager.h"

void SceneLoadManager::LoadSceneWithName(const std::string& name, bool conditionActiveScene, Mode mode,
                                         bool useTransitionFX, float delay) {
  if (useTransitionFX) {
    // The transition hook would continue the load once its effect played; this game has no effect, so
    // such a request never loads (no caller asks for one).
    ActiveTransitionLoadScene({});
    return;
  }
  // Must come before the load: LoadAsyncScene makes a record that allows activation when it finds
  // none, so a request with false would otherwise not be held back.
  SetConditionActiveScene(name, conditionActiveScene);
  LoadAsyncScene(name, mode, delay);
}

void SceneLoadManager::LoadSceneHome(bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneHome, c, m, fx, d);
}
void SceneLoadManager::LoadSceneGameBeat(bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneGameBeat, c, m, fx, d);
}
void SceneLoadManager::LoadSceneGameGuessVoice(bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneGameGuessVoice, c, m, fx, d);
}
void SceneLoadManager::LoadSceneGameGuessEmoji(bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneGameGuessEmoji, c, m, fx, d);
}
void SceneLoadManager::LoadSceneGamePlay(bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneGamePlay, c, m, fx, d);
}
// The number is appended as plain decimal: level 3 gives nameSceneLevel followed by "3".
void SceneLoadManager::LoadSceneLevel(int level, bool c, Mode m, bool fx, float d) {
  LoadSceneWithName(nameSceneLevel + std::to_string(level), c, m, fx, d);
}

void SceneLoadManager::LoadCurrentScene(bool c, Mode m, bool fx, float d) {
  Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  if (!active) {
    Engine::Log::Error("SceneLoadManager: there is no active scene to load again");
    return;
  }
  // Copied, because the string must outlast the scene that this load may replace.
  const std::string name = active->name();
  SetConditionActiveScene(name, c);
  LoadSceneWithName(name, c, m, fx, d);
}

// Loads home without letting it activate; it stays pending until ActiveSceneStart sets the flag.
void SceneLoadManager::LoadSceneStart() { LoadSceneWithName(nameSceneHome, false, Mode::Single, false, 0); }

void SceneLoadManager::ActiveSceneStart() {
  SetActiveScene(nameSceneHome);
  FlowTracking::ScreenAutoOpen(FlowTracking::Screen::MenuHome);
}

void SceneLoadManager::SetActiveScene(const std::string& nameScene) {
  // Releases only a load that is already recorded. Without the test, an unknown name would leave
  // behind a record with no load.
  if (FindRecord(nameScene)) SetConditionActiveScene(nameScene, true);
}

// Creates the record or updates the existing one. With true, the clean-up runs right here, at the
// time of the request and not when the scene activates. For the home scene, LoadSceneStart stores
// false with no end callback, and ActiveSceneStart later turns the same record to true and adds
// the callback.
void SceneLoadManager::SetConditionActiveScene(const std::string& nameScene, bool conditionActiveScene) {
  if (conditionActiveScene) SetBeforeActiveScene();
  Callback end;
  if (conditionActiveScene) end = [this] { SetAfterActiveScene(); };
  if (std::shared_ptr<SceneInfo> info = FindRecord(nameScene)) {
    // A false request leaves an end callback that is already stored in place.
    if (conditionActiveScene) info->callbackEndLoadScene = std::move(end);
    info->conditionActiveScene = conditionActiveScene;
    return;
  }
  auto info = std::make_shared<SceneInfo>();
  info->sceneName = nameScene;
  info->conditionActiveScene = conditionActiveScene;
  info->callbackEndLoadScene = std::move(end);
  listSceneInfo.push_back(std::move(info));
}

void SceneLoadManager::LoadAsyncScene(const std::string& name, Mode mode, float delay) {
  std::shared_ptr<SceneInfo> info = FindRecord(name);
  if (!info) {
    // Called on its own, without a condition recorded first: load as a plain request would.
    info = std::make_shared<SceneInfo>();
    info->sceneName = name;
    info->conditionActiveScene = true;
    listSceneInfo.push_back(info);
  }
  // A repeated request while the scene is loading starts no second load, though its activation
  // flag has already been taken over by SetConditionActiveScene.
  if (info->loadingOperation) return;
  StartCoroutine(LoadingSequence(std::move(info), name, mode, delay));
}

// Parameters are taken by value because the coroutine runs on for many frames after its caller's
// arguments are gone.
Engine::Routine SceneLoadManager::LoadingSequence(std::shared_ptr<SceneInfo> info, std::string name, Mode mode,
                                                  float delay) {
  Engine::Log::Info("Scene " + name + " is loading...");
  std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(name, mode);
  if (!operation) {
    Engine::Log::Error("Scene " + name + " is Null");
    co_return;
  }
  // Counts only loads for which the engine returned an operation.
  ++loadsStarted_;
  info->loadingOperation = operation;
  // Holds the finished scene back until the loop below finds the record's flag set.
  operation->allowSceneActivation = false;
  if (info->callbackStartLoadScene) info->callbackStartLoadScene();
  while (true) {
    if (operation->isDone()) {
      // The delay falls after the load is done, so it postpones the end callback and the record's
      // removal, not the activation. A delay of 2 runs the callback two real seconds later.
      if (delay > 0) co_await Engine::WaitForSecondsRealtime{delay};
      // Runs from a copy, so the function stays alive even if it changes or removes its own
      // record.
      Callback end = info->callbackEndLoadScene;
      if (end) end();
      RemoveSceneInfo(name);
      co_return;
    }
    // The flag is read afresh each frame, which is how a later SetActiveScene releases a waiting
    // load. Both conditions are needed: at progress 0.9 with the flag false, the loop keeps
    // waiting.
    if (operation->progress() >= 0.9f && info->conditionActiveScene) operation->allowSceneActivation = true;
    co_await Engine::NextFrame{};
  }
}

// Works only on a scene that is already loaded; otherwise it logs an error and the callback
// doesn't run. The record is dropped before the unload starts.
void SceneLoadManager::UnloadSceneWithName(const std::string& name, Callback callback) {
  Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name);
  if (!scene || !scene->isLoaded()) {
    Engine::Log::Error("Scene " + name + " does not exist or has been activated");
    return;
  }
  RemoveSceneInfo(name);
  StartCoroutine(UnloadAsyncScene(name, std::move(callback)));
}

Engine::Routine SceneLoadManager::UnloadAsyncScene(std::string name, Callback callback) {
  std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::UnloadSceneAsync(name);
  if (!operation) {
    Engine::Log::Error("Scene " + name + " is Null");
    co_return;
  }
  while (!operation->isDone()) co_await Engine::NextFrame{};
  // Runs only once the unload has finished, and is skipped when the engine returned no operation.
  if (callback) callback();
  Engine::Log::Info("Scene " + name + " is unloaded!!!");
}

// Matches any record whose name contains the given text. The search runs from the oldest record,
// and null means none matched.
std::shared_ptr<SceneLoadManager::SceneInfo> SceneLoadManager::FindRecord(const std::string& nameScene) const {
  for (const auto& info : listSceneInfo)
    if (info->sceneName.find(nameScene) != std::string::npos) return info;
  return nullptr;
}

// The pointer doesn't keep the record alive: once the load ends and the record is removed, it may
// dangle, so don't store it.
SceneLoadManager::SceneInfo* SceneLoadManager::GetSceneInfo(const std::string& nameScene) const {
  return FindRecord(nameScene).get();
}

// Searches from the newest record back and removes at most one; no match changes nothing.
void SceneLoadManager::RemoveSceneInfo(const std::string& nameScene) {
  for (auto it = listSceneInfo.rbegin(); it != listSceneInfo.rend(); ++it) {
    if ((*it)->sceneName.find(nameScene) != std::string::npos) {
      // A reverse iterator's base() lies one element past the one it refers to, hence the extra
      // step. With three records and a match on the last, it.base() is the end while
      // std::next(it).base() is index 2. Returning at once avoids using the invalidated iterator.
      listSceneInfo.erase(std::next(it).base());
      return;
    }
  }
}

// Stops what still acts on the old scene's objects, tweens first and then skin animations. The two
// managers are touched only if they already exist.
void SceneLoadManager::SetBeforeActiveScene() {
  Tween::KillAll();
  Tween::Manager::Reset();
  using Korvel::SpineAnimation::MixSkinManager;
  if (MixSkinManager::IsInstanceValid()) MixSkinManager::Instance()->StopAll();
  if (GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
}

void SceneLoadManager::SetAfterActiveScene() { DisableTransitionLoadScene({}); }

void SceneLoadManager::ActiveTransitionLoadScene(Callback) {}

void SceneLoadManager::DisableTransitionLoadScene(Callback) {}
