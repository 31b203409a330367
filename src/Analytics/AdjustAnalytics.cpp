/*
 * Forwards each bare event name to Adjust as the event's token, unchanged, and logs it after the
 * send.
 */
#include "Analytics/AdjustAnalytics.h"

#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Adjust/Adjust.h"

namespace Korvel::Analytics {

void AdjustAnalytics::TrackEvent(const std::string& name) {
  Vendors::Adjust::Adjust::TrackEvent(Vendors::Adjust::AdjustEvent(name));
  Engine::Log::Info("AdjustAnalytics: " + name);
}

}  // namespace Korvel::Analytics
