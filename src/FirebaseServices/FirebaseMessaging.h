#pragma once
// FirebaseMessaging — the cloud-messaging listener: once Firebase is up it subscribes to the token and
// message events of the messaging service and forwards them.
//
//   FirebaseMessaging::FirebaseMessagingToken   the last token received (process-wide)
//   EventOnTokenReceived(args)                  raised after the token is stored
//   EventOnMessageReceived(args)                raised for every message
// Its subscriptions end with the component.
#include <string>

#include "FirebaseServices/ServiceEvent.h"
#include "Platform/Engine/Component.h"
#include "Platform/Vendors/Firebase/Messaging.h"

namespace Korvel::FirebaseService {

class FirebaseMessaging : public Engine::Component {
 public:
  static inline std::string FirebaseMessagingToken;
  static inline ServiceEvent<const Vendors::Firebase::TokenReceivedEventArgs&> EventOnTokenReceived;
  static inline ServiceEvent<const Vendors::Firebase::MessageReceivedEventArgs&> EventOnMessageReceived;

  static void ResetProcessStateForTests();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUp();

  int tokenSubscription_ = 0;
  int messageSubscription_ = 0;
};

}  // namespace Korvel::FirebaseService
