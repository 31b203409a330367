#pragma once
// Analytics — Firebase Analytics: events with typed parameters, user properties, the app-instance id.
//
//   Parameter(name, value)                       text, integer (int / int64) or floating (double) value
//   FirebaseAnalytics::LogEvent(name)            an event without parameters
//   FirebaseAnalytics::LogEvent(name, paramName, value)   one text / integer / floating parameter
//   FirebaseAnalytics::LogEvent(name, parameters)         several, in the order given
//   FirebaseAnalytics::SetUserProperty(name, value)
//   FirebaseAnalytics::SetAnalyticsCollectionEnabled(on)  the collection switch (also App.h's function)
//   FirebaseAnalytics::GetAnalyticsInstanceIdAsync()      Task<std::string>, ended on the completion thread
//
// On the desktop each call is one line of the analytics log ("analytics.jsonl", see AnalyticsLog.h) with
// vendor "firebase": events carry "name" and "params" (types kept), user properties "name" and "value".
// Nothing is collected while the switch is off (the start-up gate turns it on once the app is up); such
// calls leave no line. The app-instance id is a one-way hash of the device identifier, stable per
// installation; the identifier itself is never written. Frame thread, except the task's completion.
// Tests: FirebaseAnalyticsTesting.h makes a call throw.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Vendors/Firebase/Task.h"

namespace Vendors::Firebase {

class Parameter {
 public:
  using Value = std::variant<std::string, int64_t, double>;

  Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
  Parameter(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}
  Parameter(std::string name, std::string_view value) : name_(std::move(name)), value_(std::string(value)) {}
  Parameter(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}
  Parameter(std::string name, int value) : name_(std::move(name)), value_(int64_t(value)) {}
  Parameter(std::string name, double value) : name_(std::move(name)), value_(value) {}

  const std::string& Name() const { return name_; }
  const Value& GetValue() const { return value_; }

 private:
  std::string name_;
  Value value_;
};

class FirebaseAnalytics {
 public:
  FirebaseAnalytics() = delete;

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  static void LogEvent(std::string_view name, std::string_view parameterName, const char* value);
  static void LogEvent(std::string_view name, std::string_view parameterName, int64_t value);
  static void LogEvent(std::string_view name, std::string_view parameterName, int value);
  static void LogEvent(std::string_view name, std::string_view parameterName, double value);
  static void LogEvent(std::string_view name, std::span<const Parameter> parameters);
  static void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    LogEvent(name, std::span<const Parameter>(parameters.begin(), parameters.size()));
  }
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static Task<std::string> GetAnalyticsInstanceIdAsync();
};

}  // namespace Vendors::Firebase
