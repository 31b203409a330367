#include <string>
#include <vector>

#include "FirebaseServices/FirebaseInstance.h"
#include "Platform/Engine/Log.h"
#include "Platform/Vendors/Firebase/App.h"
#include "RemoteStoreFixture.h"

namespace RemoteStoreTests {
namespace {

using Gate = KorvelSDK::Runtime::Core::FirebaseInstance;

TEST_F(RemoteStoreTest, CallbacksGivenDuringStartUpRunOnceInOrderAndLaterOnesAtOnce) {
  Engine::LogCapture log;
  std::vector<std::string> ran;
  Gate::TryCall([&] { ran.push_back("first"); });
  Gate::TryCall([&] { ran.push_back("second"); });
  // Goes in through the other FirebaseInstance class, yet its callback must join the same queue,
  // behind the first two.
  Korvel::FirebaseService::FirebaseInstance::CheckAndTryInit([&] { ran.push_back("third"); });
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(Gate::IsInitializing());
  EXPECT_FALSE(Gate::HasInstance());
  EXPECT_EQ(log.Count("Initializing Firebase Instance"), 1);
  // Of three calls, the first logs the start and the other two log a push, hence 1 and 2.
  EXPECT_EQ(log.Count("Instance is initializing. Push event to pending stack"), 2);

  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(Gate::HasInstance());
  EXPECT_TRUE(Korvel::FirebaseService::FirebaseInstance::HasInstance());
  EXPECT_FALSE(Gate::IsInitializing());
  EXPECT_TRUE(log.Contains("Firebase Available!"));
  EXPECT_TRUE(Firebase::IsAnalyticsCollectionEnabled());

  Gate::TryCall([&] { ran.push_back("fourth"); });
  EXPECT_EQ(ran.back(), "fourth") << "runs inside the call once Firebase is up";
  EXPECT_TRUE(log.Contains("Instance already exists. Call event"));
  Frame();
  EXPECT_EQ(ran.size(), 4u) << "nothing ran twice";
}

TEST_F(RemoteStoreTest, AFailedDependencyCheckStillRunsTheCallbacksButLeavesNoInstance) {
  Firebase::Testing::SetDependencyStatus(Firebase::DependencyStatus::UnavailableMissing);
  Engine::LogCapture log;
  int ran = 0;
  Gate::TryCall([&] { ++ran; });
  Gate::TryCall([&] { ++ran; });
  Frame();
  Frame();
  // Waiting callbacks run even on failure, so a callback cannot take being called as proof that an
  // instance exists.
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(Gate::HasInstance());
  EXPECT_FALSE(Gate::IsInitializing());
  EXPECT_FALSE(Firebase::IsAnalyticsCollectionEnabled());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(RemoteStoreTest, AStartThatThrowsKeepsTheCallbackForTheNextAttempt) {
  Firebase::Testing::SetDependencyCheckThrows(true);
  Engine::LogCapture log;
  std::vector<int> ran;
  Gate::TryCall([&] { ran.push_back(1); });
  EXPECT_TRUE(log.ContainsSubstring("Firebase initialization failed: "));
  // The flag must drop after the throw, or the next TryCall would only queue behind a start that
  // never finishes.
  EXPECT_FALSE(Gate::IsInitializing());
  Frame();
  EXPECT_TRUE(ran.empty());

  Firebase::Testing::SetDependencyCheckThrows(false);
  Gate::TryCall([&] { ran.push_back(2); });
  EXPECT_EQ(log.Count("Initializing Firebase Instance"), 2);
  Frame();
  Frame();
  // The kept callback runs ahead of the one that triggered the retry, giving 1 then 2.
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace RemoteStoreTests
