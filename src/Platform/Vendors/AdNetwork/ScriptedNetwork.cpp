/*
 * Answers ad calls from a script: a call is logged, updates the per-format state and may queue an
 * Event, which the kernel hands to Deliver after its delay. Some state changes at the call and
 * some on delivery: showing_ turns true inside Show, while ready_ turns true when Loaded arrives.
 * Show numbers tie scheduled closes to the show that asked for them, so a close that has been
 * overtaken is dropped.
 */
#include "Platform/Vendors/AdNetwork/ScriptedNetwork.h"

#include "Platform/Vendors/AdSim/AdSim.h"

namespace Vendors::AdNetwork {
namespace {

using Vendors::AdSim::Args;

// The formats as the other stand-ins name them in ads.jsonl.
std::string FormatKey(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  return "banner";
}

}  // namespace

void ScriptedNetwork::Initialize() {
  AdSim::LogCall(kNetwork, "Initialize", "");
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Queue(Kind::Initialized, AdFormat::Banner, initDelay);
}

void ScriptedNetwork::Load(AdFormat format) {
  Call("Load", format);
  FormatScript& s = script(format);
  ++loads_[Index(format)];
  // The outcome is settled at the request, not at the answer, and a forced failure is used up even
  // when fill is false. With fill true and failNext 2, the next two loads fail and the third
  // fills.
  bool fails = !s.fill;
  if (s.failNext > 0) {
    --s.failNext;
    fails = true;
  }
  Queue(fails ? Kind::LoadFailed : Kind::Loaded, format, s.loadDelay);
}

void ScriptedNetwork::Show(AdFormat format) {
  Call("Show", format);
  const int i = Index(format);
  const FormatScript& s = script(format);
  ++shows_[i];
  const bool busy = format != AdFormat::Banner && showing_[i];
  if (busy || !ready_[i] || s.showFails) {
    // A refused show leaves ready_ alone, so a waiting ad can be tried again.
    Queue(Kind::ShowFailed, format, 0, 0, ready_[i] ? "Show failed" : "No ad ready");
    return;
  }
  if (format != AdFormat::Banner) ready_[i] = false;  // a full-screen ad is used up; a banner stays loaded
  showing_[i] = true;
  const uint64_t show = nextShow_++;
  currentShow_[i] = show;
  Queue(Kind::Displayed, format, 0, show);
  if (s.revenue > 0) Queue(Kind::Paid, format, 0, show);
  if (format != AdFormat::Banner && s.closeAfter >= 0) {
    // The reward must be queued before the close: delivering the close zeroes currentShow_, and a
    // scheduled reward arriving after it would be dropped.
    if (format == AdFormat::Rewarded && s.reward) Queue(Kind::Rewarded, format, s.closeAfter, show);
    Queue(Kind::Closed, format, s.closeAfter, show);
  }
}

void ScriptedNetwork::Hide(AdFormat format) {
  Call("Hide", format);
  // ready_ stays set, so the banner can be shown again without a load.
  if (format == AdFormat::Banner) showing_[Index(format)] = false;
}

void ScriptedNetwork::Close(AdFormat format) {
  Call("Close", format);
  const int i = Index(format);
  // currentShow_ 0 while showing means a close is already on its way.
  if (format == AdFormat::Banner || !showing_[i] || currentShow_[i] == 0) return;
  // Zero cancels the scheduled events of this show, while showing_ stays true until Closed is
  // delivered, so another show is refused meanwhile. If show 5 would close after 10 seconds and
  // Close comes at 3, the events due at 10 carry 5, no longer match currentShow_ and are dropped.
  currentShow_[i] = 0;
  if (format == AdFormat::Rewarded && script(format).reward) Queue(Kind::Rewarded, format, 0);
  Queue(Kind::Closed, format, 0);
}

void ScriptedNetwork::Click(AdFormat format) {
  Call("Click", format);
  if (showing_[Index(format)]) Queue(Kind::Clicked, format, 0);
}

void ScriptedNetwork::Call(const std::string& name, AdFormat format) const {
  AdSim::LogCall(kNetwork, FormatKey(format) + "." + name, UnitId(format));
}

void ScriptedNetwork::Queue(Kind kind, AdFormat format, double delay, uint64_t show, std::string error) {
  // Indexed by Kind, so the order must match the enum.
  static const char* const kNames[] = {"OnInitialized", "OnAdLoaded",     "OnAdLoadFailed",
                                       "OnAdDisplayed", "OnAdShowFailed", "OnAdClicked",
                                       "OnAdRewarded",  "OnAdClosed",     "OnAdPaid"};
  Event e{kind, format, show, std::move(error)};
  if (kind == Kind::LoadFailed) e.error = "No fill";
  Args args = Args::object();
  if (!e.error.empty()) args["message"] = e.error;
  if (kind == Kind::Paid) {
    // The value paid is the one scripted when the ad showed.
    e.paid = PaidValue{script(format).revenue, script(format).currency, UnitId(format)};
    args = Args{{"revenue", e.paid.revenue}, {"currency", e.paid.currency}};
  }
  ++pending_;
  // The manager of this network lives on the frame thread, and so do its answers.
  AdSim::SetDelivery(kNetwork, AdSim::Delivery::MainThread);
  AdSim::After(kNetwork, delay, kNames[static_cast<int>(kind)], kind == Kind::Initialized ? "" : UnitId(format),
               std::move(args), [this, life = std::weak_ptr<bool>(life_), e = std::move(e)] {
                 // life_ dies with the network, so this test must come before any use of its
                 // members.
                 if (life.expired()) return;
                 // Counted down first, so a listener asking PendingEvents() no longer sees the
                 // event it is handling.
                 --pending_;
                 Deliver(e);
               });
}

std::string ScriptedNetwork::UnitId(AdFormat format) const {
  return networkName + "-" + std::string(Engine::EnumName(format));
}

void ScriptedNetwork::Deliver(const Event& e) {
  const int i = Index(e.format);
  // An automatic close (or its reward) belongs to one show; a manual close or a new show replaced it.
  const bool automatic = e.show != 0 && (e.kind == Kind::Rewarded || e.kind == Kind::Closed);
  if (automatic && currentShow_[i] != e.show) return;
  // State changes before the listener is called, so a callback can act on it: onClosed may show
  // the next waiting ad, because showing_ is already false.
  switch (e.kind) {
    case Kind::Initialized:
      initializing_ = false;
      initialized_ = true;
      if (listener.onInitialized) listener.onInitialized();
      break;
    case Kind::Loaded:
      ready_[i] = true;
      if (listener.onLoaded) listener.onLoaded(e.format);
      break;
    case Kind::LoadFailed:
      if (listener.onLoadFailed) listener.onLoadFailed(e.format, e.error);
      break;
    case Kind::Displayed:
      if (listener.onDisplayed) listener.onDisplayed(e.format);
      break;
    case Kind::ShowFailed:
      if (listener.onShowFailed) listener.onShowFailed(e.format, e.error);
      break;
    case Kind::Clicked:
      if (listener.onClicked) listener.onClicked(e.format);
      break;
    case Kind::Rewarded:
      if (listener.onRewarded) listener.onRewarded(e.format);
      break;
    case Kind::Closed:
      showing_[i] = false;
      currentShow_[i] = 0;
      if (listener.onClosed) listener.onClosed(e.format);
      break;
    case Kind::Paid:
      if (listener.onPaid) listener.onPaid(e.format, e.paid);
      break;
  }
}

}  // namespace Vendors::AdNetwork
