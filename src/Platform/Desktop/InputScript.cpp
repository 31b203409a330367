/*
 * Turns a text script into input entries sorted by frame and replays them one frame at a time.
 * Load reads the file and hands it to Parse, which checks each line and either returns a complete
 * script or the first error. During a run, Queue is called with a frame number before that frame
 * and feeds its entries to Input, Runtime, Application and Clipboard, while Dumps is asked for the
 * same frame's dump paths. Both find their entries by binary search, so they depend on the order
 * Parse leaves behind. Neither changes the script, so it can be replayed.
 */
#include "Platform/Desktop/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"

namespace Engine::Desktop {

// An exact, case-sensitive match against the table, so Parse lower-cases the name first.
// KeyCode::None doubles as the answer for an unknown name, which Parse turns into an error; a key
// added to the table must therefore map to something else.
KeyCode KeyFromName(std::string_view n) {
  static const std::pair<std::string_view, KeyCode> kNames[] = {{"escape", KeyCode::Escape},
                                                                {"back", KeyCode::Escape},
                                                                {"return", KeyCode::Return},
                                                                {"enter", KeyCode::Return},
                                                                {"space", KeyCode::Space},
                                                                {"backspace", KeyCode::Backspace},
                                                                {"tab", KeyCode::Tab},
                                                                {"left", KeyCode::LeftArrow},
                                                                {"right", KeyCode::RightArrow},
                                                                {"up", KeyCode::UpArrow},
                                                                {"down", KeyCode::DownArrow},
                                                                {"f1", KeyCode::F1},
                                                                {"f12", KeyCode::F12},
                                                                {"delete", KeyCode::Delete},
                                                                {"0", KeyCode::Alpha0},
                                                                {"1", KeyCode::Alpha1},
                                                                {"2", KeyCode::Alpha2},
                                                                {"3", KeyCode::Alpha3},
                                                                {"4", KeyCode::Alpha4},
                                                                {"5", KeyCode::Alpha5},
                                                                {"6", KeyCode::Alpha6},
                                                                {"7", KeyCode::Alpha7},
                                                                {"8", KeyCode::Alpha8},
                                                                {"9", KeyCode::Alpha9},
                                                                {"m", KeyCode::M},
                                                                {"s", KeyCode::S},
                                                                {"r", KeyCode::R},
                                                                {"c", KeyCode::C},
                                                                {"v", KeyCode::V}};
  for (auto& [name, key] : kNames)
    if (name == n) return key;
  return KeyCode::None;
}

// All or nothing: the first malformed line ends the parse and the entries gathered so far are
// dropped, so a run can't start on half a script. A text with only blank lines and remarks is
// valid and gives an empty script.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  InputScript script;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    // getline removes the newline but leaves the carriage return of a CRLF file. Left in place, it
    // would make a blank line look filled and end up in the clipboard text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    // The counter has already moved on, so skipped lines still count and error messages match the
    // line numbers an editor shows.
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream words(line);
    Entry e;
    std::string verb;
    if (!(words >> e.frame) || e.frame < 0) return fail("expected a frame number first");
    if (!(words >> verb)) return fail("expected an action after the frame number");
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      e.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : verb == "up" ? Kind::Up : Kind::Tap;
      if (!(words >> e.position.x >> e.position.y)) return fail("'" + verb + "' needs x and y");
    } else if (verb == "scroll") {
      e.kind = Kind::Scroll;
      if (!(words >> e.position.x >> e.position.y >> e.steps)) return fail("'scroll' needs x, y and steps");
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      e.kind = verb == "key" ? Kind::KeyPress : verb == "keydown" ? Kind::KeyDown : Kind::KeyUp;
      std::string name;
      if (!(words >> name)) return fail("'" + verb + "' needs a key name");
      // The unsigned char parameter matters: std::tolower is undefined for negative values other
      // than EOF, which a plain char can hold for non-ASCII bytes.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      e.key = KeyFromName(name);
      if (e.key == KeyCode::None) return fail("unknown key '" + name + "'");
    } else if (verb == "screenshot" || verb == "dump") {
      e.kind = verb == "dump" ? Kind::Dump : Kind::Screenshot;
      if (!(words >> e.path)) return fail("'" + verb + "' needs a file name");
    } else if (verb == "focus") {
      e.kind = Kind::Focus;
      std::string which;
      if (!(words >> which) || (which != "in" && which != "out")) return fail("'focus' needs in or out");
      e.focus = which == "in";
    } else if (verb == "network") {
      e.kind = Kind::Network;
      // Queue relies on this check: it compares with "auto" and "online" and takes whatever is
      // left as offline.
      if (!(words >> e.network) || (e.network != "online" && e.network != "offline" && e.network != "auto"))
        return fail("'network' needs online, offline or auto");
    } else if (verb == "quit") {
      e.kind = Kind::Quit;
    } else if (verb == "clipboard") {
      e.kind = Kind::Clipboard;
      // The rest of the line: what a player copies often has spaces in it.
      std::getline(words >> std::ws, e.path);
      // With nothing after the verb the getline fails and the path keeps its initial empty value,
      // which is caught here.
      if (e.path.empty()) return fail("'clipboard' needs the text");
    } else {
      return fail("unknown action '" + verb + "'");
    }
    std::string extra;
    // Leftover words are an error, so "120 tap 10 20 30" is refused for its '30' instead of being
    // replayed as something the script didn't mean. The clipboard action has already consumed its
    // whole line and passes.
    if (words >> extra) return fail("unexpected '" + extra + "'");
    script.entries_.push_back(std::move(e));
  }
  // The sort must be stable: a down and an up written for the same frame have to be replayed in
  // file order. Lines may name their frames in any order, yet the searches in Queue and Dumps and
  // the last entry in lastFrame need them ascending.
  std::stable_sort(script.entries_.begin(), script.entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
  return script;
}

// Failures are logged here as well as returned, so a caller that passes no error string still
// leaves a trace of why the script was refused.
std::optional<InputScript> InputScript::Load(const std::string& file, std::string* error) {
  std::string why;
  std::optional<std::string> text = Files::ReadRegular(file, Files::kInputScriptCap, &why);
  if (!text) {
    why = "cannot read input script '" + file + "' (" + why + ")";
    if (error) *error = why;
    Log::Error(why);
    return std::nullopt;
  }
  // Parse gets the local string, not the caller's pointer, which may be null; the log line needs
  // the reason either way.
  auto script = Parse(*text, &why);
  if (!script) {
    Log::Error(Log::Format("Input script '{0}': {1}", file, why));
    if (error) *error = why;
  }
  return script;
}

// Scales each axis by itself, then flips y. In a 640x360 window showing a 1280x720 screen, window
// point (100, 50) becomes (200, 620). A window side of zero falls back to a factor of 1 to avoid
// the division.
Vec2 InputScript::ToScreen(Vec2 w, Vec2 windowSize, Vec2 screenSize) {
  float sx = windowSize.x > 0 ? screenSize.x / windowSize.x : 1.0f;
  float sy = windowSize.y > 0 ? screenSize.y / windowSize.y : 1.0f;
  return {w.x * sx, screenSize.y - w.y * sy};
}

// Matches the exact frame number, so it has to be called for each frame in turn; entries of a
// frame that is passed over are not caught up later. Calling it twice for one frame replays that
// frame's events twice.
std::vector<std::string> InputScript::Queue(int64_t frame, Vec2 windowSize) const {
  std::vector<std::string> shots;
  Vec2 screen{float(Screen::width()), float(Screen::height())};
  auto lo =
      std::lower_bound(entries_.begin(), entries_.end(), frame, [](const Entry& e, int64_t f) { return e.frame < f; });
  // The search gives the first entry at or after the frame. With entries at 10, 20, 20 and 30,
  // frame 20 visits the two in the middle, while frame 25 lands on 30 and the loop ends at once.
  for (auto it = lo; it != entries_.end() && it->frame == frame; ++it) {
    // Entries without a position carry (0, 0); the converted point is simply not used for them.
    Vec2 p = ToScreen(it->position, windowSize, screen);
    switch (it->kind) {
      case Kind::Down:
        Input::QueuePointer(PointerAction::Down, Input::kMousePointer, p);
        break;
      case Kind::Move:
        Input::QueuePointer(PointerAction::Move, Input::kMousePointer, p);
        break;
      case Kind::Up:
        Input::QueuePointer(PointerAction::Up, Input::kMousePointer, p);
        break;
      case Kind::Tap:
        // Down is queued ahead of up, both at the same point; the reverse order would leave the
        // pointer held after the tap.
        Input::QueuePointer(PointerAction::Down, Input::kMousePointer, p);
        Input::QueuePointer(PointerAction::Up, Input::kMousePointer, p);
        break;
      case Kind::Scroll:
        // The steps go into the y component; a script has no way to scroll sideways.
        Input::QueueScroll(p, {0, it->steps});
        break;
      case Kind::KeyDown:
        Input::QueueKey(it->key, true);
        break;
      case Kind::KeyUp:
        Input::QueueKey(it->key, false);
        break;
      case Kind::KeyPress:
        Input::QueueKey(it->key, true);
        Input::QueueKey(it->key, false);
        break;
      case Kind::Focus:
        Runtime::SetFocus(it->focus);
        break;
      case Kind::Network:
        if (it->network == "auto") {
          // An empty optional lifts the override, unlike the two values below, which set one.
          Application::SetReachabilityOverride(std::nullopt);
        } else {
          Application::SetReachabilityOverride(it->network == "online"
                                                   ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                   : NetworkReachability::NotReachable);
        }
        break;
      case Kind::Screenshot:
        // The picture doesn't exist until the frame has been drawn, so the path goes back to the
        // caller, in script order, instead of being acted on here.
        shots.push_back(it->path);
        break;
      case Kind::Dump:
        break;  // written after the frame, see Dumps
      case Kind::Quit:
        Runtime::Quit();
        break;
      case Kind::Clipboard:
        Clipboard::SetText(it->path);
        break;
    }
  }
  return shots;
}

// Separate from Queue because a dump describes the state after the frame has run. It has no side
// effects, so asking again gives the same paths.
std::vector<std::string> InputScript::Dumps(int64_t frame) const {
  std::vector<std::string> paths;
  auto lo =
      std::lower_bound(entries_.begin(), entries_.end(), frame, [](const Entry& e, int64_t f) { return e.frame < f; });
  for (auto it = lo; it != entries_.end() && it->frame == frame; ++it)
    if (it->kind == Kind::Dump) paths.push_back(it->path);
  return paths;
}

// Parse refuses negative frames, so -1 can't be mistaken for a real one and marks an empty script.
int64_t InputScript::lastFrame() const { return entries_.empty() ? -1 : entries_.back().frame; }

}  // namespace Engine::Desktop
