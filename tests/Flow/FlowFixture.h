#pragma once
// A fresh engine and data folder per test, with small stand-in scenes that count how often they were
// built, and the scene loader on a keep-alive object as the splash scene hangs it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Flow/SceneLoadManager.h"
#include "Foundation/DontDestroy.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Tween/Manager.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace FlowTest {

inline std::map<std::string, int>& Builds() {
  static std::map<std::string, int> builds;
  return builds;
}

// Scenes named "Test…" so they never clash with the game's own registrations.
inline void RegisterCountingScene(const std::string& name) {
  if (Engine::SceneManager::IsRegistered(name)) return;
  Engine::SceneManager::Register(name, [name](Engine::Scene&) {
    ++Builds()[name];
    Engine::GameObject::Create(name + " object");
  });
}

class FlowFixture : public TestSupport::EngineTest {
 protected:
  TestSupport::TempDataDir dataDir;

  void SetUp() override {
    EngineTest::SetUp();
    Builds().clear();
  }

  // A first scene with the keep-alive root and the loader under it, one frame run.
  SceneLoadManager* MakeLoader(const std::string& firstScene = "TestFirst") {
    RegisterCountingScene(firstScene);
    Engine::SceneManager::LoadScene(firstScene);
    Frames(1);
    Engine::GameObject* root = Engine::GameObject::Create("DontDestroy");
    root->AddComponent<DontDestroy>();
    loader = Engine::GameObject::Create("SceneLoadManager", root)->AddComponent<SceneLoadManager>();
    Frames(1);
    return loader;
  }

  static std::string ActiveScene() {
    Engine::Scene* s = Engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }

  SceneLoadManager* loader = nullptr;
};

}  // namespace FlowTest
