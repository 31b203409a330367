#pragma once
// Messaging — cloud messaging: the registration token and incoming messages.
//
//   Messaging::GetTokenAsync()           Task<std::string>, ended on the completion thread; on the desktop
//                                        the token is "desktop:" + a one-way id derived from the device identifier
//   Messaging::RequestPermissionAsync()  Task<>; the desktop grants notifications at once
//   Messaging::AddTokenReceived(fn)      fn(args) on the frame thread: once with the current token soon
//                                        after subscribing, and again when it changes; answers an id
//   Messaging::AddMessageReceived(fn)    fn(args) on the frame thread for each message; answers an id
//   RemoveTokenReceived(id) / RemoveMessageReceived(id)
//
// The desktop receives no messages of its own; Testing::DeliverMessage hands one in.
#include <functional>
#include <map>
#include <string>

#include "Platform/Vendors/Firebase/Task.h"

namespace Vendors::Firebase {

struct FirebaseNotification {
  std::string Title;
  std::string Body;
};

struct FirebaseMessage {
  std::string From;
  std::string MessageId;
  std::map<std::string, std::string> Data;
  FirebaseNotification Notification;
  bool NotificationOpened = false;
};

struct TokenReceivedEventArgs {
  std::string Token;
};

struct MessageReceivedEventArgs {
  FirebaseMessage Message;
};

class Messaging {
 public:
  using TokenHandler = std::function<void(const TokenReceivedEventArgs&)>;
  using MessageHandler = std::function<void(const MessageReceivedEventArgs&)>;

  static Task<std::string> GetTokenAsync();
  static Task<> RequestPermissionAsync();

  static int AddTokenReceived(TokenHandler handler);
  static void RemoveTokenReceived(int id);
  static int AddMessageReceived(MessageHandler handler);
  static void RemoveMessageReceived(int id);

  Messaging() = delete;
};

}  // namespace Vendors::Firebase
