/*
 * Keeps the screen's values in one static and works out safe area and orientation from them when
 * asked. The setters pass through Change, which compares size, dpi, safe area and orientation
 * before and after and notifies the listeners when something differs. Listeners are stored apart
 * from those values, so Reset replaces the values and leaves the listeners registered.
 */
#include "Platform/Engine/Screen.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine::Screen {
namespace {

struct State {
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  std::optional<Rect> safeArea;
  ScreenOrientation requested = ScreenOrientation::AutoRotation;
};

// Holds derived values, not the raw State, so a request without visible effect stays silent: at
// 1280 x 720, going from AutoRotation to LandscapeLeft gives equal snapshots.
struct Snapshot {
  int width, height;
  float dpi;
  Rect safeArea;
  ScreenOrientation orientation;
  bool operator==(const Snapshot&) const = default;
};

struct Listeners {
  std::vector<std::pair<int, std::function<void()>>> list;
  int nextId = 1;
};

State& S() {
  static State state;
  return state;
}

Listeners& L() {
  static Listeners listeners;
  return listeners;
}

bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

Snapshot Take() { return {width(), height(), dpi(), safeArea(), orientation()}; }

// Listeners may add or remove listeners while being told; each registered at the start and still
// registered when its turn comes is called once.
void Notify() {
  std::vector<int> ids;
  for (const auto& [id, fn] : L().list) ids.push_back(id);
  for (int id : ids) {
    auto it = std::find_if(L().list.begin(), L().list.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == L().list.end()) continue;
    // Called through a copy, because a listener that removes itself would otherwise destroy the
    // function while it runs.
    std::function<void()> fn = it->second;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(Log::Format("Screen: a change listener failed: {0}", e.what()));
    } catch (...) {
      Log::Error("Screen: a change listener failed");
    }
  }
}

// A listener that changes a value through a setter starts a nested round of notifications before
// the outer one goes on.
template <class F>
void Change(F&& change) {
  Snapshot before = Take();
  change(S());
  if (!(Take() == before)) Notify();
}

}  // namespace

int width() { return S().width; }
int height() { return S().height; }
float dpi() { return S().dpi; }

Rect safeArea() {
  const State& s = S();
  return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
}

ScreenOrientation orientation() {
  const State& s = S();
  // AutoRotation and Unknown match neither test, so the size decides.
  if (IsLandscape(s.requested) || IsPortrait(s.requested)) return s.requested;
  return s.width >= s.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

ScreenOrientation requestedOrientation() { return S().requested; }

void SetSize(int newWidth, int newHeight) {
  if (newWidth < 0 || newHeight < 0) {
    Log::Warning(Log::Format("Screen: ignoring a size of {0} x {1}; sizes are not negative", newWidth, newHeight));
    return;
  }
  Change([&](State& s) {
    s.width = newWidth;
    s.height = newHeight;
  });
}

void SetDpi(float newDpi) {
  // Written as a negated test so that NaN is refused too; newDpi <= 0 would let it through.
  if (!(newDpi > 0)) {
    Log::Warning(Log::Format("Screen: ignoring a dpi of {0}; it must be positive", newDpi));
    return;
  }
  Change([&](State& s) { s.dpi = newDpi; });
}

void SetSafeArea(std::optional<Rect> area) {
  Change([&](State& s) { s.safeArea = area; });
}

void SetOrientation(ScreenOrientation requested) {
  Change([&](State& s) {
    s.requested = requested;
    // A square is neither wide nor tall and is not swapped. Portrait at 1280 x 720 gives 720 x
    // 1280; AutoRotation afterwards leaves that size, so orientation() still reports Portrait.
    bool wide = s.width > s.height;
    bool tall = s.height > s.width;
    if ((IsLandscape(requested) && tall) || (IsPortrait(requested) && wide)) std::swap(s.width, s.height);
  });
}

int AddChangeListener(std::function<void()> listener) {
  // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
  int id = L().nextId++;
  L().list.emplace_back(id, std::move(listener));
  return id;
}

void RemoveChangeListener(int id) {
  auto& list = L().list;
  list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }),
             list.end());
}

void Reset() { S() = State{}; }

namespace {
const int kReset = Runtime::AddResetHook("Screen", Runtime::kResetEngine, [] { Screen::Reset(); });
}  // namespace

}  // namespace Engine::Screen
