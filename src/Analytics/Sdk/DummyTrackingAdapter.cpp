/*
 * Turns each tracking event into one coloured log message, so the hub's traffic can be read
 * without a vendor SDK; the three LogEvent overloads all end in LogWith.
 */
#include "Analytics/Sdk/DummyTrackingAdapter.h"

#include "Analytics/Sdk/KorvelLogger.h"

namespace KorvelSDK::Runtime::Analytics {
namespace {

using KorvelDebug::KorvelLogger;

// Works on any sequence of key and value pairs. An event with two parameters gives a single
// message of three lines, the name first.
template <class Entries>
void LogWith(const std::string& name, const Entries& entries) {
  std::string line = "DummyTrackingAdapter LogEvent: <color=#FF00FF>" + name + "</color>";
  for (const auto& [key, value] : entries) {
    line += "\n<color=#00FF00>" + key + " : " + TrackingValueText(value) + "</color>";
  }
  KorvelLogger::Log(line);
}

}  // namespace

void DummyTrackingAdapter::Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) {
  TrackingAdapter::Init(std::move(settings));
  KorvelLogger::Log("<color=#00FFAA>DummyTrackingAdapter Init</color>");
}

// The empty list skips the loop, leaving just the name line.
void DummyTrackingAdapter::LogEvent(const std::string& name) { LogWith(name, TrackingPairs{}); }
void DummyTrackingAdapter::LogEvent(const std::string& name, const TrackingMap& parameters) {
  LogWith(name, parameters.entries());
}
void DummyTrackingAdapter::LogEvent(const std::string& name, const TrackingPairs& parameters) {
  LogWith(name, parameters);
}

}  // namespace KorvelSDK::Runtime::Analytics
