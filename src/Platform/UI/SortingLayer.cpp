/*
 * Keeps one shared list of layer names whose order is the drawing order, and turns a name into its
 * index there. The list and the set of names already warned about are replaced together by a reset
 * hook.
 */
#include "Platform/UI/SortingLayer.h"

#include <algorithm>
#include <set>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine::UI {
namespace {
struct State {
  std::vector<std::string> layers{"Default", "UI"};
  std::set<std::string, std::less<>> warned;
};
State& S() {
  static State state;
  return state;
}
const int kReset = Runtime::AddResetHook("Sorting layers", Runtime::kResetEngine, [] { S() = State{}; });
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> backToFront) {
  // Keeps "Default" in every list, which the fallback lookup in GetLayerValueFromName relies on.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  S().layers = std::move(backToFront);
  // A name still missing from the new list is reported again.
  S().warned.clear();
}

const std::vector<std::string>& SortingLayer::Layers() { return S().layers; }

bool SortingLayer::Exists(std::string_view name) {
  const auto& l = S().layers;
  return std::find(l.begin(), l.end(), name) != l.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& l = S().layers;
  if (auto it = std::find(l.begin(), l.end(), name); it != l.end()) return int(it - l.begin());
  // The insert succeeds only for a name not yet in the set, so a lookup repeated every frame logs
  // once.
  if (S().warned.insert(std::string(name)).second)
    Log::Warning(Log::Format("SortingLayer: no layer '{0}'; it draws as 'Default'", name));
  return int(std::find(l.begin(), l.end(), "Default") - l.begin());
}

}  // namespace Engine::UI
