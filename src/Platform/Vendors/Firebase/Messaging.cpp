/*
 * Keeps token and message listeners in two lists behind one mutex and calls them from jobs on the
 * main-thread queue. Subscribing a token listener also queues its first token; message listeners
 * wait for Testing::DeliverMessage. Handlers are copied out under the lock and run after it is
 * released, so they can subscribe or unsubscribe from inside a call.
 */
#include "Platform/Vendors/Firebase/Messaging.h"

#include <mutex>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Platform/Vendors/detail/Sha256.h"

namespace Vendors::Firebase {
namespace {

struct MessagingState {
  std::mutex mutex;
  // Shared by both lists and not rewound by ResetMessaging, so a token job queued before a reset
  // can't match a listener added after it. If a token listener gets 1, a message listener added
  // next gets 2.
  int nextId = 1;
  std::vector<std::pair<int, Messaging::TokenHandler>> tokenHandlers;
  std::vector<std::pair<int, Messaging::MessageHandler>> messageHandlers;
};

MessagingState& M() {
  static MessagingState* state = new MessagingState();
  return *state;
}

// Read on the frame thread: the device identifier is not meant for other threads. The token is logged, so it
// is derived one way: the identifier itself unscrambles the save files.
std::string DesktopToken() {
  return "desktop:" + Vendors::detail::DerivedId("messaging", Engine::SystemInfo::deviceUniqueIdentifier());
}

template <class Handler>
Handler FindHandler(std::vector<std::pair<int, Handler>>& list, int id) {
  for (auto& [hid, handler] : list)
    if (hid == id) return handler;
  // An empty function tells the caller that the listener has been removed.
  return {};
}

}  // namespace

Task<std::string> Messaging::GetTokenAsync() {
  TaskCompletionSource<std::string> source;
  // The init-capture runs DesktopToken here on the calling thread; the job only carries the
  // finished text.
  detail::CompletionThread::Post([source, token = DesktopToken()] { source.SetResult(token); });
  return source.GetTask();
}

Task<> Messaging::RequestPermissionAsync() {
  TaskCompletionSource<> source;
  detail::CompletionThread::Post([source] { source.SetResult(); });
  return source.GetTask();
}

int Messaging::AddTokenReceived(TokenHandler handler) {
  detail::MainThread::EnsureAttached();
  int id;
  {
    std::lock_guard lock(M().mutex);
    id = M().nextId++;
    M().tokenHandlers.emplace_back(id, std::move(handler));
  }
  // A device hands the registration token to a new listener soon after it subscribes.
  detail::MainThread::Post([id, token = DesktopToken()] {
    // Looked up by id at delivery, so a listener removed in the meantime is not called.
    TokenHandler handler;
    {
      std::lock_guard lock(M().mutex);
      handler = FindHandler(M().tokenHandlers, id);
    }
    if (handler) handler(TokenReceivedEventArgs{token});
  });
  return id;
}

void Messaging::RemoveTokenReceived(int id) {
  std::lock_guard lock(M().mutex);
  std::erase_if(M().tokenHandlers, [id](const auto& entry) { return entry.first == id; });
}

int Messaging::AddMessageReceived(MessageHandler handler) {
  detail::MainThread::EnsureAttached();
  std::lock_guard lock(M().mutex);
  int id = M().nextId++;
  M().messageHandlers.emplace_back(id, std::move(handler));
  return id;
}

void Messaging::RemoveMessageReceived(int id) {
  std::lock_guard lock(M().mutex);
  std::erase_if(M().messageHandlers, [id](const auto& entry) { return entry.first == id; });
}

namespace Testing {

void ResetMessaging() {
  std::lock_guard lock(M().mutex);
  M().tokenHandlers.clear();
  M().messageHandlers.clear();
}

void DeliverMessage(const FirebaseMessage& message) {
  detail::MainThread::EnsureAttached();
  detail::MainThread::Post([message] {
    std::vector<Messaging::MessageHandler> handlers;
    {
      std::lock_guard lock(M().mutex);
      // The list is read at delivery, so listeners added after the message was queued get it too.
      // One removed by an earlier handler in the same round is still called from this copy.
      for (auto& [id, handler] : M().messageHandlers) handlers.push_back(handler);
    }
    for (auto& handler : handlers) handler(MessageReceivedEventArgs{message});
  });
}

}  // namespace Testing
}  // namespace Vendors::Firebase
