/*
 * Sends the hub's events and user properties to Firebase Analytics, whether or not Firebase is up
 * yet. Each send checks FirebaseInstance::HasInstance: if it is true the call goes out directly,
 * otherwise a closure holding copies of the arguments goes to the start-up gate. Init uses the
 * same gate to settle the adapter's own state flags.
 */
#include "Analytics/Sdk/FirebaseTrackingAdapter.h"

#include <vector>

#include "Analytics/Sdk/KorvelLogger.h"
#include "FirebaseServices/Core/FirebaseInstance.h"

namespace KorvelSDK::Runtime::Analytics {
namespace {

using Core::FirebaseInstance;
using KorvelDebug::KorvelLogger;
using Vendors::Firebase::FirebaseAnalytics;
using Vendors::Firebase::Parameter;

// Now when Firebase is up, else once the start-up gate has run (events keep their order in its queue).
template <class Send>
void SendOrQueue(Send send) {
  if (FirebaseInstance::HasInstance()) {
    send();
  } else {
    FirebaseInstance::TryCall(std::move(send));
  }
}

// Works for both map entries and pair lists, keeping their order, with one Parameter for each
// entry.
template <class Entries>
std::vector<Parameter> Convert(const Entries& entries) {
  std::vector<Parameter> out;
  out.reserve(entries.size());
  for (const auto& [name, value] : entries) out.push_back(FirebaseTrackingAdapter::GetParameter(name, value));
  return out;
}

}  // namespace

// self_ is a shared cell holding this adapter's address. It is filled before the body runs because
// Init may hand a copy of it to the gate.
FirebaseTrackingAdapter::FirebaseTrackingAdapter(
    std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings)
    : self_(std::make_shared<FirebaseTrackingAdapter*>(this)) {
  FirebaseTrackingAdapter::Init(std::move(settings));
}

FirebaseTrackingAdapter::~FirebaseTrackingAdapter() { *self_ = nullptr; }

void FirebaseTrackingAdapter::Init(
    std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) {
  TrackingAdapter::Init(std::move(settings));
  if (FirebaseInstance::HasInstance()) {
    InitSuccess = true;
    return;
  }
  IsInitializing = true;
  // The callback captures the cell, not this, so it can outlive the adapter. InitSuccess is read
  // from HasInstance, so a gate that ran without producing an instance leaves it false.
  FirebaseInstance::TryCall([self = self_] {
    if (FirebaseTrackingAdapter* adapter = *self) {
      adapter->IsInitializing = false;
      adapter->InitSuccess = FirebaseInstance::HasInstance();
    }
  });
}

Parameter FirebaseTrackingAdapter::GetParameter(const std::string& name, const TrackingValue& value) {
  // One overload for each type the value can hold. Integers are widened to 64 bits without loss,
  // and a float keeps its exact value as a double: 0.1f arrives as about 0.100000001.
  struct Visitor {
    const std::string& name;
    Parameter operator()(std::monostate) const { return Parameter(name, "none"); }
    Parameter operator()(bool b) const { return Parameter(name, b ? "True" : "False"); }
    Parameter operator()(int32_t v) const { return Parameter(name, int64_t(v)); }
    Parameter operator()(int64_t v) const { return Parameter(name, v); }
    Parameter operator()(float v) const { return Parameter(name, double(v)); }
    Parameter operator()(double v) const { return Parameter(name, v); }
    Parameter operator()(const std::string& s) const { return Parameter(name, s); }
  };
  return std::visit(Visitor{name}, value);
}

void FirebaseTrackingAdapter::LogEvent(const std::string& name) {
  KorvelLogger::LogInfo("Firebase Log event: " + name);
  SendOrQueue([name] { FirebaseAnalytics::LogEvent(name); });
}

void FirebaseTrackingAdapter::LogEvent(const std::string& name, const TrackingMap& parameters) {
  KorvelLogger::LogInfo("Firebase Log event: " + name);
  // With Firebase up, the parameters are converted straight from the caller's map, which saves the
  // copy that the queued path needs.
  if (FirebaseInstance::HasInstance()) {
    FirebaseAnalytics::LogEvent(name, Convert(parameters.entries()));
    return;
  }
  FirebaseInstance::TryCall([name, parameters] { FirebaseAnalytics::LogEvent(name, Convert(parameters.entries())); });
}

void FirebaseTrackingAdapter::LogEvent(const std::string& name, const TrackingPairs& parameters) {
  KorvelLogger::LogInfo("Firebase Log event: " + name);
  if (FirebaseInstance::HasInstance()) {
    FirebaseAnalytics::LogEvent(name, Convert(parameters));
    return;
  }
  // The closure owns its copies because the caller's references may be gone when it runs;
  // conversion waits until then too.
  FirebaseInstance::TryCall([name, parameters] { FirebaseAnalytics::LogEvent(name, Convert(parameters)); });
}

void FirebaseTrackingAdapter::SetUserProperty(const std::string& key, const std::string& value) {
  // Replaced before the send is queued, so both paths deliver the same text.
  const std::string sent = value.empty() ? "none" : value;
  SendOrQueue([key, sent] { FirebaseAnalytics::SetUserProperty(key, sent); });
}

}  // namespace KorvelSDK::Runtime::Analytics
