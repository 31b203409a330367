#pragma once
// InputScript — a replayable list of input events at frame numbers, for windowed and headless runs.
//
//   120 down 640 360        pointer (the mouse) goes down at window pixel x, y (origin top-left)
//   121 move 700 380        ... moves
//   140 up 700 380          ... goes up
//   145 tap 100 200         down and up in the same frame
//   146 scroll 800 300 -3   the mouse wheel at x, y: steps, positive away from the player (content moves down)
//   150 key escape          a key pressed and released (escape is the back key); keydown / keyup too
//   200 screenshot a.png    save the frame's picture after frame 200 is drawn
//   200 dump buttons.txt    after frame 200, write every active button with its rectangle (see ButtonDump.h)
//   250 focus out           the window loses the input focus (the app goes to the background); focus in
//                           gives it back
//   260 network offline     the network goes away (online brings it back, auto returns to the real check),
//                           as the --network flag sets it at start
//   290 clipboard TEXT      put TEXT (one word) on the clipboard, as if the player had copied it
//   300 quit                ask the game to quit
// Blank lines and lines starting with '#' are skipped. Frames count from 0; the events of frame N are
// queued just before frame N runs, so they reach the game through the same path as the mouse.
//
//   InputScript::Load(file) / Parse(text)   nullopt (and the error, with its line number) when malformed
//   Queue(frame, windowSize)                queues frame N's pointer and key events; answers the
//                                           screenshot paths of that frame and asks the runtime to quit
//   Dumps(frame)                            the button-dump paths of frame N (written after it, like shots)
//   lastFrame()                             the highest frame the script names
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/UI/Input.h"

namespace Engine::Desktop {

class InputScript {
 public:
  enum class Kind {
    Down,
    Move,
    Up,
    Tap,
    Scroll,
    KeyDown,
    KeyUp,
    KeyPress,
    Focus,
    Network,
    Screenshot,
    Dump,
    Quit,
    Clipboard
  };
  struct Entry {
    int64_t frame = 0;
    Kind kind = Kind::Move;
    Vec2 position{0, 0};
    float steps = 0;      // scroll
    bool focus = true;    // focus: in (true) or out
    std::string network;  // network: online, offline or auto
    KeyCode key = KeyCode::None;
    std::string path;  // screenshot and dump files; the clipboard's text
  };

  static std::optional<InputScript> Load(const std::string& file, std::string* error = nullptr);
  static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);

  // Window pixels (y down) → screen pixels (y up) for a window of windowSize showing a screen of screenSize.
  static Vec2 ToScreen(Vec2 window, Vec2 windowSize, Vec2 screenSize);

  std::vector<std::string> Queue(int64_t frame, Vec2 windowSize) const;
  std::vector<std::string> Dumps(int64_t frame) const;
  int64_t lastFrame() const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;  // sorted by frame, file order kept within a frame
};

// Key names as scripts write them: escape, return, space, backspace, tab, left, right, up, down, f1, f12.
KeyCode KeyFromName(std::string_view name);

}  // namespace Engine::Desktop
