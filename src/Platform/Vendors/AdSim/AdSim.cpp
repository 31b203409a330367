/*
 * Simulates ad networks on a timed event queue. Load, Initialize and Present turn the script into
 * events through After; Step takes the due ones once a frame, logs them and runs their hooks on
 * the main, SDK or plugin thread, as the network's delivery says. A full-screen ad also queues
 * internal events that mark it watched and close it, matched by its id. One mutex guards queue,
 * scripts, presentation and banner strips; it is released before hooks run, because hooks may call
 * back in. The overlay is then drawn on the frame thread from copies of that state.
 */
#include "Platform/Vendors/AdSim/AdSim.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Vendors/AdSim/Testing.h"
#include "Platform/Vendors/detail/WorkerThread.h"

namespace Vendors::AdSim {
namespace {

// ---- the simulated SDK thread: answers run there one after another, as an SDK's callback thread ----
detail::WorkerThread& Sdk() {
  // Allocated and not deleted, so no destructor runs for it during static teardown at process
  // exit. The plugin worker, the log and the kernel are held the same way.
  static auto* sdk = new detail::WorkerThread("Ad SDK callback");
  return *sdk;
}

// A vendor plugin that calls back on a thread of its own (not the ad SDK's).
detail::WorkerThread& Plugin() {
  static auto* plugin = new detail::WorkerThread("Native ad plugin callback");
  return *plugin;
}

// Any thread that is neither worker is reported as "main".
const char* ThreadName() { return Plugin().IsCurrent() ? "plugin" : Sdk().IsCurrent() ? "sdk" : "main"; }

void WaitAllIdle() {
  Sdk().WaitIdle();
  Plugin().WaitIdle();
}

// ---- ads.jsonl ----
class LogFile {
 public:
  // The main thread and both workers write here, hence the lock. The file stays open between lines
  // and is reopened when the path changes or after Close; if opening fails, the next line tries
  // again.
  void Write(const std::filesystem::path& file, const std::string& line) {
    std::lock_guard lock(mutex_);
    if (file != path_ || !out_.is_open()) {
      out_.close();
      // Closing a stream that was not open sets its fail bit; this drops it before the new
      // attempt.
      out_.clear();
      path_ = file;
      std::error_code ec;
      std::filesystem::create_directories(file.parent_path(), ec);
      out_.open(file, std::ios::app | std::ios::binary);
      if (!out_) Engine::Log::Warning("Ads: cannot write " + file.string());
    }
    if (!out_) return;
    out_ << line << '\n';
    // Puts the line in the file at once, so other readers need not wait for the buffer to fill or
    // the stream to close.
    out_.flush();
  }
  void Close() {
    std::lock_guard lock(mutex_);
    out_.close();
    // An empty path makes the next Write reopen the file, which appends to what is there.
    path_.clear();
  }

 private:
  std::mutex mutex_;
  std::filesystem::path path_;
  std::ofstream out_;
};

LogFile& Log() {
  static LogFile* log = new LogFile();
  return *log;
}

// Where and when a line happens, taken on the frame thread (the SDK thread never reads engine state).
struct Stamp {
  uint64_t frame = 0;
  double time = 0;
  std::filesystem::path file;
};

// ---- the kernel's state, guarded by one lock ----
struct Event {
  // An absolute time on the unscaled clock; `order` breaks ties between equal times.
  double due = 0;
  uint64_t order = 0;
  std::string network, name, unit;
  Args args;
  std::function<void()> fn;
  bool internal = false;  // kernel bookkeeping on the frame thread: no line, no network thread
};

// The one full-screen ad, shared by all networks. `watched` means the countdown ran out, `closing`
// that a close has been queued. The timers hold `id`, so one left over from an earlier ad finds a
// different number and does nothing.
struct Presentation {
  bool active = false;
  uint64_t id = 0;
  std::string network, format, unit;
  double start = 0;
  double watch = 0;
  bool watched = false;
  bool closing = false;
  UnitScript script;
  PresentHooks hooks;
};

// What a network wants shown. It is plain data that another thread may set under the lock;
// SyncBanners turns it into the objects of a BannerView on the frame thread.
struct Strip {
  bool shown = false;
  std::string unit;
  bool top = false;
  float height = 0;
};

struct Panel {
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::UI::Text> title, unit, countdown;
  Engine::Ref<Engine::GameObject> close;
};

struct BannerView {
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::UI::Text> label;
};

struct Kernel {
  // Not recursive: a function that locks it must not be called while it is held. That includes
  // Queue, After, LogCall, Script and GetDelivery.
  std::mutex mutex;
  std::vector<Event> queue;
  uint64_t nextOrder = 1;
  uint64_t nextPresentation = 1;
  std::map<std::string, Delivery> delivery;
  std::map<std::string, NetworkScript> scripts;
  bool headless = true;
  bool lockstep = true;
  Presentation present;
  std::map<std::string, Strip> strips;
  // frame-thread only
  bool attached = false;
  std::thread::id mainThread;
  // Copies of the engine clock, stored by Step so that other threads can read a time without
  // touching the engine.
  std::atomic<uint64_t> frame{0};
  std::atomic<double> time{0};
  Engine::Ref<Engine::GameObject> overlay;
  Panel panel;
  std::map<std::string, BannerView> banners;
};

Kernel& K() {
  static Kernel* k = new Kernel();
  return *k;
}

// Answers false for every thread until EnsureAttached has run, which is why callers also test
// `attached`.
bool OnMainThread() { return K().attached && std::this_thread::get_id() == K().mainThread; }

// Set by Step and read by WriteLine, both under the kernel lock. It is empty until the first Step.
std::filesystem::path& FileFromMain() {
  static std::filesystem::path file;
  return file;
}

// On the main thread the engine is asked directly; elsewhere the values of the last Step serve and
// the file stays empty for WriteLine to fill in.
Stamp Now() {
  Stamp s;
  if (!K().attached || OnMainThread()) {
    s.frame = Engine::Time::frameCount();
    s.time = Engine::Time::unscaledTime();
    s.file = std::filesystem::path(Engine::Storage::DataPath()) / kLogFileName;
  } else {
    s.frame = K().frame.load();
    s.time = K().time.load();  // the file is the one the frame last named (WriteLine)
  }
  return s;
}

// Must be called without the kernel lock, since it may take it to find the file.
void WriteLine(const Stamp& s, const std::string& network, const char* kind, const std::string& name,
               const std::string& unit, const Args& args, const char* thread) {
  Args line = Args::object();
  line["frame"] = s.frame;
  line["time"] = s.time;
  line["network"] = network;
  line["kind"] = kind;
  line["name"] = name;
  line["unit"] = unit;
  line["args"] = args.is_null() ? Args::object() : args;
  line["thread"] = thread;
  std::filesystem::path file = s.file;
  if (file.empty()) {
    std::lock_guard lock(K().mutex);
    file = FileFromMain();
  }
  // Another thread can log before the first Step has named the file; such a line is dropped.
  if (file.empty()) return;
  Log().Write(file, line.dump());
}

void EnsureAttached();
void Step();

// Sets the due time and adds the event; nothing runs here. At time 10 with 0.5 seconds the event
// is due at 10.5, and a negative delay counts as zero.
void Queue(Event e, double seconds) {
  EnsureAttached();
  Kernel& k = K();
  const double now = OnMainThread() || !k.attached ? Engine::Time::unscaledTime() : k.time.load();
  e.due = now + std::max(0.0, seconds);
  std::lock_guard lock(k.mutex);
  // Numbered under the same lock as the insertion, so events with equal due times run in the order
  // they were queued.
  e.order = k.nextOrder++;
  k.queue.push_back(std::move(e));
}

// Queues kernel work that Step runs directly on the frame thread.
void Internal(double seconds, std::function<void()> fn) {
  Event e;
  e.internal = true;
  e.fn = std::move(fn);
  Queue(std::move(e), seconds);
}

// ---- drawing (frame thread) ----
constexpr Engine::Color kBack{0.05f, 0.07f, 0.10f, 1};
constexpr Engine::Color kStrip{0.93f, 0.93f, 0.90f, 1};
constexpr Engine::Color kInk{0.12f, 0.12f, 0.14f, 1};
constexpr Engine::Color kLight{0.95f, 0.95f, 0.95f, 1};
constexpr Engine::Color kAccent{0.26f, 0.52f, 0.96f, 1};

std::shared_ptr<const Engine::UI::Font> SimFont() {
  static std::shared_ptr<const Engine::UI::Font> font = Engine::UI::Font::Load("Fonts/DejaVuSans");
  return font;
}

Engine::UI::RectTransform* Rect(Engine::GameObject* go) { return go->AddComponent<Engine::UI::RectTransform>(); }

Engine::UI::Text* AddText(Engine::GameObject* parent, const std::string& name, int size, Engine::Color color,
                          Engine::Vec2 anchor, Engine::Vec2 at, Engine::Vec2 box) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  auto* rt = Rect(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(box);
  auto* text = go->AddComponent<Engine::UI::Text>();
  text->font = SimFont();
  text->fontSize = size;
  text->color = color;
  text->alignment = Engine::UI::TextAnchor::MiddleCenter;
  // Labels let pointer events through; otherwise the "X" would lie over its own close button.
  text->raycastTarget = false;
  return text;
}

// Builds the canvas on first use and shares it between the full-screen panel and the banners. It
// outlives scene changes, and its sizes are in units of a 1920 by 1080 screen.
Engine::GameObject* Overlay() {
  Kernel& k = K();
  if (k.overlay) return k.overlay.get();
  Engine::GameObject* go = Engine::GameObject::Create("AdNetworkOverlay");
  go->layer = 5;
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 5000;  // the network draws above everything the game draws
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::DontDestroyOnLoad(go);
  k.overlay = go;
  return go;
}

void CloseByPlayer();

// Builds the panel once and reuses it for later ads; SyncPanel fills in the texts.
Panel& FullPanel() {
  Kernel& k = K();
  if (k.panel.root) return k.panel;
  Engine::GameObject* root = Engine::GameObject::Create("FullScreenAd", Overlay());
  Rect(root)->Stretch();
  auto* back = root->AddComponent<Engine::UI::Image>();
  back->color = kBack;  // takes every pointer event: nothing below can be touched
  k.panel.root = root;
  k.panel.title = AddText(root, "Title", 84, kLight, {0.5f, 0.5f}, {0, 220}, {1700, 120});
  k.panel.unit = AddText(root, "Unit", 40, kLight, {0.5f, 0.5f}, {0, 100}, {1700, 60});
  k.panel.countdown = AddText(root, "Countdown", 120, kAccent, {0.5f, 0.5f}, {0, -100}, {800, 180});
  Engine::GameObject* close = Engine::GameObject::Create("CloseButton", root);
  auto* crt = Rect(close);
  crt->SetAnchors({1, 1}, {1, 1});
  crt->SetAnchoredPosition({-110, -110});
  crt->SetSizeDelta({130, 130});
  auto* face = close->AddComponent<Engine::UI::Image>();
  face->color = kLight;
  auto* button = close->AddComponent<Engine::UI::Button>();
  button->targetGraphic = face;
  button->onClick.AddListener([] { CloseByPlayer(); });
  AddText(close, "X", 72, kInk, {0.5f, 0.5f}, {0, 0}, {130, 130})->text = "X";
  k.panel.close = close;
  // Starts hidden so that SyncPanel sees an inactive panel and raises it on its first showing too.
  root->SetActive(false);
  return k.panel;
}

// Names without a display form pass through as they are: "admob" and "app_open" give "AdMob App
// open ad", while "native_full" stays as written.
std::string Title(const std::string& network, const std::string& format) {
  const std::string n = network == "admob" ? "AdMob" : network == "levelplay" ? "LevelPlay" : network;
  std::string f = format == "app_open"       ? "App open"
                  : format == "interstitial" ? "Interstitial"
                  : format == "rewarded"     ? "Rewarded"
                                             : format;
  return n + " " + f + " ad";
}

// Makes the panel match a copy of the presentation. With no ad active it hides an existing panel
// and does not build one.
void SyncPanel(const Presentation& p, double now) {
  if (!p.active) {
    if (K().panel.root) K().panel.root->SetActive(false);
    return;
  }
  Panel& panel = FullPanel();
  if (!panel.root->activeSelf()) {
    panel.root->SetActive(true);
    // Banners share the overlay and may have been created since the last ad, so the panel moves in
    // front of them when it appears.
    panel.root->SetAsLastSibling();
  }
  panel.title->text = Title(p.network, p.format);
  panel.unit->text = "unit " + p.unit;
  // With a watch time of 2 s and 0.6 s gone, 1.4 s are left and the label rounds up to "2". It
  // goes blank at zero, so "0" is not shown.
  const double left = p.watch - (now - p.start);
  panel.countdown->text = p.watched || left <= 0 ? "" : std::to_string(static_cast<int>(std::ceil(left)));
  // The button waits for MarkWatched, not for the label, and goes away once a close is queued.
  panel.close->SetActive(p.watched && !p.closing);
}

void SyncBanners(const std::map<std::string, Strip>& strips) {
  Kernel& k = K();
  for (const auto& [network, strip] : strips) {
    BannerView& view = k.banners[network];
    if (!strip.shown) {
      // The objects are kept for the next showing of this network's banner.
      if (view.root) view.root->SetActive(false);
      continue;
    }
    if (!view.root) {
      Engine::GameObject* root = Engine::GameObject::Create("BannerAd-" + network, Overlay());
      Rect(root);
      root->AddComponent<Engine::UI::Image>()->color = kStrip;
      view.root = root;
      view.label = AddText(root, "Label", 40, kInk, {0.5f, 0.5f}, {0, 0}, {1600, 80});
    }
    auto* rt = view.root->GetComponent<Engine::UI::RectTransform>();
    // Anchors and pivot share this edge, 1 for the top and 0 for the bottom, so the strip grows
    // inward from it. Anchors from 0 to 1 across, with a zero width delta, give the full screen
    // width.
    const float y = strip.top ? 1.0f : 0.0f;
    rt->SetAnchors({0, y}, {1, y});
    rt->SetPivot({0.5f, y});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, strip.height});
    view.label->text = Title(network, "banner") + " · unit " + strip.unit;
    view.root->SetActive(true);
  }
}

// ---- the frame step ----
void Step() {
  // One frame: publish the clock, take the due events, run or hand them out, then draw. Hooks and
  // drawing happen outside the lock.
  Kernel& k = K();
  const double now = Engine::Time::unscaledTime();
  k.frame.store(Engine::Time::frameCount());
  k.time.store(now);
  std::vector<Event> due;
  {
    std::lock_guard lock(k.mutex);
    FileFromMain() = std::filesystem::path(Engine::Storage::DataPath()) / kLogFileName;
    const uint64_t limit = k.nextOrder;
    // Events not yet due stay in front in their old order, and the due ones move out as this
    // frame's batch. A hook that queues an event with zero delay is therefore answered in a later
    // Step, which rules out an endless loop within one frame.
    auto split = std::stable_partition(k.queue.begin(), k.queue.end(),
                                       [&](const Event& e) { return !(e.due <= now && e.order < limit); });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(k.queue.end()));
    k.queue.erase(split, k.queue.end());
  }
  // After a long frame many events may be due together; they still run by time. One due at 1.5
  // goes before one due at 2.0, even if it was queued later.
  std::sort(due.begin(), due.end(),
            [](const Event& a, const Event& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  bool posted = false;
  for (Event& e : due) {
    if (e.internal) {
      if (e.fn) e.fn();
      continue;
    }
    Stamp s;
    s.frame = Engine::Time::frameCount();
    s.time = now;
    s.file = std::filesystem::path(Engine::Storage::DataPath()) / kLogFileName;
    // Looked up when the event fires, so a change through SetDelivery also affects answers already
    // waiting.
    const Delivery delivery = GetDelivery(e.network);
    if (delivery == Delivery::MainThread) {
      WriteLine(s, e.network, "callback", e.name, e.unit, e.args, "main");
      if (e.fn) e.fn();
    } else {
      posted = true;
      const bool plugin = delivery == Delivery::PluginThread;
      (plugin ? Plugin() : Sdk()).Post([s, plugin, e = std::move(e)] {
        // The line is written before the hook runs, so calls the hook makes appear after it in the
        // log. The stamp was taken on the frame thread and travels by value.
        WriteLine(s, e.network, "callback", e.name, e.unit, e.args, plugin ? "plugin" : "sdk");
        if (e.fn) e.fn();
      });
    }
  }
  bool lockstep;
  {
    std::lock_guard lock(k.mutex);
    lockstep = k.lockstep;
  }
  // In lockstep the frame waits for the hooks just posted, which makes their effects visible in
  // the same frame. A hook that itself waits for the frame thread would then block both.
  if (posted && lockstep) WaitAllIdle();
  Presentation p;
  std::map<std::string, Strip> strips;
  {
    std::lock_guard lock(k.mutex);
    // Copied after the events have run, so an ad ended or a banner shown by them is drawn
    // correctly this frame, and drawing needs no lock.
    p = k.present;
    strips = k.strips;
  }
  SyncPanel(p, now);
  SyncBanners(strips);
}

// Registers Step with the engine once. The thread of the first caller becomes the main thread, so
// the first call that logs, queues or shows a banner must come from the frame thread.
void EnsureAttached() {
  Kernel& k = K();
  if (k.attached) return;
  k.attached = true;
  k.mainThread = std::this_thread::get_id();
  // Early in the frame: the game's main-thread queue (a component) then sees the SDK thread's hand-overs
  // in the same frame.
  Engine::Runtime::AddSystem(Engine::FramePhase::EarlyUpdate, -900, "Ad network simulation", [] { Step(); });
}

const int kReset =
    Engine::Runtime::AddResetHook("Ad network simulation", Engine::Runtime::kResetVendors, [] { Testing::Reset(); });

// ---- presentations ----
void EndPresentation(uint64_t id) {
  std::lock_guard lock(K().mutex);
  // The id check keeps a late end event from ending a newer ad. The other fields stay until the
  // next Present overwrites them.
  if (K().present.id == id) K().present.active = false;
}

// Common path for the player's press and the timed close.
void ScheduleClose(uint64_t id, double seconds) {
  Presentation p;
  {
    std::lock_guard lock(K().mutex);
    if (!K().present.active || K().present.id != id || K().present.closing) return;
    // Set under the same lock as the test above, so if press and timer coincide, one of them
    // queues the close and the other returns.
    K().present.closing = true;
    p = K().present;
  }
  const bool rewarded = p.format == "rewarded";
  After(p.network, seconds, p.hooks.closedName, p.unit, Args::object(), p.hooks.closed);
  // Queued after the closed event with the same delay, so the ad counts as showing until the
  // closed hook has run or been handed to its worker. A late reward is queued behind both.
  Internal(seconds, [id] { EndPresentation(id); });
  // A network that grants the reward only after the close (the game must not count on the order).
  if (rewarded && p.script.reward == RewardTiming::After && p.hooks.rewarded)
    After(p.network, seconds, p.hooks.rewardedName, p.unit, Args::object(), p.hooks.rewarded);
}

// Runs when the countdown is over. It allows the close button and, for a rewarded ad with timing
// Before, queues the reward ahead of any close that follows.
void MarkWatched(uint64_t id) {
  Presentation p;
  {
    std::lock_guard lock(K().mutex);
    if (!K().present.active || K().present.id != id || K().present.closing) return;
    K().present.watched = true;
    p = K().present;
  }
  if (p.format == "rewarded" && p.script.reward == RewardTiming::Before && p.hooks.rewarded)
    After(p.network, 0, p.hooks.rewardedName, p.unit, Args::object(), p.hooks.rewarded);
}

void CloseByPlayer() {
  uint64_t id;
  std::string network, unit;
  {
    std::lock_guard lock(K().mutex);
    // A press before the countdown is over is ignored and leaves no line in the log.
    if (!K().present.active || !K().present.watched) return;
    id = K().present.id;
    network = K().present.network;
    unit = K().present.unit;
  }
  // The lock is released by now, because LogCall and ScheduleClose take it themselves.
  LogCall(network, "CloseButton", unit);
  ScheduleClose(id, 0);
}

}  // namespace

// ---- public ----

void LogCall(const std::string& network, const std::string& name, const std::string& unit, Args args) {
  // Logs something the app asked for, at once and on the caller's thread, whereas answers are
  // logged when they fire.
  if (!K().attached) EnsureAttached();
  WriteLine(Now(), network, "call", name, unit, args, ThreadName());
}

// Queues an answer of a network. Even with zero seconds `fn` does not run inside this call but
// from a later Step. An empty `fn` is allowed and still gives a log line.
void After(const std::string& network, double seconds, const std::string& name, const std::string& unit, Args args,
           std::function<void()> fn) {
  Event e;
  e.network = network;
  e.name = name;
  e.unit = unit;
  e.args = std::move(args);
  e.fn = std::move(fn);
  Queue(std::move(e), seconds);
}

void SetDelivery(const std::string& network, Delivery delivery) {
  std::lock_guard lock(K().mutex);
  K().delivery[network] = delivery;
}

Delivery GetDelivery(const std::string& network) {
  std::lock_guard lock(K().mutex);
  auto it = K().delivery.find(network);
  // Networks that set nothing are answered on the SDK thread.
  return it == K().delivery.end() ? Delivery::SdkThread : it->second;
}

bool IsSdkThread() { return Sdk().IsCurrent(); }
bool IsPluginThread() { return Plugin().IsCurrent(); }

// Looks for the unit's own script, then the format's, then falls back to the built-in defaults.
// The caller gets a copy, so replacing the scripts does not alter a request already made.
UnitScript Script(const std::string& network, const std::string& format, const std::string& unit) {
  std::lock_guard lock(K().mutex);
  auto n = K().scripts.find(network);
  if (n == K().scripts.end()) return {};
  auto f = n->second.units.find(format);
  if (f != n->second.units.end()) {
    auto u = f->second.find(unit);
    if (u != f->second.end()) return u->second;
  }
  auto base = n->second.formats.find(format);
  return base == n->second.formats.end() ? UnitScript{} : base->second;
}

InitScript InitOf(const std::string& network) {
  std::lock_guard lock(K().mutex);
  auto n = K().scripts.find(network);
  return n == K().scripts.end() ? InitScript{} : n->second.init;
}

// Replaces the scripts of all networks at once; a network missing from the new map returns to the
// defaults.
void SetScripts(std::map<std::string, NetworkScript> scripts) {
  std::lock_guard lock(K().mutex);
  K().scripts = std::move(scripts);
}

// The scripts in force change after a complete parse; an unreadable or faulty file leaves them as
// they were.
bool LoadScriptFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto scripts = ParseScript(text.str(), &why);
  if (!scripts) {
    if (error) *error = why;
    return false;
  }
  SetScripts(std::move(*scripts));
  return true;
}

void SetHeadless(bool headless) {
  std::lock_guard lock(K().mutex);
  K().headless = headless;
}

bool Headless() {
  std::lock_guard lock(K().mutex);
  return K().headless;
}

// The scripted message reaches the log and the hook on failure alone; on success the hook gets an
// empty string.
void Initialize(const std::string& network, InitHooks hooks) {
  const InitScript s = InitOf(network);
  Args args = Args::object();
  if (!s.ok) args["message"] = s.message;
  After(network, s.after, hooks.doneName, "", args, [s, done = std::move(hooks.done)] {
    if (done) done(s.ok, s.ok ? std::string() : s.message);
  });
}

void Load(const std::string& network, const std::string& format, const std::string& unit, LoadHooks hooks) {
  const UnitScript s = Script(network, format, unit);
  // Nothing is queued or logged, so the app waits without an answer.
  if (s.load == LoadOutcome::Never) return;
  if (s.load == LoadOutcome::Fill) {
    After(network, s.loadAfter, hooks.loadedName, unit, Args::object(), std::move(hooks.loaded));
    return;
  }
  // By default a scripted failure arrives after 0.5 s with code 3 and "No fill". The line is
  // logged even when the hook is empty.
  After(network, s.loadAfter, hooks.failedName, unit, Args{{"code", s.code}, {"message", s.message}},
        [s, failed = std::move(hooks.failed)] {
          if (failed) failed(s.code, s.message);
        });
}

// Starts a full-screen ad and queues its course. False means that another ad is showing and that
// no hook will be called; a scripted failure returns true and reports through the failed hook.
bool Present(const std::string& network, const std::string& format, const std::string& unit, PresentHooks hooks) {
  const UnitScript s = Script(network, format, unit);
  // Decided before the test for a showing ad, so a scripted failure gives its own code even while
  // another ad is up.
  if (s.showFails) {
    After(network, 0, hooks.failedName, unit, Args{{"code", s.showCode}, {"message", s.showMessage}},
          [s, failed = std::move(hooks.failed)] {
            if (failed) failed(s.showCode, s.showMessage);
          });
    return true;
  }
  uint64_t id;
  double close;
  {
    std::lock_guard lock(K().mutex);
    if (K().present.active) return false;
    Presentation& p = K().present;
    // Clears what the last ad left, above all `watched` and `closing`; with those still set, the
    // new ad could be closed at once or not at all.
    p = Presentation{};
    p.active = true;
    p.id = id = K().nextPresentation++;
    p.network = network;
    p.format = format;
    p.unit = unit;
    p.start = OnMainThread() || !K().attached ? Engine::Time::unscaledTime() : K().time.load();
    p.script = s;
    p.hooks = hooks;
    // The script's own time comes first, then the headless default; -1 stands for no automatic
    // close.
    close = s.closeAfter ? *s.closeAfter : (K().headless ? kHeadlessCloseSeconds : -1);
    p.watch = s.watch;
  }
  // A network without a hook for a step has no such callback: no line either.
  if (hooks.opened) After(network, 0, hooks.openedName, unit, Args::object(), hooks.opened);
  if (hooks.impression) After(network, 0, hooks.impressionName, unit, Args::object(), hooks.impression);
  // These answers all have zero delay, so the order of queueing decides: opened, impression, paid,
  // clicked.
  if (s.pays && hooks.paid) {
    After(network, 0, hooks.paidName, unit,
          Args{{"micros", s.payMicros}, {"currency", s.currency}, {"precision", s.precision}},
          [s, paid = hooks.paid] { paid(s.payMicros, s.currency, s.precision); });
  }
  if (s.click && hooks.clicked) After(network, 0, hooks.clickedName, unit, Args::object(), hooks.clicked);
  // An ad that closes by itself before its countdown is over was not watched to the end: no reward.
  if (close >= 0 && close < s.watch) {
    // For example close 1 and watch 2: no MarkWatched is queued, so the close button does not
    // appear.
    Internal(close, [id] { ScheduleClose(id, 0); });
  } else {
    // Queued before the close, so with both at 2 s the ad is marked watched first and a Before
    // reward precedes the closed answer.
    Internal(s.watch, [id] { MarkWatched(id); });
    if (close >= 0) Internal(close, [id] { ScheduleClose(id, 0); });
  }
  return true;
}

bool FullScreenShowing() {
  std::lock_guard lock(K().mutex);
  return K().present.active;
}

// Reports a refused show through the queue, so the failed hook runs later and not inside the
// caller's own call.
void FailShow(const std::string& network, const std::string& unit, const PresentHooks& hooks, int code,
              const std::string& message) {
  After(network, 0, hooks.failedName, unit, Args{{"code", code}, {"message", message}},
        [failed = hooks.failed, code, message] {
          if (failed) failed(code, message);
        });
}

// Tells whether the ad will appear. In both false cases, a scripted failure or another ad showing,
// the failed answer is already queued, so the caller must not report it again.
bool ShowFullScreen(const std::string& network, const std::string& format, const std::string& unit,
                    const PresentHooks& hooks, int busyCode) {
  const bool fails = Script(network, format, unit).showFails;
  if (!Present(network, format, unit, hooks)) {
    FailShow(network, unit, hooks, busyCode, "Another ad is showing");
    return false;
  }
  // Present returns true for a scripted failure, so its result alone would not tell the two apart.
  return !fails;
}

void ShowBanner(const std::string& network, const std::string& unit, bool top, float height) {
  EnsureAttached();
  std::lock_guard lock(K().mutex);
  // There is one strip per network, so showing a second unit replaces the first. The drawing
  // follows in Step.
  K().strips[network] = Strip{true, unit, top, height};
}

void HideBanner(const std::string& network) {
  std::lock_guard lock(K().mutex);
  K().strips[network].shown = false;
}

bool BannerShowing(const std::string& network) {
  std::lock_guard lock(K().mutex);
  auto it = K().strips.find(network);
  return it != K().strips.end() && it->second.shown;
}

// Stores the wishes without drawing; the strip appears once Loaded reports a fill and it is meant
// to be visible.
BannerStrip::BannerStrip(std::string network, std::string unit, bool top, float height, bool visible)
    : network_(std::move(network)), unit_(std::move(unit)), top_(top), height_(height), visible_(visible) {}

void BannerStrip::Loaded(bool filled) {
  loaded_ = filled;
  // The load answer can arrive after Hide or Destroy; these tests keep it from bringing the strip
  // back.
  if (filled && visible_ && !destroyed_) ShowBanner(network_, unit_, top_, height_);
}

// Before a fill this just records the wish, and Loaded draws the strip later.
void BannerStrip::Show() {
  if (destroyed_) return;
  visible_ = true;
  if (loaded_) ShowBanner(network_, unit_, top_, height_);
}

void BannerStrip::Hide() {
  if (destroyed_) return;
  visible_ = false;
  HideBanner(network_);
}

bool BannerStrip::Destroy() {
  // The exchange lets exactly one caller see false, so a second Destroy returns false and hides
  // nothing, even from another thread.
  if (destroyed_.exchange(true)) return false;
  HideBanner(network_);
  return true;
}

// ---- tests ----
namespace Testing {

void Reset() {
  // Lets hooks already handed to the workers finish first, so they do not write into the state
  // being cleared. It must stay outside the lock, since those hooks may need it.
  WaitAllIdle();
  Kernel& k = K();
  {
    std::lock_guard lock(k.mutex);
    // The counters for order and presentation ids are not reset, so numbers are not reused, and
    // the engine system stays registered.
    k.queue.clear();
    k.delivery.clear();
    k.scripts.clear();
    k.headless = true;
    k.lockstep = true;
    k.present = Presentation{};
    k.strips.clear();
  }
  // Empty references make Overlay, FullPanel and SyncBanners build their objects anew on next use.
  k.overlay = nullptr;
  k.panel = Panel{};
  k.banners.clear();
  Log().Close();
}

void WaitIdle() { WaitAllIdle(); }

void SetLockstep(bool on) {
  std::lock_guard lock(K().mutex);
  K().lockstep = on;
}

// Counts the kernel's internal events too, such as the countdown of a showing ad.
int PendingCount() {
  std::lock_guard lock(K().mutex);
  return static_cast<int>(K().queue.size());
}

void SetScript(const std::string& network, NetworkScript script) {
  std::lock_guard lock(K().mutex);
  K().scripts[network] = std::move(script);
}

// Presses the button as a player could, and returns false when it would not be visible. The lock
// ends before CloseByPlayer, which takes it again.
bool PressClose() {
  {
    std::lock_guard lock(K().mutex);
    if (!K().present.active || !K().present.watched || K().present.closing) return false;
  }
  CloseByPlayer();
  return true;
}

std::vector<Args> ReadLog() {
  // Closes the file before reading it; the next logged line reopens it and appends.
  Log().Close();
  std::vector<Args> lines;
  std::ifstream in(std::filesystem::path(Engine::Storage::DataPath()) / kLogFileName);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    // Parsing without exceptions: a damaged line becomes a discarded value in the list instead of
    // ending the read.
    lines.push_back(Args::parse(line, nullptr, false));
  }
  return lines;
}

void StopSdkThread() {
  Sdk().Stop();
  Plugin().Stop();
}

}  // namespace Testing

}  // namespace Vendors::AdSim
