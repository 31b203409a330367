// The windowed driver and the headless driver with scripted input. One frame of the window:
// events → script → Runtime::Step → draw → due screenshots → present → sleep to the target rate.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>

#include "Platform/Desktop/ButtonDump.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/InputScript.h"
#include "Platform/Desktop/SdlFontBackend.h"
#include "Platform/Desktop/SdlRenderer.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/UI.h"

namespace Engine::Desktop {
namespace {

// Several keys can share one code: the back key counts as Escape, and keypad digits count as the
// main row. Unlisted keys become None, which Pump still queues.
KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F12:
      return KeyCode::F12;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_0:
    case SDLK_KP_0:
      return KeyCode::Alpha0;
    case SDLK_1:
    case SDLK_KP_1:
      return KeyCode::Alpha1;
    case SDLK_2:
    case SDLK_KP_2:
      return KeyCode::Alpha2;
    case SDLK_3:
    case SDLK_KP_3:
      return KeyCode::Alpha3;
    case SDLK_4:
    case SDLK_KP_4:
      return KeyCode::Alpha4;
    case SDLK_5:
    case SDLK_KP_5:
      return KeyCode::Alpha5;
    case SDLK_6:
    case SDLK_KP_6:
      return KeyCode::Alpha6;
    case SDLK_7:
    case SDLK_KP_7:
      return KeyCode::Alpha7;
    case SDLK_8:
    case SDLK_KP_8:
      return KeyCode::Alpha8;
    case SDLK_9:
    case SDLK_KP_9:
      return KeyCode::Alpha9;
    case SDLK_m:
      return KeyCode::M;
    case SDLK_s:
      return KeyCode::S;
    case SDLK_r:
      return KeyCode::R;
    case SDLK_c:
      return KeyCode::C;
    case SDLK_v:
      return KeyCode::V;
    default:
      return KeyCode::None;
  }
}

// Holds the SDL handles and both of the window's sizes; RunWindowed destroys the handles itself,
// as there is no destructor.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Vec2 windowSize{0, 0};  // points: what mouse events and scripts count in
  Vec2 outputSize{0, 0};  // pixels: what the screen reports and the list is drawn in

  // Reads both sizes again and passes the pixel size to the screen. Has to run after every change
  // of the window, because ToScreen converts with the stored values.
  void Measure() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    windowSize = {float(w), float(h)};
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    outputSize = {float(pw), float(ph)};
    // A size of zero is not passed on, and an unchanged one is not set again.
    if (pw > 0 && ph > 0 && (pw != Screen::width() || ph != Screen::height())) Screen::SetSize(pw, ph);
    Screen::SetSafeArea(std::nullopt);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
      // The display's DPI is scaled from points to pixels: a window 1280 points wide with 2560
      // pixels doubles 96 to 192. If SDL knows no DPI, the previous value stays.
      float scale = w > 0 ? float(pw) / float(w) : 1.0f;
      Screen::SetDpi(ddpi * scale);
    }
  }

  Vec2 ToScreen(float x, float y) const { return InputScript::ToScreen({x, y}, windowSize, outputSize); }

  // The game turned the screen (portrait scenes): give the window the new shape, fitted to the display.
  void FollowOrientation() {
    int sw = Screen::width(), sh = Screen::height();
    // Nothing to do before the first measurement or while screen and window agree.
    if (outputSize.x <= 0 || (int(outputSize.x) == sw && int(outputSize.y) == sh)) return;
    bool screenTall = sh > sw, windowTall = outputSize.y > outputSize.x;
    // Same orientation but another size: the window wins and the screen goes back to its pixels.
    // Only a change between tall and wide turns the window.
    if (screenTall == windowTall) {
      Screen::SetSize(int(outputSize.x), int(outputSize.y));
      return;
    }
    // These bounds stand if SDL cannot report the display's own.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable);
    float w = windowSize.y, h = windowSize.x;
    // The minimum size turns with the window, or a landscape minimum would widen the portrait window.
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    if (minW > 0 && minH > 0 && (minW > minH) != (w > h)) SDL_SetWindowMinimumSize(window, minH, minW);
    // Shrinks but never enlarges. A 1280 x 720 window turned to 720 x 1280 on a 1920 x 1080
    // display gets a factor of 1026 / 1280, about 0.80, and ends near 577 x 1026.
    float fit = std::min({1.0f, usable.w * 0.95f / w, usable.h * 0.95f / h});
    SDL_SetWindowSize(window, int(w * fit), int(h * fit));
    // Measured at once, so the frame drawn next uses the size the window really has instead of
    // waiting for the resize event.
    Measure();
  }
};

// Empties SDL's event queue into the engine's input queue before the frame's step. Positions are
// converted from window points to screen pixels on the way.
void Pump(Window& win) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Runtime::Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) win.Measure();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Runtime::SetFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Runtime::SetFocus(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; these are dropped, or each tap would arrive
        // twice, once here and once as a finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::QueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                            Input::kMousePointer, win.ToScreen(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::QueuePointer(PointerAction::Move, Input::kMousePointer,
                            win.ToScreen(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        int mx = 0, my = 0;
        // The scroll position is taken from the current mouse state rather than from the event.
        SDL_GetMouseState(&mx, &my);
        // With flipped scrolling SDL reports the opposite sign, which is turned back here.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::QueueScroll(win.ToScreen(float(mx), float(my)), {sign * e.wheel.preciseX, sign * e.wheel.preciseY});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                          : e.type == SDL_FINGERUP ? PointerAction::Up
                                                   : PointerAction::Move;
        // Finger positions run from 0 to 1 across the window, so they are scaled to points first:
        // 0.5 on a window 1280 wide is 640.
        Vec2 p = win.ToScreen(e.tfinger.x * win.windowSize.x, e.tfinger.y * win.windowSize.y);
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the pointer id is never
        // negative.
        Input::QueuePointer(a, int(e.tfinger.fingerId & 0x7fffffff), p);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Holding a key down produces repeats, which are dropped so that one press gives one
        // key-down.
        if (e.key.repeat) break;
        Input::QueueKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        break;
      default:
        break;
    }
  }
}

std::optional<InputScript> LoadScript(const std::string& file) {
  if (file.empty()) return std::nullopt;
  return InputScript::Load(file);
}

// Saves what the renderer has just drawn, so it has to come between Draw and the present. Each
// failure is counted once here; WritePng does no counting.
bool SaveRendered(SdlRenderer& renderer, const std::string& path) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!renderer.ReadPixels(w, h, rgba)) {
    Log::Error(Log::Format("Screenshot: '{0}' could not be written: the window's pixels could not be read: {1}", path,
                           SDL_GetError()));
    CountFailedScreenshot();
    return false;
  }
  // The window's alpha is meaningless: make the picture opaque.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  bool ok = WritePng(path, w, h, rgba);
  if (!ok) CountFailedScreenshot();
  if (ok) Log::Info(Log::Format("Screenshot written to {0}", path));
  return ok;
}

}  // namespace

static bool HasDisplay() {
  // A variable that is set but empty counts as not set.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // A video driver asked for by name is the user's choice (tests use the offscreen one on purpose).
  if (set("SDL_VIDEODRIVER")) return true;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Returns false when no window could be run, and true after the loop has ended normally. Each
// early exit undoes what was opened before it.
bool RunWindowed(const DesktopOptions& o) {
  // Without a display SDL falls back to drivers that draw nowhere; the game would run on unseen.
  if (!HasDisplay()) return false;
  // Stops SDL from making touch events out of the mouse; the opposite direction is filtered in
  // Pump.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(Log::Format("Window: no video device: {0}", SDL_GetError()));
    return false;
  }
  // SDL may still have chosen a driver without a visible window although a display variable was
  // set. That is accepted only when the driver was asked for.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !std::getenv("SDL_VIDEODRIVER") && driver &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  Window win;
  // Sizes below 1 are raised to 1.
  win.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, o.width),
                                std::max(1, o.height), flags);
  if (!win.window) {
    Log::Error(Log::Format("Window: could not open a window: {0}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  if (o.minWidth > 0 && o.minHeight > 0) SDL_SetWindowMinimumSize(win.window, o.minWidth, o.minHeight);
  if (!o.icon.empty()) {
    if (SDL_Surface* icon = IMG_Load(o.icon.c_str())) {
      SDL_SetWindowIcon(win.window, icon);
      SDL_FreeSurface(icon);
    } else {
      Log::Warning(Log::Format("Window: no icon from '{0}': {1}", o.icon, IMG_GetError()));
    }
  }
  win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
  // Without graphics acceleration SDL's software renderer takes over, so the window still opens.
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) {
    Log::Error(Log::Format("Window: no renderer: {0}", SDL_GetError()));
    SDL_DestroyWindow(win.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SdlFontBackend::Install();
  UI::Install();
  // Gives the screen its real size before the first frame is laid out.
  win.Measure();
  // The system clipboard while the window is open (SDL's needs the video system).
  Clipboard::SetBackend({[](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
                         [] {
                           // SDL hands over a buffer that the caller must release with SDL_free,
                           // so the text is copied first.
                           char* text = SDL_GetClipboardText();
                           std::string out = text ? text : "";
                           SDL_free(text);
                           return out;
                         }});
  auto script = LoadScript(o.inputScript);

  {
    // This block ends before SDL_DestroyRenderer below, so the cached textures are freed while
    // their renderer exists.
    SdlRenderer renderer(win.renderer);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int64_t frame = 0;
    bool shotTaken = false;
    // A negative frame count means no limit; otherwise exactly frames 0 to frames - 1 run unless
    // something stops the loop sooner.
    while (!Runtime::QuitRequested() && (o.frames < 0 || frame < o.frames) && !(o.stopWhen && o.stopWhen())) {
      auto start = Clock::now();
      Pump(win);
      std::vector<std::string> shots, dumps;
      if (script) {
        // Scripted input is queued after the real events and before the step, so this same frame
        // sees it. The returned paths are pictures due once the frame is drawn.
        shots = script->Queue(frame, win.windowSize);
        dumps = script->Dumps(frame);
      }
      // A negative screenshotFrame never matches, as frames count from 0; it asks for a picture at
      // the end.
      if (!o.screenshot.empty() && o.screenshotFrame == frame) shots.push_back(o.screenshot);
      double dt = std::chrono::duration<double>(start - last).count();
      last = start;
      // A fixed step makes runs independent of the clock. Measured time is capped at a quarter
      // second, so a 3 s stall advances the game by 0.25 s.
      Runtime::Step(o.fixedStep > 0 ? o.fixedStep : std::min(dt, 0.25));
      // The step may have turned the screen, so the window follows before the list is drawn.
      win.FollowOrientation();
      renderer.Draw(UI::CurrentDrawList(), UI::ClearColor());
      for (const auto& path : shots) {
        SaveRendered(renderer, path);
        // Marks the attempt, successful or not, so a failed picture is not tried again at the end.
        if (path == o.screenshot) shotTaken = true;
      }
      for (const auto& path : dumps) WriteButtonDump(path, win.windowSize);
      SDL_RenderPresent(win.renderer);
      ++frame;
      int fps = Time::targetFrameRate();
      // The deadline counts from the frame's start, so the work is included: at 60 frames a
      // second, 10 ms of work leaves about 6.7 ms of sleep. Zero or less means no waiting.
      if (fps > 0)
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    if (!o.screenshot.empty() && !shotTaken && o.screenshotFrame < 0) {
      // Drawn again because the last frame has already been presented and its back buffer cannot
      // be relied on.
      renderer.Draw(UI::CurrentDrawList(), UI::ClearColor());
      SaveRendered(renderer, o.screenshot);
    }
  }
  // Must come before the video system closes, because the installed functions call SDL's
  // clipboard.
  Clipboard::ResetBackend();
  SDL_DestroyRenderer(win.renderer);
  SDL_DestroyWindow(win.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Nothing else of SDL running (the sound device may still be): shut it down whole, which also lets go
  // of its desktop-bus connection.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  return true;
}

// Runs frames without a window by wrapping the caller's driver hooks, and returns what
// Engine::RunHeadless reports. Pictures are drawn offscreen by SaveScreenshot.
int64_t RunHeadless(const DesktopOptions& o, FrameDriverOptions driver) {
  SdlFontBackend::Install();
  UI::Install();
  if (o.width > 0 && o.height > 0) Screen::SetSize(o.width, o.height);
  auto script = LoadScript(o.inputScript);
  // A negative count keeps the driver's own limit.
  if (o.frames >= 0) driver.frames = o.frames;
  if (o.stopWhen) {
    // The driver's condition is copied before it is replaced, and either of the two can stop the
    // run.
    auto outer = driver.stopWhen;
    driver.stopWhen = [outer, stop = o.stopWhen] { return stop() || (outer && outer()); };
  }
  // Screenshots of frame N are taken before frame N + 1 runs, while frame N's draw list is current.
  std::vector<std::string> due, dueDumps;
  bool shotTaken = false;
  auto takeDue = [&] {
    for (const auto& path : due) {
      SaveScreenshot(path);
      if (path == o.screenshot) shotTaken = true;
    }
    // Without a window, points and pixels are the same, so the screen size serves as the window
    // size.
    for (const auto& path : dueDumps) WriteButtonDump(path, {float(Screen::width()), float(Screen::height())});
    // Cleared so that the next call does not take the same pictures again.
    due.clear();
    dueDumps.clear();
  };
  auto before = driver.beforeFrame;
  driver.beforeFrame = [&](uint64_t frame) {
    // Comes first, before the caller's hook or the script can change what the last frame left.
    takeDue();
    if (before) before(frame);
    Vec2 window{float(Screen::width()), float(Screen::height())};
    if (script) {
      // The script queues its input for the frame about to run, while its pictures wait for the
      // next call. A shot for frame 5 is saved as frame 6 begins.
      due = script->Queue(int64_t(frame), window);
      dueDumps = script->Dumps(int64_t(frame));
    }
    if (!o.screenshot.empty() && o.screenshotFrame == int64_t(frame)) due.push_back(o.screenshot);
  };
  int64_t ran = Engine::RunHeadless(driver);
  // The last frame has no following one to trigger its pictures, so they are taken here.
  takeDue();
  // A negative screenshotFrame means the state after the run, unless the script already took a
  // picture to the same path.
  if (!o.screenshot.empty() && !shotTaken && o.screenshotFrame < 0) SaveScreenshot(o.screenshot);
  return ran;
}

}  // namespace Engine::Desktop
