/*
 * Runs the print-remote command's function in-process and checks its exit code and printed JSON,
 * once with a served configuration and once with a fetch that does not end. The source of the data
 * must be set before the call, which does all its work before returning. Standard output is
 * captured around that call and released before the checks, so test messages do not mix with the
 * records.
 */
#include <chrono>
#include <string>

#include "FirebaseServices/PrintRemote.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "RemoteStoreFixture.h"
#include "Support/LoopbackHttpServer.h"

namespace RemoteStoreTests {
namespace {

// What `thrumbo --print-remote --remote-config URL` prints, with a real server on the loopback address.
TEST_F(RemoteStoreTest, PrintRemoteShowsTheServedRecordsOverTheAddress) {
  TestSupport::LoopbackHttpServer server;
  // One record is sent as JSON text and one as an object, and both must print as objects.
  server.Serve("/config.json", 200, R"({"ShowAdConfig": "{\"InterResetBeat\": true, \"TimeAutoShowInterGameBeat\": 75}",
                        "RateConfig": {"CanShow": false}})");
  Firebase::SetRemoteConfigUrl(server.Url("/config.json"));

  testing::internal::CaptureStdout();
  const int code = Thrumbo::PrintRemoteConfig();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(server.Hits("/config.json"), 1);

  // The whole output has to parse, so a stray log line on standard output would fail here.
  std::optional<nlohmann::json> records = Engine::Json::Parse(printed);
  ASSERT_TRUE(records && records->is_object()) << printed;
  EXPECT_EQ(records->size(), 18u);
  EXPECT_EQ(records->at("ShowAdConfig").at("TimeAutoShowInterGameBeat"), 75);
  EXPECT_EQ(records->at("ShowAdConfig").at("InterResetBeat"), true);
  EXPECT_EQ(records->at("RateConfig").at("CanShow"), false);
  // The served RateConfig left this count out, so it prints as a fresh record's 0.
  EXPECT_EQ(records->at("RateConfig").at("CountShowGuessVoiceMode"), 0);
  // The parsed object sorts its keys, so order is checked in the raw text: the first quote must
  // open "ApiInfor".
  EXPECT_EQ(printed.find("\"ApiInfor\""), printed.find('"')) << "records in table order, ApiInfor first";
}

TEST_F(RemoteStoreTest, PrintRemoteAnswersOneWhenTheDataNeverArrives) {
  Firebase::Testing::SetFetchOutcome(Firebase::Testing::FetchOutcome::Hold);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  const int code = Thrumbo::PrintRemoteConfig(0.5);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::string printed = testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  // The wait is half a second; the lower bound allows a little timing slack, the upper one a slow
  // machine.
  EXPECT_GE(seconds, 0.45);
  EXPECT_LT(seconds, 5.0);
  std::optional<nlohmann::json> records = Engine::Json::Parse(printed);
  ASSERT_TRUE(records && records->is_object());
  EXPECT_EQ(records->size(), 18u) << "the defaults are printed all the same";
}

}  // namespace
}  // namespace RemoteStoreTests
