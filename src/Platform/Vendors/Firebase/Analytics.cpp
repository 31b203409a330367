/*
 * Turns analytics calls into lines of the analytics log under one vendor name. The event overloads
 * funnel into WriteEvent, which first gives a test the chance to throw, then checks the collection
 * switch kept in App.cpp, and only then builds the line. The switch call and the instance-id call
 * write their line whatever the switch says. The test control is process-wide state behind a
 * mutex, cleared by a reset hook registered during static initialization.
 */
#include "Platform/Vendors/Firebase/Analytics.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/FirebaseAnalyticsTesting.h"
#include "Platform/Vendors/detail/Sha256.h"

namespace Vendors::Firebase {
namespace {

constexpr std::string_view kVendor = "firebase";

struct Controls {
  std::mutex mutex;
  std::string throwingCall;
  std::atomic<bool> armed{false};  // a test set a throwing call: only then is the lock taken
};

// Allocated once and never deleted, so a call made during static destruction still finds valid
// controls.
Controls& C() {
  static Controls* controls = new Controls();
  return *controls;
}

// Called before the collection check, so an armed call throws even while collection is off. The
// relaxed load is enough: throwingCall itself is read under the mutex, and a stale flag merely
// delays the effect. The match is exact: with "LogEvent" armed, SetUserProperty goes through.
void MaybeThrow(std::string_view call) {
  if (!C().armed.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(C().mutex);
  if (!C().throwingCall.empty() && C().throwingCall == call) {
    throw std::runtime_error("Firebase Analytics " + std::string(call) + " failed (test)");
  }
}

// An event line with its parameters; nothing while collection is off.
template <class WriteParams>
void WriteEvent(std::string_view name, WriteParams&& writeParams) {
  MaybeThrow("LogEvent");
  if (!IsAnalyticsCollectionEnabled()) return;
  AnalyticsLog::Line line(kVendor, "LogEvent");
  line.Text("name", name).Begin("params");
  writeParams(line);
  line.End().Commit();
}

void WriteParameter(AnalyticsLog::Line& line, const Parameter& p) {
  const Parameter::Value& v = p.GetValue();
  if (const auto* text = std::get_if<std::string>(&v)) {
    line.Text(p.Name(), *text);
  } else if (const auto* integer = std::get_if<int64_t>(&v)) {
    line.Int(p.Name(), *integer);
  } else {
    // Value has three alternatives, so with text and integer ruled out std::get cannot throw a
    // bad-access error here.
    line.Double(p.Name(), std::get<double>(v));
  }
}

}  // namespace

void FirebaseAnalytics::LogEvent(std::string_view name) {
  WriteEvent(name, [](AnalyticsLog::Line&) {});
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  WriteEvent(name, [&](AnalyticsLog::Line& line) { line.Text(parameterName, value); });
}

// A null value is logged as empty text, because building a string_view from a null pointer is
// undefined.
void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, const char* value) {
  LogEvent(name, parameterName, std::string_view(value ? value : ""));
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int64_t value) {
  WriteEvent(name, [&](AnalyticsLog::Line& line) { line.Int(parameterName, value); });
}

// Without this overload an int argument would convert equally well to int64_t and double, and the
// call would be ambiguous.
void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int value) {
  LogEvent(name, parameterName, int64_t(value));
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
  WriteEvent(name, [&](AnalyticsLog::Line& line) { line.Double(parameterName, value); });
}

void FirebaseAnalytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  WriteEvent(name, [&](AnalyticsLog::Line& line) {
    for (const Parameter& p : parameters) WriteParameter(line, p);
  });
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  MaybeThrow("SetUserProperty");
  if (!IsAnalyticsCollectionEnabled()) return;
  AnalyticsLog::Line(kVendor, "SetUserProperty").Text("name", name).Text("value", value).Commit();
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  // The qualifier selects the namespace function; unqualified, the name would find this method and
  // recurse.
  Firebase::SetAnalyticsCollectionEnabled(enabled);
  AnalyticsLog::Line(kVendor, "SetAnalyticsCollectionEnabled").Bool("enabled", enabled).Commit();
}

Task<std::string> FirebaseAnalytics::GetAnalyticsInstanceIdAsync() {
  TaskCompletionSource<std::string> source;
  std::string id = Vendors::detail::DerivedId("firebase-app-instance", Engine::SystemInfo::deviceUniqueIdentifier());
  detail::CompletionThread::Post([source, id] { source.SetResult(id); });
  AnalyticsLog::Line(kVendor, "GetAnalyticsInstanceIdAsync").Text("app_instance_id", id).Commit();
  return source.GetTask();
}

namespace Testing {

void SetAnalyticsCallThrows(std::string call) {
  std::lock_guard lock(C().mutex);
  C().throwingCall = std::move(call);
  // Set under the same lock as the text, so the two agree once it is released; an empty text
  // disarms.
  C().armed = !C().throwingCall.empty();
}

void ResetAnalytics() { SetAnalyticsCallThrows(""); }

}  // namespace Testing
}  // namespace Vendors::Firebase

namespace {
const int kReset = Engine::Runtime::AddResetHook("Firebase Analytics stand-in", Engine::Runtime::kResetVendors,
                                                 [] { Vendors::Firebase::Testing::ResetAnalytics(); });
}  // namespace
