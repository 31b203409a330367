#pragma once
// Runtime — the frame loop. One call to Step(dt) is one frame, in this order:
//   1. clocks advance (real by dt, game by dt × time scale)
//   2. pending scene loads and unloads
//   3. systems of phase EarlyUpdate (input, UI events)
//   4. FixedUpdate steps (as many fixed steps as the frame covers)
//   5. Start of components that have not started
//   6. Update of every active, enabled component (parents before children, in order added)
//   7. timed sequences whose waits are over
//   8. systems of phase Update (tweens)
//   9. LateUpdate
//  10. systems of phase LateUpdate (audio hand-over, layout), then Render
//  11. objects destroyed this frame are freed
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

enum class FramePhase { EarlyUpdate, Update, LateUpdate, Render };

namespace Runtime {
// A system is engine-level work run once per frame in its phase; lower order runs first.
// Returns an id for RemoveSystem. Systems registered at start-up stay across Reset().
int AddSystem(FramePhase phase, int order, std::string name, std::function<void()> step);
void RemoveSystem(int id);

// One reset for the whole process: ResetAll() runs Reset() below, then every module's reset hook, lower order
// first (in registration order within one order), so a test starts from a fresh engine and service layer.
// A module registers its hook once, at namespace scope in the .cpp of the state it resets: the hook is
// then there whenever that code is linked into the program, and only then. An ads, analytics or consent
// module adds, in its manager's .cpp:
//   namespace {
//   const int kReset = Engine::Runtime::AddResetHook("Consent", Engine::Runtime::kResetServices,
//                                                    [] { ConsentManager::ResetProcessState(); });
//   }
// A hook forgets process-wide state (singletons' statics, listeners, queues, stand-in servers); scene objects
// are already gone when it runs. Hooks stay registered; RemoveResetHook(id) takes one away.
inline constexpr int kResetVendors = 100;   // vendor stand-ins: their worker threads settle first
inline constexpr int kResetEngine = 200;    // engine modules: screen, input, pointer events, tweens
inline constexpr int kResetServices = 300;  // the game's service layer
int AddResetHook(std::string name, int order, std::function<void()> reset);
void RemoveResetHook(int id);
void ResetAll();

void Step(double deltaSeconds);

// Application-level events, dispatched to every active component.
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
// Engine-level work when the app goes to the background (focus lost, paused: true) or comes back (false),
// after the components have heard of it; kept for the process (Reset leaves it). Vendors flush logs here.
void AddBackgroundListener(std::function<void(bool background)> listener);
void Quit();  // runs OnApplicationQuit, then asks the driver to stop
bool QuitRequested();
void ClearQuitRequest();

// Frees the frame loop's state (scenes, sequences, clocks) for a fresh start; registrations and the modules'
// own state stay (a test that simulates a new session calls it; between tests, ResetAll()).
void Reset();
uint64_t ObjectCount();  // live scene objects, for tests and benchmarks
}  // namespace Runtime

}  // namespace Engine
