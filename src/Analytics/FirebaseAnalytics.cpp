/*
 * Converts the framework's events into Firebase parameters, with FirebaseInstance::CheckAndTryInit
 * as the gate for work that arrives before an instance exists. Two kinds of callback go there:
 * Init's reaches back into the object through self_, while a queued event uses no member and so
 * can outlive it.
 */
#include "Analytics/FirebaseAnalytics.h"

#include <vector>

#include "Analytics/Sdk/FirebaseTrackingAdapter.h"
#include "FirebaseServices/FirebaseInstance.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Firebase/Analytics.h"

namespace Korvel::Analytics {
namespace {

using Korvel::FirebaseService::FirebaseInstance;
using KorvelSDK::Runtime::Analytics::TrackingValueText;
namespace Vendor = Vendors::Firebase;

void Send(const std::string& name, const Parameters& parameters) {
  std::vector<Vendor::Parameter> converted;
  converted.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    Engine::Log::Info("FirebaseAnalytics: " + name + "- Parameters: " + key + "--" + TrackingValueText(value));
    converted.push_back(KorvelSDK::Runtime::Analytics::FirebaseTrackingAdapter::GetParameter(key, value));
  }
  Vendor::FirebaseAnalytics::LogEvent(name, converted);
}

}  // namespace

// The shared cell holds a raw address, not ownership: Init's callback copies the shared_ptr, which
// keeps the cell alive past this object and lets it read null afterwards.
FirebaseAnalytics::FirebaseAnalytics() : self_(std::make_shared<FirebaseAnalytics*>(this)) {}
FirebaseAnalytics::~FirebaseAnalytics() { *self_ = nullptr; }

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
  FirebaseInstance::CheckAndTryInit([self = self_] {
    if (!FirebaseInstance::HasInstance()) return;
    Vendor::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    if (FirebaseAnalytics* analytics = *self) analytics->InitSuccess = true;
    Engine::Log::Info("FirebaseAnalytics Inited");
  });
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const Parameters& parameters) {
  if (!FirebaseInstance::HasInstance()) {
    // Name and parameters are captured by copy, since the caller's references may be gone when the
    // gate runs this.
    FirebaseInstance::CheckAndTryInit([name, parameters] { Send(name, parameters); });
    return;
  }
  Send(name, parameters);
}

void FirebaseAnalytics::TrackEvent(const std::string& name) {
  if (!FirebaseInstance::HasInstance()) return;
  Vendor::FirebaseAnalytics::LogEvent(name);
  Engine::Log::Info("FirebaseAnalytics: " + name);
}

}  // namespace Korvel::Analytics
