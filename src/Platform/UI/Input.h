#pragma once
// Input — keys and pointers as the frame sees them. The window (or an input script) queues raw events
// at any time on the frame thread; the first engine system of each frame takes them into that frame.
//
// Fed by the platform layer:
//   QueuePointer(action, id, position)   Down / Move / Up; position in screen pixels, origin bottom-left,
//                                        y up; id kMousePointer for the mouse, finger numbers for touches
//   QueueScroll(position, steps)         the mouse wheel turned by steps (y up = away) at a position
//   QueueKey(key, down)
// Read by game code during a frame:
//   GetKeyDown(key) / GetKey(key) / GetKeyUp(key)
//   BackPressed()                        the platform's back key (escape) went down this frame
//   GetMouseButtonDown(0) / GetMouseButton(0) / GetMouseButtonUp(0), mousePosition()
//   pointerEvents()                      this frame's pointer events in order (the event system reads them)
// Engine plumbing:
//   BeginFrame()                         runs as the first EarlyUpdate system (UI::Install registers it)
//   Reset()                              forgets everything (tests)
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine {

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  F1,
  F12,
  Delete,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  M,
  S,
  R,
  C,
  V
};

enum class PointerAction { Down, Move, Up, Scroll };

struct PointerInputEvent {
  PointerAction action;
  int pointerId;
  Vec2 position;
  Vec2 scroll{0, 0};  // Scroll: wheel steps, x right, y up (away from the player)
};

namespace Input {
inline constexpr int kMousePointer = -1;

void QueuePointer(PointerAction action, int pointerId, Vec2 position);
void QueueScroll(Vec2 position, Vec2 steps);
void QueueKey(KeyCode key, bool down);

bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
bool BackPressed();

bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();

const std::vector<PointerInputEvent>& pointerEvents();

void BeginFrame();
void Reset();
}  // namespace Input

}  // namespace Engine
