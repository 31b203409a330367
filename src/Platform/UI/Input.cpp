/*
 * Collects raw key and pointer events in queues and turns them into one stable picture per frame.
 * The Queue functions only append; BeginFrame drains both queues and rebuilds the one-frame flags,
 * and the getters read the result. An event queued after BeginFrame is therefore seen in the next
 * frame.
 */
#include "Platform/UI/Input.h"

#include <array>

#include "Platform/Engine/Runtime.h"

namespace Engine::Input {
namespace {

// Sizes the per-key arrays and bounds every lookup, so it must follow the enum's last entry.
constexpr int kKeyCount = static_cast<int>(KeyCode::V) + 1;  // the last key

struct KeyEvent {
  KeyCode key;
  bool down;
};

struct InputState {
  std::vector<PointerInputEvent> queuedPointers, framePointers;
  std::vector<KeyEvent> queuedKeys;
  std::array<bool, kKeyCount> held{}, pressed{}, released{};
  bool mouseHeld = false, mousePressed = false, mouseReleased = false;
  Vec2 mouse{0, 0};
};
InputState& S() {
  static InputState state;
  return state;
}
int Index(KeyCode k) { return static_cast<int>(k); }

}  // namespace

void QueuePointer(PointerAction action, int pointerId, Vec2 position) {
  S().queuedPointers.push_back({action, pointerId, position});
}

void QueueScroll(Vec2 position, Vec2 steps) {
  S().queuedPointers.push_back({PointerAction::Scroll, kMousePointer, position, steps});
}

void QueueKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  S().queuedKeys.push_back({key, down});
}

// A key pressed and released between two frames still counts as pressed in the next one.
void BeginFrame() {
  InputState& s = S();
  s.pressed.fill(false);
  s.released.fill(false);
  for (const KeyEvent& e : s.queuedKeys) {
    int i = Index(e.key);
    if (i <= 0 || i >= kKeyCount) continue;
    // Only changes count: a repeated down on a held key is no new press. Down then up in one batch
    // sets both pressed and released and leaves held false.
    if (e.down && !s.held[i]) s.pressed[i] = true;
    if (!e.down && s.held[i]) s.released[i] = true;
    s.held[i] = e.down;
  }
  s.queuedKeys.clear();
  // Swapping keeps both buffers' memory; the clear then drops the previous frame's events.
  s.framePointers.swap(s.queuedPointers);
  s.queuedPointers.clear();
  s.mousePressed = s.mouseReleased = false;
  for (const auto& p : s.framePointers) {
    // Finger 0 doubles as the mouse; other fingers appear only in pointerEvents().
    if (p.pointerId != kMousePointer && p.pointerId != 0) continue;
    s.mouse = p.position;
    if (p.action == PointerAction::Down) {
      s.mousePressed = true;
      s.mouseHeld = true;
    } else if (p.action == PointerAction::Up) {
      s.mouseReleased = true;
      s.mouseHeld = false;
    }
  }
}

bool GetKeyDown(KeyCode key) { return Index(key) > 0 && Index(key) < kKeyCount && S().pressed[Index(key)]; }
bool GetKey(KeyCode key) { return Index(key) > 0 && Index(key) < kKeyCount && S().held[Index(key)]; }
bool GetKeyUp(KeyCode key) { return Index(key) > 0 && Index(key) < kKeyCount && S().released[Index(key)]; }
bool BackPressed() { return GetKeyDown(KeyCode::Escape); }

bool GetMouseButtonDown(int button) { return button == 0 && S().mousePressed; }
bool GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool GetMouseButtonUp(int button) { return button == 0 && S().mouseReleased; }
Vec2 mousePosition() { return S().mouse; }

const std::vector<PointerInputEvent>& pointerEvents() { return S().framePointers; }

// Held keys are forgotten too, so a later up event for one reports no release.
void Reset() { S() = InputState{}; }

namespace {
// Initialising this constant is what registers the hook.
const int kReset = Runtime::AddResetHook("Input", Runtime::kResetEngine, [] { Input::Reset(); });
}  // namespace

}  // namespace Engine::Input
