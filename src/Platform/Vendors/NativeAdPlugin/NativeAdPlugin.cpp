/*
 * Simulates native banner and full-screen ads behind the Java bridge and draws them as UI cards.
 * Each ad object has a mutex-guarded state, shared by its method calls, the simulation's answers
 * and the drawing. Calls change it on the frame thread; load results and events reach the proxy on
 * the plugin thread. Once a frame Step reads the newest banner and full-screen states and lays out
 * their cards, whose buttons feed back into the same states. Install must run before the two
 * classes can be made by name. No lock is held while a proxy is invoked, so handlers can call back
 * into the ad.
 */
#include "Platform/Vendors/NativeAdPlugin/NativeAdPlugin.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Platform/Vendors/AdSim/AdSim.h"
#include "Platform/Vendors/NativeAdPlugin/AndroidJava.h"

namespace Vendors::NativeAdPlugin {
namespace {

using AdSim::Args;
using Engine::Color;
using Engine::Vec2;

// Fills hand these out in table order and start over after the last. Icon builds the picture path
// from an entry's name, and Fill paints the media area and the call-to-action button in its
// colour, so an entry without a picture file still gives a complete card.
constexpr Advertiser kAdvertisers[] = {
    {"MossberryJam",
     "Mossberry Jam",
     "Hand-stirred berry jam at your door, one new jar every month.",
     "Order now",
     {0.78f, 0.20f, 0.42f, 1}},
    {"OrbitOats",
     "Orbit Oats",
     "The crunchy breakfast that keeps you going until lunch.",
     "Learn more",
     {0.93f, 0.60f, 0.15f, 1}},
    {"TidepoolTiles",
     "Tidepool Tiles",
     "Match the shells, free the crabs: 300 calm puzzle levels.",
     "Install",
     {0.13f, 0.62f, 0.70f, 1}},
    {"LanternfoxMaps",
     "Lanternfox Maps",
     "Trail maps that work offline, from the hills to the harbour.",
     "Open",
     {0.30f, 0.38f, 0.80f, 1}},
};

// A collapsed banner docks in a standard banner's slot (its height on the reference canvas, as the AdMob
// stand-in draws it), whatever height the app asks for, so the room a layout keeps for a banner fits it.
constexpr float kDockedHeight = 145;
constexpr float kExpandedScale = 2.6f;  // an expanded "full" banner's height against its collapsed one
// From the docked 145 units a full banner opens to 377 and a compact one, which has no media area,
// to 232.
constexpr float kCompactExpandedScale = 1.6f;
constexpr int kOverlayOrder = 4900;  // below the network ads' overlay: an interstitial covers these cards

std::atomic<int> gFills{0};  // which advertiser the next filled ad shows

// ---- callbacks ----

Args ArgsJson(const JavaArgs& args) {
  // Keeps one entry per argument so that positions in the log match the call. An object is written
  // as the word "object", and whatever has no branch here, such as a double, a map or a proxy,
  // becomes null.
  Args out = Args::array();
  for (const JavaValue& v : args) {
    if (const bool* b = std::get_if<bool>(&v))
      out.push_back(*b);
    else if (const int* i = std::get_if<int>(&v))
      out.push_back(*i);
    else if (const int64_t* l = std::get_if<int64_t>(&v))
      out.push_back(*l);
    else if (const std::string* s = std::get_if<std::string>(&v))
      out.push_back(*s);
    else if (std::get_if<std::shared_ptr<JavaObject>>(&v))
      out.push_back("object");
    else
      out.push_back(nullptr);
  }
  return out;
}

class ErrorObject : public JavaInstance {
 public:
  ErrorObject(int code, std::string message) : code_(code), message_(std::move(message)) {}
  JavaValue Call(const std::string& method, const JavaArgs&) override {
    if (method == "getCode") return code_;
    if (method == "getMessage") return message_;
    if (method == "toString") return "Code: " + std::to_string(code_) + ", Message: " + message_;
    return {};
  }

 private:
  int code_;
  std::string message_;
};

std::shared_ptr<JavaObject> Error(int code, const std::string& message) {
  return std::make_shared<JavaObject>(std::make_shared<ErrorObject>(code, message), "AdError");
}

// One plugin object's state: calls come from the frame thread, answers run on the plugin thread.
struct State {
  // Guards the fields below and those that BannerState and FullState add. It isn't recursive: code
  // that holds it must let go before Callback, Impression or a proxy call, since each can lock it
  // again.
  std::mutex mutex;
  std::shared_ptr<JavaProxy> proxy;
  std::string unit;
  bool destroyed = false;
  // Stays true while a newer load runs and after it fails, so the ad already there can still be
  // shown.
  bool loaded = false;
  int advertiser = 0;
  uint64_t serial = 0;  // the load in flight; an older answer is stale
};

// A callback through the proxy, on the plugin thread; none once the object is destroyed.
void Callback(const std::shared_ptr<State>& state, const std::string& name, JavaArgs args = {}) {
  // destroyed is tested here and again when the queued call runs, because destroy can come between
  // the two. The weak pointer lets a state go while calls wait, and a call whose state is gone
  // does nothing.
  std::string unit;
  {
    std::lock_guard lock(state->mutex);
    if (state->destroyed) return;
    unit = state->unit;
  }
  std::weak_ptr<State> weak = state;
  AdSim::After(kNetwork, 0, name, unit, Args{{"args", ArgsJson(args)}}, [weak, name, args] {
    std::shared_ptr<State> s = weak.lock();
    if (!s) return;
    std::shared_ptr<JavaProxy> proxy;
    {
      std::lock_guard lock(s->mutex);
      if (s->destroyed) return;
      proxy = s->proxy;
    }
    if (proxy) proxy->Invoke(name, args);
  });
}

// Queues the impression first and the paid event after it, the latter only for a unit whose script
// pays. The amount is cast to int64_t so that it lands in that alternative of JavaValue; a reader
// asking for an int64_t would get 0 from any other type.
void Impression(const std::shared_ptr<State>& state, const std::string& format, const std::string& unit) {
  Callback(state, "onAdImpression");
  const AdSim::UnitScript s = AdSim::Script(kNetwork, format, unit);
  if (s.pays) Callback(state, "onPaidEvent", {s.precision, static_cast<int64_t>(s.payMicros), s.currency});
}

Args RequestJson(const std::shared_ptr<JavaObject>& request) {
  Args out = Args::object();
  // A missing or wrongly typed argument arrives here as null and is logged as an empty object.
  if (!request) return out;
  out["agent"] = request->Call<std::string>("getRequestAgent");
  Args keywords = Args::array();
  for (const auto& [i, word] : request->Call<StringMap>("getKeywords")) keywords.push_back(word);
  out["keywords"] = keywords;
  return out;
}

// ---- the banner ----

struct BannerState : State {
  bool top = false;
  bool collapsible = false;
  std::string templ = "full";
  int corner = 1;
  bool visible = false;
  bool expanded = false;
  bool closeButton = false;
  // One impression per filled ad: hiding and showing again doesn't count twice, and each new fill
  // sets this afresh.
  bool impressed = false;
  bool everShown = false;
};

struct FullState : State {
  bool manual = false;
  std::string corner = "top_left";
  int countdown = 5;
  std::string layout = "auto";
  bool showing = false;
  bool counting = false;
  double countStart = 0;
  // Negative until Tick has worked out an automatic close time for this show; it stays negative
  // when only the player can close the card.
  double closeAt = -1;
  bool closing = false;
};

// A failed load, told to the callback unless the ad is gone or a newer load took its place.
template <class AdState>
std::function<void(int, const std::string&)> LoadFailed(std::weak_ptr<AdState> weak, uint64_t serial) {
  // loaded is left as it was, so an earlier fill survives a failed reload. The serial is captured
  // per request: after two loadAd calls the failure of number 1 finds serial 2 and is dropped
  // without a callback.
  return [weak, serial](int code, const std::string& message) {
    std::shared_ptr<AdState> s = weak.lock();
    if (!s) return;
    std::shared_ptr<JavaProxy> proxy;
    {
      std::lock_guard lock(s->mutex);
      if (s->destroyed || s->serial != serial) return;
      proxy = s->proxy;
    }
    if (proxy) proxy->Invoke("onNativeAdFailedToLoad", {Error(code, message)});
  };
}

// The mutex guards only the two pointers, not the states behind them, and is never held together
// with a state's mutex. The pointers are weak: when the Java object that owns a state is released,
// its card goes away even without a destroy call.
struct Live {
  std::mutex mutex;
  std::weak_ptr<BannerState> banner;  // the newest banner object: the one drawn
  std::weak_ptr<FullState> full;
};

Live& Objects() {
  static Live* live = new Live();
  return *live;
}

std::string CornerName(int corner) {
  switch (corner) {
    case 0:
      return "top_left";
    case 2:
      return "bottom_right";
    case 3:
      return "bottom_left";
    default:
      return "top_right";
  }
}

class NativeBanner : public JavaInstance {
 public:
  explicit NativeBanner(const JavaArgs& a) : state_(std::make_shared<BannerState>()) {
    AdSim::SetDelivery(kNetwork, AdSim::Delivery::PluginThread);
    // Argument 0 isn't read. Arg gives a default for what is missing, so an empty proxy just means
    // no callbacks, and the height in argument 3 is only logged.
    state_->proxy = Arg<std::shared_ptr<JavaProxy>>(a, 1);
    state_->top = Arg<std::string>(a, 2) == "top";
    state_->collapsible = Arg<bool>(a, 4);
    state_->templ = Arg<std::string>(a, 5) == "compact" ? "compact" : "full";
    const int corner = Arg<int>(a, 6);
    // A number outside 0 to 3 falls back to the top right, while a missing argument reads as 0 and
    // so gives the top left. The log below keeps the number as passed.
    state_->corner = corner >= 0 && corner <= 3 ? corner : 1;
    AdSim::LogCall(kNetwork, "NativeBanner.Create", "",
                   Args{{"position", Arg<std::string>(a, 2)},
                        {"height", Arg<int>(a, 3)},
                        {"isCollapsible", state_->collapsible},
                        {"template", Arg<std::string>(a, 5)},
                        {"adChoicePosition", corner},
                        {"proxy", state_->proxy ? state_->proxy->interfaceName() : ""}});
    // The newest banner takes the drawing slot. An older one still answers calls and sends events,
    // but isn't drawn again, not even when the newer one is destroyed.
    std::lock_guard lock(Objects().mutex);
    Objects().banner = state_;
  }

  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    BannerState& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.destroyed) {
      lock.unlock();
      Engine::Log::Error("NativeBannerAd: " + method + " on a destroyed ad");
      return {};
    }
    const std::string unit = s.unit;
    if (method == "getExpanded") return s.expanded;
    if (method == "getShowCloseButton") return s.closeButton;
    if (method == "isShow") return s.visible && s.loaded;
    if (method == "loadAd") {
      s.unit = Arg<std::string>(args, 0);
      // Any load still in flight turns stale here, and its answer will reach neither the state nor
      // the proxy.
      const uint64_t serial = ++s.serial;
      lock.unlock();
      AdSim::LogCall(kNetwork, "NativeBanner.loadAd", state_->unit,
                     RequestJson(Arg<std::shared_ptr<JavaObject>>(args, 1)));
      Load(serial);
      return {};
    }
    Args logArgs = args.empty() ? Args::object() : Args{{"value", ArgsJson(args)[0]}};
    bool stateChanged = false;
    // Both names take this path, so setExpanded also makes a hidden banner visible. With an
    // argument the caller picks the size, as in show(false) for a collapsed one; without one, only
    // the first show of a collapsible banner changes it.
    if (method == "show" || method == "setExpanded") {
      const bool wasExpanded = s.expanded;
      if (!args.empty()) {
        s.expanded = Arg<bool>(args, 0);
      } else if (!s.everShown && s.collapsible) {
        s.expanded = true;  // a collapsible banner opens expanded
      }
      s.visible = true;
      s.everShown = true;
      stateChanged = wasExpanded != s.expanded;
    } else if (method == "hide") {
      s.visible = false;
    } else if (method == "destroy") {
      s.visible = false;
      // From here on Callback and the load answers stop at this flag, so events still queued are
      // dropped and the destroy itself sends none.
      s.destroyed = true;
    } else if (method == "setShowCloseButton") {
      s.closeButton = Arg<bool>(args, 0);
    } else {
      lock.unlock();
      Engine::Log::Error("NativeBannerAd: no method " + method);
      return {};
    }
    // Counts the impression when show finds a loaded ad. If show came first, loaded is still false
    // here and the load answer counts it instead, so either order gives one impression per fill.
    const bool impression = s.visible && s.loaded && !s.impressed;
    if (impression) s.impressed = true;
    lock.unlock();
    AdSim::LogCall(kNetwork, "NativeBanner." + method, unit, logArgs);
    if (stateChanged) Callback(state_, "onStateChanged");
    if (impression) Impression(state_, "native_banner", unit);
    return {};
  }

  // The player's collapse button.
  static void Collapse(const std::shared_ptr<BannerState>& state) {
    std::string unit;
    {
      std::lock_guard lock(state->mutex);
      if (!state->expanded) return;
      state->expanded = false;
      unit = state->unit;
    }
    AdSim::LogCall(kNetwork, "CollapseButton", unit);
    Callback(state, "onStateChanged");
  }

 private:
  void Load(uint64_t serial) {
    std::weak_ptr<BannerState> weak = state_;
    AdSim::Load(kNetwork, "native_banner", state_->unit,
                {"onNativeAdLoaded", "onNativeAdFailedToLoad",
                 [weak, serial] {
                   std::shared_ptr<BannerState> s = weak.lock();
                   if (!s) return;
                   std::shared_ptr<JavaProxy> proxy;
                   bool impression;
                   std::string unit;
                   {
                     std::lock_guard lock(s->mutex);
                     if (s->destroyed || s->serial != serial) return;
                     s->loaded = true;
                     s->advertiser = gFills++;
                     impression = s->visible;  // a banner on screen shows the new ad at once
                     // Decided under the lock, before the proxy hears of the load. A handler that
                     // calls show from onNativeAdLoaded then counts its own impression if the
                     // banner was hidden, and counts none if this answer already did.
                     s->impressed = impression;
                     proxy = s->proxy;
                     unit = s->unit;
                   }
                   if (proxy) proxy->Invoke("onNativeAdLoaded", {});
                   if (impression) Impression(s, "native_banner", unit);
                 },
                 LoadFailed<BannerState>(weak, serial)});
  }

  std::shared_ptr<BannerState> state_;
};

// ---- the full-screen card ----

class NativeFullScreen : public JavaInstance {
 public:
  explicit NativeFullScreen(const JavaArgs& a) : state_(std::make_shared<FullState>()) {
    AdSim::SetDelivery(kNetwork, AdSim::Delivery::PluginThread);
    state_->proxy = Arg<std::shared_ptr<JavaProxy>>(a, 1);
    state_->manual = Arg<bool>(a, 2);
    const std::string corner = Arg<std::string>(a, 3);
    // An unknown corner keeps the default top left, unlike the banner's fallback to the top right.
    if (corner == "top_right" || corner == "bottom_left" || corner == "bottom_right") state_->corner = corner;
    // A negative countdown becomes 0, which lets the card be closed as soon as counting starts.
    state_->countdown = std::max(0, Arg<int>(a, 4));
    state_->layout = Arg<std::string>(a, 5).empty() ? "auto" : Arg<std::string>(a, 5);
    AdSim::LogCall(kNetwork, "NativeFullScreen.Create", "",
                   Args{{"isManualCountdown", state_->manual},
                        {"adChoicePosition", corner},
                        {"countdownTime", Arg<int>(a, 4)},
                        {"layout", Arg<std::string>(a, 5)},
                        {"proxy", state_->proxy ? state_->proxy->interfaceName() : ""}});
    std::lock_guard lock(Objects().mutex);
    Objects().full = state_;
  }

  JavaValue Call(const std::string& method, const JavaArgs& args) override {
    FullState& s = *state_;
    std::unique_lock lock(s.mutex);
    if (s.destroyed) {
      lock.unlock();
      Engine::Log::Error("NativeFullScreenAd: " + method + " on a destroyed ad");
      return {};
    }
    if (method == "isShow") return s.showing;
    const std::string unit = s.unit;
    if (method == "loadAd") {
      s.unit = Arg<std::string>(args, 0);
      const uint64_t serial = ++s.serial;
      lock.unlock();
      AdSim::LogCall(kNetwork, "NativeFullScreen.loadAd", state_->unit,
                     RequestJson(Arg<std::shared_ptr<JavaObject>>(args, 1)));
      Load(serial);
      return {};
    }
    if (method == "show") {
      const AdSim::UnitScript script = AdSim::Script(kNetwork, "native_full", unit);
      // Fails without a fill, while a card is up, or when the unit's script says so. A failed show
      // leaves loaded alone, so an ad refused by its script can be tried again without a new load.
      const bool fail = !s.loaded || s.showing || script.showFails;
      if (!fail) {
        s.showing = true;
        s.loaded = false;  // used up
        // Clears what the previous show left behind: a closing flag still set would keep this card
        // from ever closing, and an old closeAt would close it as soon as it counts.
        s.counting = false;
        s.closing = false;
        s.closeAt = -1;
      }
      lock.unlock();
      AdSim::LogCall(kNetwork, "NativeFullScreen.show", unit);
      if (fail) {
        Callback(state_, "onAdFailedToShow");
        return {};
      }
      Callback(state_, "onAdOpened");
      Impression(state_, "native_full", unit);
      if (script.click) Callback(state_, "onAdClicked");
      return {};
    }
    if (method == "startCountdown") {
      // A second call doesn't restart the clock, and a call with no card up is logged but changes
      // nothing. manual isn't tested, so this can also start an automatic countdown early.
      if (s.showing && !s.counting) {
        s.counting = true;
        s.countStart = Engine::Time::unscaledTime();
      }
      lock.unlock();
      AdSim::LogCall(kNetwork, "NativeFullScreen.startCountdown", unit);
      return {};
    }
    if (method == "destroy") {
      s.destroyed = true;
      // Takes the card down without onAdClosed: Close returns false once showing is off, and
      // Callback is silent for a destroyed ad.
      s.showing = false;
      lock.unlock();
      AdSim::LogCall(kNetwork, "NativeFullScreen.destroy", unit);
      return {};
    }
    lock.unlock();
    Engine::Log::Error("NativeFullScreenAd: no method " + method);
    return {};
  }

  // Frame thread: the countdown and the headless close.
  static void Tick(const std::shared_ptr<FullState>& state, double now) {
    bool close = false;
    {
      std::lock_guard lock(state->mutex);
      FullState& s = *state;
      if (!s.showing || s.destroyed || s.closing) return;
      // An automatic countdown waits while one of AdSim's own full-screen ads is up, since that
      // overlay lies over the card and the player couldn't see it run.
      if (!s.counting && !s.manual && !AdSim::FullScreenShowing()) {
        s.counting = true;
        s.countStart = now;
      }
      if (!s.counting) return;
      const double end = s.countStart + s.countdown;
      // Worked out once per show. With a countdown of 5 begun at 10 and a scripted closeAfter of 2
      // the card closes at 17; a headless run without a scripted time uses a fixed wait instead.
      // With neither, the card waits for the player.
      if (s.closeAt < 0) {
        const AdSim::UnitScript script = AdSim::Script(kNetwork, "native_full", s.unit);
        if (script.closeAfter)
          s.closeAt = end + *script.closeAfter;
        else if (AdSim::Headless())
          s.closeAt = end + kHeadlessCloseSeconds;
      }
      close = s.closeAt >= 0 && now >= s.closeAt;
    }
    if (close) Close(state, false);
  }

  // The caller must hold the state's mutex. A countdown of 5 begun at 10 makes this false at 14.9
  // and true from 15 on.
  static bool Closable(const FullState& s, double now) {
    return s.showing && !s.closing && s.counting && now >= s.countStart + s.countdown;
  }

  static bool Close(const std::shared_ptr<FullState>& state, bool byPlayer) {
    std::string unit;
    {
      std::lock_guard lock(state->mutex);
      if (!state->showing || state->closing) return false;
      // Only a press has to pass the countdown; Tick has already compared the time with closeAt.
      if (byPlayer && !Closable(*state, Engine::Time::unscaledTime())) return false;
      // Set under the lock before the event is queued, so a second caller gets false and
      // onAdClosed goes out once per show. It stays set until the next show clears it.
      state->closing = true;
      unit = state->unit;
    }
    if (byPlayer) AdSim::LogCall(kNetwork, "CloseButton", unit);
    Callback(state, "onAdClosed");
    {
      std::lock_guard lock(state->mutex);
      state->showing = false;
    }
    return true;
  }

 private:
  void Load(uint64_t serial) {
    std::weak_ptr<FullState> weak = state_;
    AdSim::Load(kNetwork, "native_full", state_->unit,
                {"onNativeAdLoaded", "onNativeAdFailedToLoad",
                 [weak, serial] {
                   std::shared_ptr<FullState> s = weak.lock();
                   if (!s) return;
                   std::shared_ptr<JavaProxy> proxy;
                   {
                     std::lock_guard lock(s->mutex);
                     if (s->destroyed || s->serial != serial) return;
                     s->loaded = true;
                     // SyncFull reads the advertiser on each frame, so a load that finishes while
                     // the card is up leaves it alone; otherwise the open card would change its
                     // face. The next show then repeats that advertiser unless another load fills
                     // first.
                     if (!s->showing) s->advertiser = gFills++;
                     proxy = s->proxy;
                   }
                   if (proxy) proxy->Invoke("onNativeAdLoaded", {});
                 },
                 LoadFailed<FullState>(weak, serial)});
  }

  std::shared_ptr<FullState> state_;
};

// ---- drawing (frame thread) ----

std::shared_ptr<const Engine::UI::Font> CardFont(bool bold) {
  static auto regular = Engine::UI::Font::Load("Fonts/DejaVuSans");
  // Without the bold file both weights use the regular font, so bold labels still draw.
  static auto heavy = Engine::Resources::Resolve("Fonts/DejaVuSans-Bold", {".ttf"}).empty()
                          ? regular
                          : Engine::UI::Font::Load("Fonts/DejaVuSans-Bold");
  return bold ? heavy : regular;
}

std::shared_ptr<const Engine::UI::Sprite> Icon(const Advertiser& a) {
  const std::string path = std::string("Images/Ads/Native/") + a.name;
  if (Engine::Resources::Resolve(path, {".png"}).empty()) return nullptr;
  return Engine::UI::Sprite::Load(path);
}

// Can be called each frame on the same object, as the transform is reused once it exists. With
// both anchors at one point, size is the real size; with anchors apart it is added to the span
// between them, so zero fills the parent and -60 leaves 60 units free.
Engine::UI::RectTransform* Place(Engine::GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 at,
                                 Vec2 size) {
  auto* rt = go->GetComponent<Engine::UI::RectTransform>();
  if (!rt) rt = go->AddComponent<Engine::UI::RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return rt;
}

// Pointer events pass through unless raycast is set, so pictures don't block what lies under them;
// Press turns it on for buttons.
Engine::UI::Image* Box(Engine::GameObject* parent, const std::string& name, Color color, bool raycast = false) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->AddComponent<Engine::UI::RectTransform>();
  auto* image = go->AddComponent<Engine::UI::Image>();
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

Engine::UI::Text* Label(Engine::GameObject* parent, const std::string& name, int size, Color color, bool bold,
                        Engine::UI::TextAnchor align) {
  Engine::GameObject* go = Engine::GameObject::Create(name, parent);
  go->AddComponent<Engine::UI::RectTransform>();
  auto* text = go->AddComponent<Engine::UI::Text>();
  text->font = CardFont(bold);
  text->fontSize = size;
  text->color = color;
  text->alignment = align;
  text->raycastTarget = false;
  return text;
}

Engine::UI::Button* Press(Engine::UI::Image* face, std::function<void()> onClick) {
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<Engine::UI::Button>();
  button->targetGraphic = face;
  button->onClick.AddListener(std::move(onClick));
  return button;
}

constexpr Color kPaper{0.98f, 0.97f, 0.94f, 1};
constexpr Color kInk{0.13f, 0.13f, 0.16f, 1};
constexpr Color kGrey{0.38f, 0.38f, 0.42f, 1};
constexpr Color kBadge{0.98f, 0.78f, 0.20f, 1};
constexpr Color kChoices{0.20f, 0.55f, 0.90f, 1};
constexpr Color kShade{0.04f, 0.05f, 0.08f, 0.96f};

using Engine::UI::TextAnchor;

// The pieces every card has.
struct CardParts {
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::UI::Image> back, media, icon, mediaIcon, badgeBox, action, choices, close;
  Engine::Ref<Engine::UI::Text> headline, body, actionText, badge, countdown, closeText;
};

// Creates the objects once, with their fixed texts and with labels stretched over their boxes. The
// rest has no content until Fill and no place until SyncBanner or SyncFull, which run these steps
// on each frame the card is up.
void BuildParts(CardParts& p, Engine::GameObject* root) {
  p.root = root;
  p.back = Box(root, "Card", kPaper, true);
  Engine::GameObject* card = p.back->gameObject();
  p.media = Box(card, "Media", kChoices);
  p.mediaIcon = Box(p.media->gameObject(), "MediaIcon", Color::White());
  p.mediaIcon->preserveAspect = true;
  p.icon = Box(card, "Icon", Color::White());
  p.icon->preserveAspect = true;
  Engine::UI::Image* badge = Box(card, "AdBadge", kBadge);
  p.badgeBox = badge;
  p.badge = Label(badge->gameObject(), "Text", 26, kInk, true, TextAnchor::MiddleCenter);
  p.badge->text = "Ad";
  Place(p.badge->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  p.headline = Label(card, "Headline", 44, kInk, true, TextAnchor::MiddleLeft);
  p.body = Label(card, "Body", 30, kGrey, false, TextAnchor::UpperLeft);
  p.action = Box(card, "CallToAction", kChoices);
  p.actionText = Label(p.action->gameObject(), "Text", 38, Color::White(), true, TextAnchor::MiddleCenter);
  Place(p.actionText->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  p.choices = Box(card, "AdChoices", kChoices);
  Engine::UI::Text* mark = Label(p.choices->gameObject(), "Text", 24, Color::White(), true, TextAnchor::MiddleCenter);
  mark->text = "i";
  Place(mark->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  p.close = Box(card, "CloseButton", kInk);
  p.closeText = Label(p.close->gameObject(), "Text", 40, Color::White(), true, TextAnchor::MiddleCenter);
  Place(p.closeText->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  p.countdown = Label(card, "Countdown", 34, kGrey, true, TextAnchor::MiddleRight);
}

// The corner point serves as anchor and pivot, and the inset points inward. For "bottom_left" and
// 6 that is (0, 0) moved by (6, 6); for "top_right" it is (1, 1) moved by (-6, -6).
void PlaceCorner(Engine::UI::Image* mark, const std::string& corner, float inset) {
  const bool left = corner.find("left") != std::string::npos;
  const bool bottom = corner.find("bottom") != std::string::npos;
  const Vec2 a{left ? 0.0f : 1.0f, bottom ? 0.0f : 1.0f};
  Place(mark->gameObject(), a, a, a, {left ? inset : -inset, bottom ? inset : -inset}, {40, 40});
}

void Fill(CardParts& p, const Advertiser& a) {
  auto icon = Icon(a);
  p.icon->sprite = icon;
  p.mediaIcon->sprite = icon;
  // Without a picture the small icon becomes a square in the advertiser's colour and the large one
  // a faint white panel over the media area.
  p.icon->color = icon ? Color::White() : a.color;
  p.mediaIcon->color = icon ? Color::White() : Color{1, 1, 1, 0.4f};
  p.media->color = a.color;
  p.action->color = a.color;
  p.headline->text = a.headline;
  p.body->text = a.body;
  p.actionText->text = a.action;
}

struct Views {
  Engine::Ref<Engine::GameObject> overlay;
  CardParts banner, full;
  Engine::Ref<Engine::UI::Image> shade;
  Testing::CardView bannerView, fullView;
  bool installed = false;
};

Views& V() {
  static Views* v = new Views();
  return *v;
}

std::shared_ptr<BannerState> LiveBanner() {
  std::lock_guard lock(Objects().mutex);
  return Objects().banner.lock();
}

std::shared_ptr<FullState> LiveFull() {
  std::lock_guard lock(Objects().mutex);
  return Objects().full.lock();
}

// Made for the first card and kept across scene loads. The canvas scales from 1920 x 1080, so the
// layout numbers in SyncBanner and SyncFull are units of that canvas, not screen pixels.
Engine::GameObject* Overlay() {
  Views& v = V();
  if (v.overlay) return v.overlay.get();
  Engine::GameObject* go = Engine::GameObject::Create("NativeAdOverlay");
  go->layer = 5;
  auto* canvas = go->AddComponent<Engine::UI::Canvas>();
  canvas->renderMode = Engine::UI::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kOverlayOrder;
  auto* scaler = go->AddComponent<Engine::UI::CanvasScaler>();
  scaler->uiScaleMode = Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  go->AddComponent<Engine::UI::GraphicRaycaster>();
  Engine::DontDestroyOnLoad(go);
  v.overlay = go;
  return go;
}

void SyncBanner() {
  Views& v = V();
  std::shared_ptr<BannerState> state = LiveBanner();
  Testing::CardView view;
  // A State holds a mutex and can't be copied whole, so the fields that drawing needs are copied
  // one by one and the lock is gone before any UI work. In this copy visible means shown, loaded
  // and not destroyed.
  BannerState s;
  if (state) {
    std::lock_guard lock(state->mutex);
    s.unit = state->unit;
    s.top = state->top;
    s.templ = state->templ;
    s.corner = state->corner;
    s.visible = state->visible && state->loaded && !state->destroyed;
    s.expanded = state->expanded;
    s.closeButton = state->closeButton;
    s.advertiser = state->advertiser;
  }
  // Also taken when there is no banner at all, as the local copy starts invisible. The parts are
  // hidden, not destroyed, and the next banner reuses them.
  if (!s.visible) {
    if (v.banner.root) v.banner.root->SetActive(false);
    v.bannerView = view;
    return;
  }
  if (!v.banner.root) {
    Engine::GameObject* root = Engine::GameObject::Create("NativeBanner", Overlay());
    root->AddComponent<Engine::UI::RectTransform>();
    BuildParts(v.banner, root);
    // The handlers capture no ad and look up the live banner when pressed, so the same buttons
    // serve each later banner object.
    Press(v.banner.action.get(), [] { Testing::PressCallToAction(false); });
    Press(v.banner.close.get(), [] { Testing::PressCollapse(); });
    v.banner.closeText->text = "v";
    v.banner.countdown->gameObject()->SetActive(false);
  }
  CardParts& p = v.banner;
  const Advertiser& a = AdvertiserOf(s.advertiser);
  Fill(p, a);
  const float h = kDockedHeight;
  const bool media = s.expanded && s.templ == "full";
  const float total = s.expanded ? h * (s.templ == "full" ? kExpandedScale : kCompactExpandedScale) : h;
  const float y = s.top ? 1.0f : 0.0f;
  // y is anchor and pivot at once, so the strip sticks to the top or bottom edge and grows towards
  // the middle when it expands.
  Place(p.root.get(), {0, y}, {1, y}, {0.5f, y}, {0, 0}, {0, total});
  Place(p.back->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The row along the bottom of the card: icon, badge, headline, body, call to action.
  const float pad = 14;
  const float iconSize = h - 2 * pad;
  Place(p.icon->gameObject(), {0, 0}, {0, 0}, {0, 0}, {pad + 10, pad}, {iconSize, iconSize});
  // The icon is 145 - 28 = 117 units wide, which puts the text at 14 + 10 + 117 + 24 = 165. The
  // 380 left free on the right holds the 320 button, its margin of 40 and a gap of 20.
  const float textX = pad + 10 + iconSize + 24;
  Place(p.badgeBox->gameObject(), {0, 0}, {0, 0}, {0, 1}, {textX, h - pad - 6}, {56, 34});
  Place(p.headline->gameObject(), {0, 0}, {1, 0}, {0, 1}, {textX + 70, h - pad + 6}, {-(textX + 70) - 380, 60});
  Place(p.body->gameObject(), {0, 0}, {1, 0}, {0, 1}, {textX, h - pad - 58}, {-textX - 380, h - 2 * pad - 58});
  Place(p.action->gameObject(), {1, 0}, {1, 0}, {1, 0.5f}, {-40, h / 2}, {320, h - 50});
  p.media->gameObject()->SetActive(media);
  if (media) {
    // In the expanded full banner the media area gets 377 - 145 - 14 = 218 units above the bottom
    // row, and its picture 178.
    Place(p.media->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -pad}, {-2 * pad, total - h - pad});
    const float m = total - h - pad - 40;
    Place(p.mediaIcon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {m, m});
  }
  const std::string corner = CornerName(s.corner);
  PlaceCorner(p.choices.get(), corner, 6);
  const bool collapse = s.expanded && s.closeButton;
  p.close->gameObject()->SetActive(collapse);
  if (collapse) {
    // Opposite the ad-choices mark, so the two never overlap.
    const bool left = corner.find("left") == std::string::npos;
    Place(p.close->gameObject(), {left ? 0.0f : 1.0f, 1}, {left ? 0.0f : 1.0f, 1}, {left ? 0.0f : 1.0f, 1},
          {left ? 24.0f : -24.0f, -24}, {72, 72});
  }
  p.root->SetActive(true);
  p.root->SetAsLastSibling();
  view.visible = true;
  view.expanded = s.expanded;
  view.unit = s.unit;
  view.headline = a.headline;
  view.body = a.body;
  view.action = a.action;
  view.corner = corner;
  view.closeButton = collapse;
  // Measured from the bottom edge in canvas units: an expanded full banner at the top starts at
  // 1080 - 377 = 703.
  view.rect = Engine::Rect(0, s.top ? 1080 - total : 0, 1920, total);
  v.bannerView = view;
}

void SyncFull(double now) {
  Views& v = V();
  std::shared_ptr<FullState> state = LiveFull();
  // Runs before the state is read, so a card that closes by itself in this frame isn't drawn
  // again.
  if (state) NativeFullScreen::Tick(state, now);
  Testing::CardView view;
  bool showing = false, closable = false, counting = false;
  double left = 0;
  int advertiser = 0;
  std::string unit, corner, layout;
  if (state) {
    std::lock_guard lock(state->mutex);
    showing = state->showing && !state->destroyed;
    closable = NativeFullScreen::Closable(*state, now);
    counting = state->counting;
    left = state->countStart + state->countdown - now;
    // countStart has no meaning until counting begins, so the whole countdown is shown up to then.
    if (!counting) left = state->countdown;
    advertiser = state->advertiser;
    unit = state->unit;
    corner = state->corner;
    layout = state->layout;
  }
  if (!showing) {
    if (v.shade) v.shade->gameObject()->SetActive(false);
    v.fullView = view;
    return;
  }
  if (!v.shade) {
    v.shade = Box(Overlay(), "NativeFullScreen", kShade, true);  // takes every pointer event below the card
    Place(v.shade->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    BuildParts(v.full, v.shade->gameObject());
    Press(v.full.action.get(), [] { Testing::PressCallToAction(true); });
    Press(v.full.close.get(), [] { Testing::PressClose(); });
    v.full.closeText->text = "X";
  }
  CardParts& p = v.full;
  const Advertiser& a = AdvertiserOf(advertiser);
  Fill(p, a);
  // Auto compares the screen's sides on each frame, so the card follows a resize; a square screen
  // counts as landscape, and so does any layout text other than these two.
  const bool portrait =
      layout == "portrait" || (layout == "auto" && Engine::Screen::height() > Engine::Screen::width());
  const Vec2 card = portrait ? Vec2{900, 1000} : Vec2{1560, 860};
  Place(p.root.get(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Place(p.back->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, card);
  p.headline->fontSize = 60;
  p.body->fontSize = 36;
  p.headline->alignment = TextAnchor::MiddleLeft;
  p.headline->resizeTextForBestFit = true;  // a long name shrinks to one line
  p.headline->resizeTextMinSize = 32;
  p.headline->resizeTextMaxSize = 60;
  if (portrait) {
    Place(p.media->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 460});
    Place(p.icon->gameObject(), {0, 1}, {0, 1}, {0, 1}, {40, -520}, {130, 130});
    Place(p.badgeBox->gameObject(), {0, 1}, {0, 1}, {0, 1}, {200, -520}, {64, 40});
    Place(p.headline->gameObject(), {0, 1}, {1, 1}, {0, 1}, {280, -510}, {-320, 70});
    Place(p.body->gameObject(), {0, 1}, {1, 1}, {0, 1}, {40, -680}, {-80, 150});
    Place(p.action->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 110});
  } else {
    // The media fills the left side up to 30 + 720 = 750, and the icon and body start at 790.
    // Headline and body both end at 1510, which keeps 50 units free on the right.
    Place(p.media->gameObject(), {0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {720, -60});
    Place(p.icon->gameObject(), {0, 1}, {0, 1}, {0, 1}, {790, -110}, {140, 140});
    Place(p.badgeBox->gameObject(), {0, 1}, {0, 1}, {0, 1}, {950, -110}, {64, 40});
    Place(p.headline->gameObject(), {0, 1}, {1, 1}, {0, 1}, {1030, -100}, {-1080, 70});
    Place(p.body->gameObject(), {0, 1}, {1, 1}, {0, 1}, {790, -290}, {-840, 240});
    Place(p.action->gameObject(), {1, 0}, {1, 0}, {1, 0}, {-50, 50}, {600, 120});
  }
  Place(p.mediaIcon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {380, 380});
  p.media->gameObject()->SetActive(true);
  PlaceCorner(p.choices.get(), corner, 10);
  const bool closeLeft = corner.find("right") != std::string::npos;  // opposite the ad-choices mark
  const Vec2 c{closeLeft ? 0.0f : 1.0f, 1};
  Place(p.close->gameObject(), c, c, c, {closeLeft ? 20.0f : -20.0f, -20}, {90, 90});
  // Takes the same corner as the close button; the two are switched by closable, so just one of
  // them is active.
  Place(p.countdown->gameObject(), c, c, c, {closeLeft ? 20.0f : -20.0f, -20}, {320, 90});
  p.countdown->alignment = closeLeft ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
  p.close->gameObject()->SetActive(closable);
  // Rounded up, so 2.7 seconds left reads "Close in 3" and a running countdown doesn't show 0
  // before the card can be closed.
  const std::string count =
      closable ? "" : "Close in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, left))));
  p.countdown->text = count;
  p.countdown->gameObject()->SetActive(!closable);
  v.shade->gameObject()->SetActive(true);
  v.shade->gameObject()->SetAsLastSibling();
  view.visible = true;
  view.unit = unit;
  view.headline = a.headline;
  view.body = a.body;
  view.action = a.action;
  view.corner = corner;
  view.countdown = count;
  view.closeButton = closable;
  view.rect = Engine::Rect((1920 - card.x) / 2, (1080 - card.y) / 2, card.x, card.y);
  v.fullView = view;
}

void Step() {
  // The banner goes first. Both cards put themselves last among the overlay's children, so the
  // full-screen one, synced second, ends up after the banner.
  SyncBanner();
  SyncFull(Engine::Time::unscaledTime());
}

// Forgets the live ads and lets go of the UI references, and gFills at 0 makes the next fill use
// the first advertiser again. installed is kept, so a later Install still returns at once. An ad
// object that its owner still holds answers calls but is no longer drawn.
const int kReset = Engine::Runtime::AddResetHook("Native-ad plugin", Engine::Runtime::kResetVendors, [] {
  {
    std::lock_guard lock(Objects().mutex);
    Objects().banner.reset();
    Objects().full.reset();
  }
  Views& v = V();
  v.overlay = nullptr;
  v.banner = CardParts{};
  v.full = CardParts{};
  v.shade = nullptr;
  v.bannerView = Testing::CardView{};
  v.fullView = Testing::CardView{};
  gFills = 0;
});

}  // namespace

void Install() {
  Views& v = V();
  if (v.installed) return;
  v.installed = true;
  RegisterClass(kBannerClass, [](const JavaArgs& args) { return std::make_shared<NativeBanner>(args); });
  RegisterClass(kFullScreenClass, [](const JavaArgs& args) { return std::make_shared<NativeFullScreen>(args); });
  // After the game's frame (its handlers may have shown or hidden a card), before drawing.
  Engine::Runtime::AddSystem(Engine::FramePhase::LateUpdate, 900, "Native-ad plugin", [] { Step(); });
}

const Advertiser& AdvertiserOf(int index) {
  const int n = AdvertiserCount();
  // Wraps both ways: with four entries 5 gives 1 and -1 gives 3. The second step is needed because
  // % keeps the sign of a negative index.
  return kAdvertisers[((index % n) + n) % n];
}

int AdvertiserCount() { return static_cast<int>(sizeof(kAdvertisers) / sizeof(kAdvertisers[0])); }

namespace Testing {

// Both views are snapshots from the last Step; a call made since then shows up only after the next
// one.
CardView BannerView() { return V().bannerView; }
CardView FullScreenView() { return V().fullView; }

// The card's own button comes through here as well, so a test press and a player's click take one
// path. The state is kept only if its card is up, and the shared base type lets the rest serve
// both kinds of ad.
bool PressCallToAction(bool fullScreen) {
  std::shared_ptr<State> state;
  if (fullScreen) {
    std::shared_ptr<FullState> full = LiveFull();
    if (full) {
      std::lock_guard lock(full->mutex);
      if (full->showing && !full->destroyed) state = full;
    }
  } else {
    std::shared_ptr<BannerState> banner = LiveBanner();
    if (banner) {
      std::lock_guard lock(banner->mutex);
      if (banner->visible && banner->loaded && !banner->destroyed) state = banner;
    }
  }
  if (!state) return false;
  std::string unit;
  {
    std::lock_guard lock(state->mutex);
    unit = state->unit;
  }
  AdSim::LogCall(kNetwork, "CallToAction", unit);  // opens nothing: the desktop has no store to go to
  Callback(state, "onAdClicked");
  return true;
}

bool PressCollapse() {
  std::shared_ptr<BannerState> banner = LiveBanner();
  if (!banner) return false;
  {
    std::lock_guard lock(banner->mutex);
    if (!banner->visible || !banner->loaded || !banner->expanded || banner->destroyed) return false;
  }
  NativeBanner::Collapse(banner);
  return true;
}

bool PressClose() {
  std::shared_ptr<FullState> full = LiveFull();
  // False before the countdown is over, as Close tests it for a press.
  return full && NativeFullScreen::Close(full, true);
}

}  // namespace Testing

}  // namespace Vendors::NativeAdPlugin
