/*
 * Registers the Adjust back-end at start-up, then runs a coroutine that waits for Firebase and
 * publishes its app-instance id in a static string.
 */
#include "Analytics/Sdk/AdjustInitializer.h"

#include <memory>

#include "Analytics/Sdk/AdjustAdapter.h"
#include "Analytics/Sdk/KorvelLogger.h"
#include "Analytics/Sdk/TrackingManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Vendors/Firebase/Analytics.h"

namespace KorvelSDK::Runtime::Analytics {

using Korvel::FirebaseService::FirebaseRemote;
using KorvelDebug::KorvelLogger;

void AdjustInitializer::Start() {
  TrackingManager::AddMmpAdapter(std::make_shared<AdjustAdapter>(TrackingManager::Settings()));
  StartCoroutine(WaitForAppInstanceId());
}

Engine::Routine AdjustInitializer::WaitForAppInstanceId() {
  Engine::WaitUntil firebaseUp{[] { return FirebaseRemote::IsFirebaseInitCompleted.load(); }};
  co_await std::move(firebaseUp);
  // The coroutine keeps the task alive through this shared pointer, so the raw pointer polled by
  // the wait below stays valid across the suspension.
  auto task = std::make_shared<Vendors::Firebase::Task<std::string>>(
      Vendors::Firebase::FirebaseAnalytics::GetAnalyticsInstanceIdAsync());
  const Vendors::Firebase::Task<std::string>* pending = task.get();
  Engine::WaitUntil ended{[pending] { return pending->IsCompleted(); }};
  co_await std::move(ended);
  // A failed or cancelled request gives an empty id, and the log line is still written.
  firebaseAppInstanceId = task->IsCompletedSuccessfully() ? task->Result() : std::string();
  KorvelLogger::Log("Firebase App Instance Id: " + firebaseAppInstanceId);
}

}  // namespace KorvelSDK::Runtime::Analytics
