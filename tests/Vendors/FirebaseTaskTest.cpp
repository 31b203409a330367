#include <atomic>
#include <thread>

#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Platform/Vendors/Firebase/Task.h"
#include "Platform/Vendors/Firebase/detail/Threads.h"
#include "FirebaseFixture.h"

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
