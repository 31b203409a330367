#include <string>
#include <vector>

#include "FirebaseFixture.h"
#include "Platform/Engine/Device.h"
#include "Platform/Vendors/Firebase/Messaging.h"

namespace FirebaseTests {
namespace {

using namespace Vendors::Firebase;

TEST_F(FirebaseTest, TokenReachesNewListenersOnTheNextFrameAndMatchesTheRequest) {
  std::vector<std::string> tokens;
  int id = Messaging::AddTokenReceived([&](const TokenReceivedEventArgs& e) { tokens.push_back(e.Token); });
  EXPECT_TRUE(tokens.empty());
  Frames(1);
  ASSERT_EQ(tokens.size(), 1u);
  const std::string device = Engine::SystemInfo::deviceUniqueIdentifier();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(tokens[0].rfind("desktop:", 0), 0u);
  EXPECT_EQ(tokens[0].find(device), std::string::npos) << "the token must not carry the save files' key";

  Task<std::string> request = Messaging::GetTokenAsync();
  ASSERT_TRUE(Ends(request));
  EXPECT_EQ(request.Result(), tokens[0]);
  Messaging::RemoveTokenReceived(id);
  EXPECT_TRUE(Ends(Messaging::RequestPermissionAsync()));
}

TEST_F(FirebaseTest, MessagesReachEveryListenerStillSubscribed) {
  std::vector<std::string> first, second;
  int a =
      Messaging::AddMessageReceived([&](const MessageReceivedEventArgs& e) { first.push_back(e.Message.MessageId); });
  // This listener stays to the end, so its id is dropped. It reads "k" with at, which throws if a
  // message lacks that key.
  Messaging::AddMessageReceived([&](const MessageReceivedEventArgs& e) { second.push_back(e.Message.Data.at("k")); });
  FirebaseMessage message;
  message.MessageId = "m1";
  message.Data["k"] = "v";
  Testing::DeliverMessage(message);
  Frames(1);
  // Removed after the frame that delivered m1, so first keeps that one id while second hears both
  // messages.
  Messaging::RemoveMessageReceived(a);
  message.MessageId = "m2";
  Testing::DeliverMessage(message);
  Frames(1);
  EXPECT_EQ(first, (std::vector<std::string>{"m1"}));
  EXPECT_EQ(second, (std::vector<std::string>{"v", "v"}));
}

}  // namespace
}  // namespace FirebaseTests
