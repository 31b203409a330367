#include <atomic>
#include <chrono>
#include <thread>

#include "FirebaseFixture.h"
#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Platform/Vendors/Firebase/Task.h"
#include "Platform/Vendors/Firebase/detail/Threads.h"
#include "Support/LoopbackHttpServer.h"

namespace FirebaseTests {
namespace {

using namespace Vendors::Firebase;

TEST_F(FirebaseTest, ContinuationsRunOnTheirOwnThreadsAndNeverInsideTheAttachingCall) {
  TaskCompletionSource<int> source;
  std::atomic<int> onWorker{0};
  std::atomic<bool> workerWasCompletionThread{false};
  std::thread::id frameThread = std::this_thread::get_id();
  bool onFrame = false;
  bool frameWasFrameThread = false;

  source.GetTask().ContinueWith([&](const Task<int>& t) {
    workerWasCompletionThread = detail::CompletionThread::IsCurrent();
    onWorker = t.Result();
  });
  source.GetTask().ContinueWithOnMainThread([&](const Task<int>& t) {
    frameWasFrameThread = std::this_thread::get_id() == frameThread;
    onFrame = t.Result() == 7;
  });
  EXPECT_TRUE(source.SetResult(7));
  EXPECT_FALSE(source.SetException("late")) << "the first ending wins";
  Testing::WaitForCompletions();
  EXPECT_EQ(onWorker.load(), 7);
  EXPECT_TRUE(workerWasCompletionThread.load());
  EXPECT_FALSE(onFrame) << "frame-thread continuations wait for a frame";
  Frames(1);
  EXPECT_TRUE(onFrame);
  EXPECT_TRUE(frameWasFrameThread);

  // Attached after the end: still handed to the frame, not run inside the call.
  bool late = false;
  source.GetTask().ContinueWithOnMainThread([&](const Task<int>&) { late = true; });
  EXPECT_FALSE(late);
  Frames(1);
  EXPECT_TRUE(late);
  EXPECT_EQ(source.GetTask().Status(), TaskStatus::Completed);
}

TEST_F(FirebaseTest, TasksEndFaultedOrCanceledWithTheirReason) {
  TaskCompletionSource<> faulted, canceled, pending;
  faulted.SetException("no network");
  canceled.SetCanceled();
  EXPECT_TRUE(faulted.GetTask().IsFaulted());
  EXPECT_EQ(faulted.GetTask().ErrorMessage(), "no network");
  EXPECT_TRUE(canceled.GetTask().IsCanceled());
  EXPECT_TRUE(canceled.GetTask().IsCompleted());
  EXPECT_FALSE(canceled.GetTask().IsCompletedSuccessfully());
  EXPECT_FALSE(pending.GetTask().Wait(0.01));
  EXPECT_FALSE(pending.GetTask().IsCompleted());
}

TEST_F(FirebaseTest, DependencyCheckAnswersOnTheCompletionThreadAsConfigured) {
  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    Testing::SetDependencyStatus(status);
    Task<DependencyStatus> check = FirebaseApp::CheckAndFixDependenciesAsync();
    ASSERT_TRUE(Ends(check));
    EXPECT_EQ(check.Result(), status);
  }
  Testing::SetDependencyCheckThrows(true);
  EXPECT_THROW(FirebaseApp::CheckAndFixDependenciesAsync(), std::runtime_error);

  FirebaseApp* app = FirebaseApp::DefaultInstance();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app, FirebaseApp::DefaultInstance());
  EXPECT_EQ(app->Name(), "[DEFAULT]");
  EXPECT_FALSE(IsAnalyticsCollectionEnabled());
  SetAnalyticsCollectionEnabled(true);
  EXPECT_TRUE(IsAnalyticsCollectionEnabled());
}

// Headless runs step frames far faster than a thread answers; in lockstep every frame waits for the
// completion thread first, so a completion lands in the same frame on every run.
TEST_F(FirebaseTest, LockstepCompletionsLandInTheNextFrameEveryTime) {
  SetLockstepCompletions(true);
  Testing::SetServerDocument(R"({"K": "v"})");
  for (int run = 0; run < 20; ++run) {
    bool arrived = false;
    RemoteConfig::DefaultInstance().FetchAsync(0).ContinueWithOnMainThread([&](const Task<>&) { arrived = true; });
    EXPECT_FALSE(arrived);
    Frames(1);  // waits for the fetch, whose continuation then runs in this very frame
    EXPECT_TRUE(arrived) << run;
  }
}

}  // namespace
}  // namespace FirebaseTests

namespace FirebaseTests {
namespace {

using namespace Vendors::Firebase;

// At exit the completion thread is joined before anything it uses is torn down: Stop lets the running job
// finish, drops the queued ones (their tasks never end), and a later Post starts a fresh thread.
TEST_F(FirebaseTest, StopJoinsTheCompletionThreadAndDropsWhatIsQueued) {
  std::atomic<bool> release{false};
  std::atomic<bool> firstEnded{false};
  std::atomic<bool> secondRan{false};
  detail::CompletionThread::Post([&] {
    while (!release.load() && !detail::CompletionThread::Stopping()) std::this_thread::yield();
    firstEnded = true;
  });
  detail::CompletionThread::Post([&] { secondRan = true; });
  EXPECT_FALSE(detail::CompletionThread::WaitIdleFor(0.05)) << "the first job holds the thread";

  Shutdown();
  EXPECT_TRUE(firstEnded.load()) << "Stop returns only once the running job has ended";
  EXPECT_FALSE(secondRan.load()) << "a queued job is dropped";

  TaskCompletionSource<int> source;
  std::atomic<int> seen{0};
  source.GetTask().ContinueWith([&](const Task<int>& t) { seen = t.Result(); });
  source.SetResult(3);
  Testing::WaitForCompletions();
  EXPECT_EQ(seen.load(), 3) << "the thread comes back for later work";
}

// Stopping never waits for a slow server: the request in flight gives up.
TEST_F(FirebaseTest, StopEndsAWebRequestInFlightEarly) {
  TestSupport::LoopbackHttpServer server;
  server.ServeSlow("/slow", 1.0, R"({"Late": "1"})");
  Testing::SetHttpLimits(20.0, 64 * 1024);
  SetRemoteConfigUrl(server.Url("/slow"));
  Task<> fetch = RemoteConfig::DefaultInstance().FetchAsync(0);
  for (int i = 0; i < 200 && server.Hits("/slow") == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(server.Hits("/slow"), 1);

  Shutdown();
  // Had Stop waited for the answer, the fetch would have succeeded.
  EXPECT_TRUE(fetch.IsFaulted()) << "the answer was waited for";
  EXPECT_NE(fetch.ErrorMessage().find("aborted"), std::string::npos) << fetch.ErrorMessage();
}

}  // namespace
}  // namespace FirebaseTests
