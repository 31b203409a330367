#pragma once
// CheckScenes — the developer check scenes (`thrumbo --scene NAME`): pictures and sounds of what is built,
// for a developer's eye and for the tests. The product never opens them; they live here, apart from the
// engine layer and the game, in their own library.
//
// Adding one: a .cpp file in this folder with a builder and one object of this type at namespace scope.
//
//   #include "DevChecks/CheckScenes.h"
//   namespace {
//   void Build(Engine::Scene&) { /* the scene's objects, written with Canvas/ScreenKit.h */ }
//   const Thrumbo::DevChecks::CheckScene kAdsCheck{"AdsCheck", "the simulated ad panels", Build};
//   }  // namespace
//
// The object puts itself on the list when the program starts (the library is linked whole, so no file of
// it is left out); RegisterCheckScenes() hands every scene on the list to the scene manager. `prepare`, when
// given, runs once at registration (resource templates, UI::Install()).
//
//   RegisterCheckScenes()        registers every check scene (the game does this at start-up)
//   CheckScene::Register()       registers this one (tests)
//   FindCheckScene(name)         the one of that name, or null
//   CheckSceneList()             every one, by name
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Scene.h"

namespace Thrumbo::DevChecks {

class CheckScene {
 public:
  CheckScene(std::string name, std::string summary, Engine::SceneManager::Builder build,
             std::function<void()> prepare = {});
  CheckScene(const CheckScene&) = delete;
  CheckScene& operator=(const CheckScene&) = delete;

  const std::string& name() const { return name_; }
  const std::string& summary() const { return summary_; }
  void Register() const;

 private:
  std::string name_, summary_;
  Engine::SceneManager::Builder build_;
  std::function<void()> prepare_;
};

void RegisterCheckScenes();
const CheckScene* FindCheckScene(const std::string& name);
std::vector<const CheckScene*> CheckSceneList();

}  // namespace Thrumbo::DevChecks
