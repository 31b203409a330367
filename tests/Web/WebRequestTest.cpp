/*
 * Runs the web request calls against a loopback HTTP server that belongs to the fixture, checking
 * what a caller gets back and when. Perform returns its response directly, while Send and
 * SendImage hand theirs to a callback that runs as frames are stepped. The callback tests
 * therefore register routes, send, step frames, and then read the locals the callback filled in by
 * reference. Settle does that stepping until the in-flight count is zero, and its result has to be
 * checked before those locals mean anything.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Engine/GameObject.h"
#include "Platform/Web/WebRequest.h"
#include "Support/EngineFixture.h"
#include "Support/ImageBytes.h"
#include "Support/LoopbackHttpServer.h"

namespace WebTests {
namespace {

using TestSupport::GreyPngBytes;
using TestSupport::JpegBytes;
using TestSupport::PngBytes;

namespace Web = Engine::Web;

class WebRequestTest : public TestSupport::EngineTest {
 protected:
  // Frames until no request is in flight (bounded), as a game would keep stepping.
  bool Settle(int maxFrames = 2000) {
    // The pause gives the server and the request real time to progress between checks; without it
    // the frame limit could run out before a loopback answer is back.
    return FramesUntil(
        [] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return Web::InFlight() == 0;
        },
        maxFrames);
  }

  // A member, so each test has its own server object and registers the routes it needs before
  // sending.
  TestSupport::LoopbackHttpServer server;
};

TEST_F(WebRequestTest, AnAnswerArrivesOnceOnTheFrameThreadAtAFrame) {
  server.Serve("/doc", 200, R"({"a":1})");
  int calls = 0;
  Web::Response got;
  std::thread::id where;
  Web::Send(server.Url("/doc"), {}, [&](Web::Response r) {
    ++calls;
    got = std::move(r);
    where = std::this_thread::get_id();
  });
  EXPECT_EQ(calls, 0);  // never inside Send
  ASSERT_TRUE(Settle());
  // Extra frames after the request has settled, so that a second delivery would show up in the
  // count.
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"a":1})");
}

TEST_F(WebRequestTest, APostCarriesItsBodyTypeAndHeader) {
  server.ServeEcho("/echo");
  Web::RequestOptions post;
  post.method = "POST";
  post.body = "name=a%20b&x=1";
  post.contentType = "application/x-www-form-urlencoded";
  post.headers = {{"X-Test", "yes"}};
  Web::Response r = Web::Perform(server.Url("/echo"), post);
  ASSERT_TRUE(r.ok) << r.error;
  // The echo lists method, X-Test header, content type and body, joined by bars. The %20 must come
  // back as written, so the body is neither decoded nor escaped again on the way.
  EXPECT_EQ(r.body, "POST|yes|application/x-www-form-urlencoded|name=a%20b&x=1");
}

// Hostile answers and addresses: each ends in a failure of the right kind, with nothing kept of the body.
TEST_F(WebRequestTest, HostileAddressesAndAnswersFailCleanly) {
  server.Serve("/missing", 404, "no");
  server.Serve("/big", 200, std::string(3 * Web::MiB, 'x'), "image/png");
  // A chunked answer announces no total length, so the cap has to be applied while the body is
  // being received.
  server.ServeChunked("/chunked", 3 * Web::MiB);
  server.ServeStalled("/stall", 20.0);
  server.ServeRedirect("/to-file", "file:///etc/passwd");
  server.ServeRedirect("/to-ftp", "ftp://127.0.0.1/x");
  // Hop n leads to hop n+1 and /hop7 answers, so starting at /hop1 takes six redirects and
  // starting at /hop2 takes five.
  for (int i = 0; i < 7; ++i)
    server.ServeRedirect("/hop" + std::to_string(i), server.Url("/hop" + std::to_string(i + 1)));
  server.Serve("/hop7", 200, "arrived");

  struct Case {
    const char* name;
    std::string url;
    Web::Outcome outcome;
    const char* error;
    bool stalls = false;
  };
  const Case cases[] = {
      {"file scheme", "file:///etc/passwd", Web::Outcome::ConnectionError, "not an http or https address"},
      {"ftp scheme", "ftp://127.0.0.1/x", Web::Outcome::ConnectionError, "not an http or https address"},
      {"javascript", "javascript:alert(1)", Web::Outcome::ConnectionError, "not an http or https address"},
      {"no host", "http:///etc/passwd", Web::Outcome::ConnectionError, "not an http or https address"},
      {"redirect to file", server.Url("/to-file"), Web::Outcome::ConnectionError, "redirect"},
      {"redirect to ftp", server.Url("/to-ftp"), Web::Outcome::ConnectionError, "redirect"},
      {"six redirects", server.Url("/hop1"), Web::Outcome::ConnectionError, "redirect"},
      {"not found", server.Url("/missing"), Web::Outcome::ProtocolError, "404"},
      {"announced body over the cap", server.Url("/big"), Web::Outcome::DataProcessingError, "larger than"},
      {"chunked body over the cap", server.Url("/chunked"), Web::Outcome::DataProcessingError, "larger than"},
      {"stalled server", server.Url("/stall"), Web::Outcome::ConnectionError, "too slow", true},
  };
  // Any answer, even a header-only one, slower than the stall time counts as stalled; on a loaded machine
  // the loopback server can take over a second to answer, so only the stall case gets a short one.
  Web::RequestOptions options;
  options.maxBytes = Web::MiB;
  // Copied after maxBytes is set, so the stall case keeps the same 1 MiB cap.
  Web::RequestOptions hasty = options;
  hasty.stallSeconds = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Web::Response r = Web::Perform(c.url, c.stalls ? hasty : options);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    // Holds for the 404 too, although that answer did carry the body "no".
    EXPECT_TRUE(r.body.empty());
  }
  // Has to be checked before the five-redirect request below, which does reach /hop7.
  EXPECT_EQ(server.Hits("/hop7"), 0);  // the sixth redirect is not followed
  // Five redirects are.
  Web::Response five = Web::Perform(server.Url("/hop2"), options);
  EXPECT_TRUE(five.ok) << five.error;
  EXPECT_EQ(five.body, "arrived");
}

TEST_F(WebRequestTest, AnswersForADestroyedOwnerOrACancelledRequestAreNeverDelivered) {
  server.ServeSlow("/slow", 0.2, "late");
  server.Serve("/fast", 200, "quick");
  Engine::GameObject* owner = Engine::GameObject::Create("Owner");
  int delivered = 0;
  Web::Send(
      server.Url("/slow"), {}, [&](Web::Response) { ++delivered; }, owner);
  Web::RequestId cancelled = Web::Send(server.Url("/fast"), {}, [&](Web::Response) { ++delivered; });
  Web::Cancel(cancelled);
  Engine::Destroy(owner);
  Frames(1);
  // The slow route has not had time to answer after a single frame, so zero here means the request
  // was dropped, not completed.
  EXPECT_EQ(Web::InFlight(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // both answers are back by now
  // Gives a late answer frames in which it could wrongly be delivered.
  Frames(3);
  EXPECT_EQ(delivered, 0);
  // A living owner still gets its answer.
  Engine::GameObject* living = Engine::GameObject::Create("Living");
  // A success adds 1 and a failure 100, so the expected total of 1 rules out a failed answer, a
  // repeated one, and a late one from the requests above.
  Web::Send(
      server.Url("/fast"), {}, [&](Web::Response r) { delivered += r.ok ? 1 : 100; }, living);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(delivered, 1);
}

TEST_F(WebRequestTest, AnImageRequestDecodesOnTheWorkerOrSaysWhyNot) {
  // All three routes claim image/png with status 200, so the verdict has to come from the bytes
  // themselves.
  server.Serve("/icon.png", 200, PngBytes(12, 6), "image/png");
  server.Serve("/page.png", 200, "<html>not an image</html>", "image/png");
  // Sixty bytes keep the 8-byte signature and the 25-byte header chunk, so this is recognised as a
  // PNG and fails later, unlike the HTML page.
  server.Serve("/broken.png", 200, PngBytes(12, 6).substr(0, 60), "image/png");
  struct Case {
    const char* path;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {"/icon.png", true, ""}, {"/page.png", false, "not a PNG or JPEG"}, {"/broken.png", false, "damaged PNG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Stays empty until the callback runs, which tells a missing delivery apart from a delivered
    // failure.
    std::optional<Web::ImageResponse> got;
    Web::SendImage(server.Url(c.path), Web::kIconCap, [&](Web::ImageResponse r) { got = std::move(r); });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->ok, c.ok);
    EXPECT_NE(got->error.find(c.error), std::string::npos) << got->error;
    if (c.ok) {
      EXPECT_EQ(got->image.width, 12);
      EXPECT_EQ(got->image.height, 6);
    } else {
      // The transfer itself succeeded, so a decoding failure is reported as a data error, not as a
      // connection or protocol one.
      EXPECT_EQ(got->outcome, Web::Outcome::DataProcessingError);
      EXPECT_TRUE(got->image.rgba.empty());
    }
  }
}

TEST_F(WebRequestTest, InLockstepEachFrameWaitsForTheAnswersInFlight) {
  server.ServeSlow("/slow", 0.1, "late");
  Web::SetLockstep(true);
  bool delivered = false;
  Web::Send(server.Url("/slow"), {}, [&](Web::Response r) { delivered = r.ok; });
  // A single frame has to be enough here, where the other callback tests keep stepping through
  // Settle: in lockstep the frame itself waits out the slow answer and delivers it.
  Frames(1);
  EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace WebTests
