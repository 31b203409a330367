#include "Platform/Vendors/AdNetwork/ScriptedNetwork.h"

#include <algorithm>

#include "Platform/Engine/Time.h"

namespace Vendors::AdNetwork {

void ScriptedNetwork::Initialize() {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Queue(Kind::Initialized, AdFormat::Banner, initDelay);
}

void ScriptedNetwork::Load(AdFormat format) {
  FormatScript& s = script(format);
  ++loads_[Index(format)];
  bool fails = !s.fill;
  if (s.failNext > 0) {
    --s.failNext;
    fails = true;
  }
  Queue(fails ? Kind::LoadFailed : Kind::Loaded, format, s.loadDelay);
}

void ScriptedNetwork::Show(AdFormat format) {
  const int i = Index(format);
  const FormatScript& s = script(format);
  ++shows_[i];
  const bool busy = format != AdFormat::Banner && showing_[i];
  if (busy || !ready_[i] || s.showFails) {
    Queue(Kind::ShowFailed, format, 0);
    return;
  }
  if (format != AdFormat::Banner) ready_[i] = false;  // a full-screen ad is used up; a banner stays loaded
  showing_[i] = true;
  const uint64_t show = nextShow_++;
  currentShow_[i] = show;
  Queue(Kind::Displayed, format, 0, show);
  if (s.revenue > 0) Queue(Kind::Paid, format, 0, show);
  if (format != AdFormat::Banner && s.closeAfter >= 0) {
    if (format == AdFormat::Rewarded && s.reward) Queue(Kind::Rewarded, format, s.closeAfter, show);
    Queue(Kind::Closed, format, s.closeAfter, show);
  }
}

void ScriptedNetwork::Hide(AdFormat format) {
  if (format == AdFormat::Banner) showing_[Index(format)] = false;
}

void ScriptedNetwork::Close(AdFormat format) {
  const int i = Index(format);
  // currentShow_ 0 while showing means a close is already on its way.
  if (format == AdFormat::Banner || !showing_[i] || currentShow_[i] == 0) return;
  currentShow_[i] = 0;
  if (format == AdFormat::Rewarded && script(format).reward) Queue(Kind::Rewarded, format, 0);
  Queue(Kind::Closed, format, 0);
}

void ScriptedNetwork::Click(AdFormat format) {
  if (showing_[Index(format)]) Queue(Kind::Clicked, format, 0);
}

void ScriptedNetwork::Tick() {
  const uint64_t limit = nextOrder_;
  const double now = Engine::Time::unscaledTime();
  std::vector<Event> due;
  auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                     [&](const Event& e) { return !(e.due <= now && e.order < limit); });
  due.assign(split, queue_.end());
  queue_.erase(split, queue_.end());
  std::sort(due.begin(), due.end(),
            [](const Event& a, const Event& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (const Event& e : due) Deliver(e);
}

void ScriptedNetwork::Queue(Kind kind, AdFormat format, double delay, uint64_t show) {
  Event e;
  e.due = Engine::Time::unscaledTime() + std::max(0.0, delay);
  e.order = nextOrder_++;
  e.kind = kind;
  e.format = format;
  e.show = show;
  queue_.push_back(e);
}

std::string ScriptedNetwork::UnitId(AdFormat format) const {
  return networkName + "-" + std::string(Engine::EnumName(format));
}

void ScriptedNetwork::Deliver(const Event& e) {
  const int i = Index(e.format);
  // An automatic close (or its reward) belongs to one show; a manual close or a new show replaced it.
  const bool automatic = e.show != 0 && (e.kind == Kind::Rewarded || e.kind == Kind::Closed);
  if (automatic && currentShow_[i] != e.show) return;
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
      if (listener.onLoadFailed) listener.onLoadFailed(e.format, "No fill");
      break;
    case Kind::Displayed:
      if (listener.onDisplayed) listener.onDisplayed(e.format);
      break;
    case Kind::ShowFailed:
      if (listener.onShowFailed) listener.onShowFailed(e.format, ready_[i] ? "Show failed" : "No ad ready");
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
      if (listener.onPaid)
        listener.onPaid(e.format, PaidValue{script(e.format).revenue, script(e.format).currency, UnitId(e.format)});
      break;
  }
}

}  // namespace Vendors::AdNetwork
