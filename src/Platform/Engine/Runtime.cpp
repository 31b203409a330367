// The frame loop. The order of one frame is written in Runtime.h and kept here, in Step().
#include "Platform/Engine/Runtime.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {
namespace {

struct System {
  int id;
  FramePhase phase;
  int order;
  std::string name;
  std::function<void()> step;
};

struct RuntimeState {
  std::vector<System> systems;
  int nextSystemId = 1;
  std::vector<Component*> snapshot;  // reused every pass: no allocation per frame once warm
  double fixedAccumulator = 0;
  bool quitRequested = false;
  std::vector<std::function<void(bool)>> backgroundListeners;
};
RuntimeState& R() {
  static RuntimeState state;
  return state;
}

struct ResetHook {
  int id;
  int order;
  std::string name;
  std::function<void()> reset;
};
struct ResetHooks {
  std::vector<ResetHook> hooks;
  int nextId = 1;
};
// Apart from the frame state: hooks are added during static initialisation, from any file.
ResetHooks& Hooks() {
  // Built on first use, so a hook registered from another file's static initialiser finds the list
  // ready.
  static ResetHooks hooks;
  return hooks;
}

// Depth first: an object's components come before those of its children, and a dead or inactive
// object cuts off its whole subtree.
void CollectActive(GameObject* object, std::vector<Component*>& out) {
  if (!object->IsAlive() || !object->activeInHierarchy()) return;
  for (const auto& c : object->components())
    if (c->IsAlive() && c->enabled()) out.push_back(c.get());
  for (const auto& child : object->childrenOwned()) CollectActive(child.get(), out);
}

// Returns the one shared vector, which the next call clears and refills, so passes that run
// component code copy it or index it rather than keep iterators.
std::vector<Component*>& Snapshot() {
  auto& out = R().snapshot;
  out.clear();
  for (Scene* scene : SceneManager::LoadedScenes())
    for (const auto& root : scene->rootObjects()) CollectActive(root.get(), out);
  return out;
}

template <typename F>
void ForEachActive(const char* step, F&& f) {
  // Copy: a step may start another pass (focus events from inside an update, say).
  std::vector<Component*> list = Snapshot();
  // Each component is tested again at its turn, since an earlier one in the pass may have disabled
  // or destroyed it; components added during the pass are not in the list.
  for (Component* c : list)
    if (c->isActiveAndEnabled()) detail::Guarded(c, step, [&] { f(c); });
}

void RunSystems(FramePhase phase) {
  // Indexed: a system may add or remove systems.
  for (size_t i = 0; i < R().systems.size(); ++i) {
    if (R().systems[i].phase != phase) continue;
    // Copied along with the name, since the step may remove its own system, which would destroy
    // the function while it runs.
    auto step = R().systems[i].step;
    const std::string name = R().systems[i].name;
    try {
      step();
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Exception in engine system '{0}': {1}", name, e.what()));
    }
  }
}

}  // namespace

namespace Runtime {

int AddSystem(FramePhase phase, int order, std::string name, std::function<void()> step) {
  auto& systems = R().systems;
  int id = R().nextSystemId++;
  System system{id, phase, order, std::move(name), std::move(step)};
  // upper_bound puts a new system after those of equal phase and order, so ties run in
  // registration order: orders 0 and 10 plus another 0 become 0, new 0, 10.
  auto at = std::upper_bound(systems.begin(), systems.end(), system, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  systems.insert(at, std::move(system));
  return id;
}

void RemoveSystem(int id) {
  std::erase_if(R().systems, [&](const System& s) { return s.id == id; });
}

void Step(double deltaSeconds) {
  detail::AdvanceClock(deltaSeconds);
  SceneManager::ProcessPending();
  RunSystems(FramePhase::EarlyUpdate);

  // Fixed steps cover the game time of the frame; capped so a long stall does not spiral.
  R().fixedAccumulator += Time::deltaTime();
  int fixedSteps = 0;
  // With 0.05 s of game time and a 0.02 s step this runs twice and carries 0.01 s into the next
  // frame.
  while (R().fixedAccumulator >= Time::fixedDeltaTime() && fixedSteps < 8) {
    R().fixedAccumulator -= Time::fixedDeltaTime();
    ++fixedSteps;
    ForEachActive("FixedUpdate", [](Component* c) { c->FixedUpdate(); });
  }
  // At the cap the rest is dropped rather than carried over: 0.5 s at a 0.02 s step simulates 0.16
  // s and forgets 0.34 s.
  if (fixedSteps == 8) R().fixedAccumulator = 0;

  {
    auto& list = Snapshot();
    // Gathered in a local list because a Start may trigger another pass that refills the shared
    // snapshot.
    std::vector<Component*> starting;
    for (Component* c : list)
      if (!c->lifeFlags().started) starting.push_back(c);
    for (Component* c : starting) {
      if (!c->isActiveAndEnabled() || c->lifeFlags().started) continue;
      // Set before the call, so a Start that throws is not run again in the next frame.
      c->lifeFlags().started = true;
      detail::Guarded(c, "Start", [&] { c->Start(); });
    }
  }
  {
    // A component added during the Start pass shows up in this new snapshot but is skipped by the
    // started test; its Start and first Update come in the next frame at the earliest.
    auto& list = Snapshot();
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (c->isActiveAndEnabled() && c->lifeFlags().started) detail::Guarded(c, "Update", [&] { c->Update(); });
    }
  }
  detail::ResumeReadySequences();
  RunSystems(FramePhase::Update);
  {
    auto& list = Snapshot();
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i];
      if (c->isActiveAndEnabled() && c->lifeFlags().started) detail::Guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
  }
  RunSystems(FramePhase::LateUpdate);
  RunSystems(FramePhase::Render);
  // Comes last because the passes above hold raw Component pointers, which must stay valid until
  // they are all done.
  detail::FreeGraveyard();
}

void AddBackgroundListener(std::function<void(bool)> listener) {
  R().backgroundListeners.push_back(std::move(listener));
}

namespace {
void NotifyBackground(bool background) {
  for (size_t i = 0; i < R().backgroundListeners.size(); ++i) R().backgroundListeners[i](background);
}
}  // namespace

void SetFocus(bool hasFocus) {
  ForEachActive("OnApplicationFocus", [&](Component* c) { c->OnApplicationFocus(hasFocus); });
  // Listeners are told about background rather than focus, hence the inversion: losing focus
  // arrives as true.
  NotifyBackground(!hasFocus);
}

void SetPaused(bool paused) {
  ForEachActive("OnApplicationPause", [&](Component* c) { c->OnApplicationPause(paused); });
  NotifyBackground(paused);
}

void Quit() {
  if (R().quitRequested) return;
  // Set before the callbacks, so a component that calls Quit from OnApplicationQuit returns at
  // once instead of recursing.
  R().quitRequested = true;
  ForEachActive("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

bool QuitRequested() { return R().quitRequested; }
void ClearQuitRequest() { R().quitRequested = false; }

// Registered systems, background listeners and reset hooks survive this; ResetAll is the call that
// also runs the hooks.
void Reset() {
  SceneManager::Reset();
  detail::ResetSequences();
  detail::ResetLifecycle();
  detail::ResetClock();
  Time::SetTimeScale(1);
  R().fixedAccumulator = 0;
  R().quitRequested = false;
}

int AddResetHook(std::string name, int order, std::function<void()> reset) {
  ResetHooks& h = Hooks();
  const int id = h.nextId++;
  ResetHook hook{id, order, std::move(name), std::move(reset)};
  // Hooks of equal order keep their registration order, as the new one goes in after them.
  auto at = std::upper_bound(h.hooks.begin(), h.hooks.end(), order,
                             [](int o, const ResetHook& other) { return o < other.order; });
  h.hooks.insert(at, std::move(hook));
  return id;
}

void RemoveResetHook(int id) {
  auto& hooks = Hooks().hooks;
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const ResetHook& h) { return h.id == id; }), hooks.end());
}

void ResetAll() {
  Reset();
  // A copy: a hook may add or remove hooks.
  const std::vector<ResetHook> hooks = Hooks().hooks;
  // Hooks run in ascending order once the engine's own state is reset; one removed by an earlier
  // hook still runs in this round, and one added waits for the next.
  for (const ResetHook& hook : hooks)
    if (hook.reset) hook.reset();
}

uint64_t ObjectCount() { return detail::LiveObjectCounter(); }

}  // namespace Runtime
}  // namespace Engine
