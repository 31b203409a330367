#pragma once
// A fresh engine, data folder, Firebase stand-in and remote store state for each test, and the steps
// that drive a store through its start-up.
#include <gtest/gtest.h>

#include <string>

#include "FirebaseServices/Core/FirebaseInstance.h"
#include "FirebaseServices/FirebaseMessaging.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace RemoteStoreTests {

namespace Firebase = Vendors::Firebase;
using Korvel::FirebaseService::FirebaseRemote;

class RemoteStoreTest : public TestSupport::EngineTest {
 protected:
  // A store with recognisable default records (the ones a test compares against).
  static FirebaseRemote* MakeStore() {
    Engine::BuildScope build;
    FirebaseRemote* store = Engine::GameObject::Create("FirebaseRemote")->AddComponent<FirebaseRemote>();
    store->rateConfigDF = {true, 3, 4, 5};
    store->showAdConfigDF.InterResetBeat = true;
    store->showAdConfigDF.TimeAutoShowInterGameBeat = 90;
    store->apiInforDF.IsEnableDebug = true;
    store->apiInforDF.InterstitialInterval = 30;
    store->storeConfigDF.GooglePlayLinkGame = "https://example.org/thrumbo";
    store->nativeBannerConfigDF.RefreshTimeInterval = 20;
    return store;
  }

  // One frame, then whatever the completion thread was handed has finished.
  static void Frame() {
    Engine::Runtime::Step(1.0 / 60.0);
    Firebase::Testing::WaitForCompletions();
  }
  static bool FramesUntilData(int maxFrames = 20) {
    for (int i = 0; i < maxFrames; ++i) {
      Firebase::Testing::WaitForCompletions();
      if (FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire)) return true;
      Frame();
    }
    return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire);
  }
  static void Serve(const std::string& document) { Firebase::Testing::SetServerDocument(document); }

  TestSupport::TempDataDir dataDir;
};

}  // namespace RemoteStoreTests
