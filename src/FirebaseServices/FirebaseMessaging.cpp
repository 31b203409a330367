/*
 * Relays messaging events from Firebase to process-wide events. Start waits at the gate, SetUp
 * subscribes, and OnDestroy ends the subscriptions, while the token and the handlers outlive the
 * component.
 */
#include "FirebaseServices/FirebaseMessaging.h"

#include "FirebaseServices/FirebaseInstance.h"
#include "Platform/Engine/Runtime.h"

namespace Korvel::FirebaseService {

namespace Firebase = Vendors::Firebase;

void FirebaseMessaging::Start() {
  // The gate may call back after this component is gone; the reference is tested then, where a
  // bare this would dangle.
  Engine::Ref<FirebaseMessaging> self(this);
  FirebaseInstance::CheckAndTryInit([self] {
    if (self) self->SetUp();
  });
}

void FirebaseMessaging::SetUp() {
  // A non-zero id means already subscribed; a second pass would deliver each event twice.
  if (tokenSubscription_ != 0) return;
  tokenSubscription_ = Firebase::Messaging::AddTokenReceived([](const Firebase::TokenReceivedEventArgs& e) {
    FirebaseMessagingToken = e.Token;
    EventOnTokenReceived.Invoke(e);
  });
  messageSubscription_ = Firebase::Messaging::AddMessageReceived(
      [](const Firebase::MessageReceivedEventArgs& e) { EventOnMessageReceived.Invoke(e); });
}

void FirebaseMessaging::OnDestroy() {
  // 0 means never subscribed, as when the component goes before the gate calls back.
  if (tokenSubscription_) Firebase::Messaging::RemoveTokenReceived(tokenSubscription_);
  if (messageSubscription_) Firebase::Messaging::RemoveMessageReceived(messageSubscription_);
  tokenSubscription_ = messageSubscription_ = 0;
}

void FirebaseMessaging::ResetProcessStateForTests() {
  FirebaseMessagingToken.clear();
  EventOnTokenReceived.Clear();
  EventOnMessageReceived.Clear();
}

}  // namespace Korvel::FirebaseService

namespace {
const int kReset = Engine::Runtime::AddResetHook("FirebaseMessaging", Engine::Runtime::kResetServices, [] {
  Korvel::FirebaseService::FirebaseMessaging::ResetProcessStateForTests();
});
}  // namespace
