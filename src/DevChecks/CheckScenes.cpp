#include "DevChecks/CheckScenes.h"

#include <algorithm>
#include <cstdio>

#include <cstdio>

namespace Thrumbo::DevChecks {
namespace {

// Filled during static initialisation, from every file of the library: a function-local list is there
// before the first of them asks for it.
std::vector<const CheckScene*>& List() {
  static std::vector<const CheckScene*> list;
  return list;
}

}  // namespace

CheckScene::CheckScene(std::string name, std::string summary, Engine::SceneManager::Builder build,
                       std::function<void()> prepare)
    : name_(std::move(name)), summary_(std::move(summary)), build_(std::move(build)), prepare_(std::move(prepare)) {
  if (FindCheckScene(name_)) {
    // Before main: the log is not up yet.
    std::fprintf(stderr, "CheckScenes: a second check scene named '%s' is left out\n", name_.c_str());
    return;
  }
  List().push_back(this);
}

void CheckScene::Register() const {
  if (prepare_) prepare_();
  Engine::SceneManager::Register(name_, build_);
}

void RegisterCheckScenes() {
  for (const CheckScene* scene : List()) scene->Register();
}

const CheckScene* FindCheckScene(const std::string& name) {
  for (const CheckScene* scene : List())
    if (scene->name() == name) return scene;
  return nullptr;
}

std::vector<const CheckScene*> CheckSceneList() {
  std::vector<const CheckScene*> out = List();
  std::sort(out.begin(), out.end(), [](const CheckScene* a, const CheckScene* b) { return a->name() < b->name(); });
  return out;
}

}  // namespace Thrumbo::DevChecks
