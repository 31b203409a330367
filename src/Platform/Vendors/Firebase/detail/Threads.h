#pragma once
// The two places where Firebase work lands: the SDK's completion thread and the frame thread.
//
//   CompletionThread::Post(job)   runs job on the one completion thread, in posting order (any thread)
//   CompletionThread::WaitIdle()  blocks until no job is queued or running (not from the completion thread)
//   CompletionThread::IsCurrent() whether the caller is the completion thread
//   CompletionThread::Stop()      drops queued jobs, asks the running one to end early (web requests give up),
//                                 and joins the thread; a later Post starts a new one (not from the thread)
//   CompletionThread::Stopping()  whether Stop is in progress (long jobs poll it)
//   CompletionThread::StopFlag()  the same as a flag a web request can watch
//   CompletionThread::WaitIdleFor(seconds)   WaitIdle with a bound; answers whether it went idle
//   MainThread::Post(job)         runs job on the frame thread at the start of the next frame (any thread)
//   MainThread::EnsureAttached()  registers the draining frame system; call from the frame thread
//   MainThread::Clear()           drops queued jobs (tests)
//   MainThread::SetLockstep(on)   each frame first waits for the completion thread to be idle (headless runs)
#include <atomic>
#include <functional>

namespace Vendors::Firebase::detail {

namespace CompletionThread {
void Post(std::function<void()> job);
void WaitIdle();
bool WaitIdleFor(double seconds);
bool IsCurrent();
void Stop();
bool Stopping();
const std::atomic<bool>& StopFlag();
}  // namespace CompletionThread

namespace MainThread {
void Post(std::function<void()> job);
void EnsureAttached();
void Drain();
void Clear();
void SetLockstep(bool on);
}  // namespace MainThread

}  // namespace Vendors::Firebase::detail
