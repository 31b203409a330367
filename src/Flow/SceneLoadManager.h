#pragma once
// SceneLoadManager — moves the game between its scenes. A scene singleton on the keep-alive root (it lives
// in the splash scene's service objects), so its loads survive the scene changes they make.
//
//   LoadSceneWithName(name, condition, mode, useTransitionFX, delay)   the general load: records the
//                           activation condition, then starts the background load unless one runs already
//                           (a second request only updates the condition). useTransitionFX hands the
//                           request to the transition hook, which does nothing in this game
//   LoadSceneHome / GameBeat / GameGuessVoice / GameGuessEmoji / GamePlay(...), LoadSceneLevel(n, ...)
//   LoadCurrentScene(...)   the active scene again
//   LoadSceneStart()        preloads "Home" without letting it activate (the splash calls it)
//   ActiveSceneStart()      lets the preloaded "Home" activate and reports MenuHome opening
//   SetActiveScene(name)    lets a preloaded scene activate (nothing without a record)
//   SetConditionActiveScene(name, condition)   creates or updates the record; true runs SetBeforeActiveScene
//   LoadAsyncScene(name, mode, delay)          the loading sequence, one per record
//   UnloadSceneWithName(name, callback)        background unload; no screen of the game calls it
//   GetSceneInfo(name) / RemoveSceneInfo(name) record lookup by containment (first / last that contains it)
//   SetBeforeActiveScene()  every tween killed, skin mixing stopped, the shown balances reset to the stored
//   SetAfterActiveScene()   after a load ended (the transition hook's place; nothing to undo here)
//
// Log lines: "Scene <name> is loading...", errors "Scene <name> is Null" (no such scene; its record
// stays) and "Scene <name> does not exist or has been activated", "Scene <name> is unloaded!!!".
// The loading sequence: the engine's load starts with activation forbidden, so it holds at 0.9; on the
// first frame the record's condition is true at 0.9 or more, activation is allowed and the scene swaps in
// the next frame. Once done: wait `delay` real seconds, end callback, record removed. Frame thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Scene.h"

class SceneLoadManager : public SingletonBehaviour<SceneLoadManager> {
 public:
  using Callback = std::function<void()>;
  using Mode = Engine::LoadSceneMode;

  struct SceneInfo {
    std::string sceneName;
    bool conditionActiveScene = false;
    std::shared_ptr<Engine::AsyncOperation> loadingOperation;
    Callback callbackStartLoadScene;
    Callback callbackEndLoadScene;
  };

  static inline const std::string nameSceneSpl = "SPL";
  static inline const std::string nameSceneHome = "Home";
  static inline const std::string nameSceneGameBeat = "GamePlayBeat";
  static inline const std::string nameSceneGameGuessVoice = "GamePlayGuessVoice";
  static inline const std::string nameSceneGameGuessEmoji = "GamePlayGuessEmoji";
  static inline const std::string nameSceneGamePlay = "GamePlay";
  static inline const std::string nameSceneLevel = "Level_";

  // Records of requested loads that have not finished, in request order.
  std::vector<std::shared_ptr<SceneInfo>> listSceneInfo;

  void LoadSceneWithName(const std::string& name, bool conditionActiveScene = true, Mode mode = Mode::Single,
                         bool useTransitionFX = false, float delayTimeCallbackEndLoadScene = 0);
  void LoadSceneHome(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                     float delay = 0);
  void LoadSceneGameBeat(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                         float delay = 0);
  void LoadSceneGameGuessVoice(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                               float delay = 0);
  void LoadSceneGameGuessEmoji(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                               float delay = 0);
  void LoadSceneGamePlay(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                         float delay = 0);
  void LoadSceneLevel(int level, bool conditionActiveScene = true, Mode mode = Mode::Single,
                      bool useTransitionFX = false, float delay = 0);
  void LoadCurrentScene(bool conditionActiveScene = true, Mode mode = Mode::Single, bool useTransitionFX = false,
                        float delay = 0);

  void LoadSceneStart();
  void ActiveSceneStart();
  void SetActiveScene(const std::string& nameScene);
  void SetConditionActiveScene(const std::string& nameScene, bool conditionActiveScene);
  void LoadAsyncScene(const std::string& name, Mode mode, float delay);
  void UnloadSceneWithName(const std::string& name, Callback callback = {});

  SceneInfo* GetSceneInfo(const std::string& nameScene) const;
  void RemoveSceneInfo(const std::string& nameScene);

  void SetBeforeActiveScene();
  void SetAfterActiveScene();
  void ActiveTransitionLoadScene(Callback callback);
  void DisableTransitionLoadScene(Callback callback);

  // How many loading sequences have started (tests: two quick requests start one).
  int loadsStarted() const { return loadsStarted_; }

 private:
  std::shared_ptr<SceneInfo> FindRecord(const std::string& nameScene) const;
  Engine::Routine LoadingSequence(std::shared_ptr<SceneInfo> info, std::string name, Mode mode, float delay);
  Engine::Routine UnloadAsyncScene(std::string name, Callback callback);

  int loadsStarted_ = 0;
};
