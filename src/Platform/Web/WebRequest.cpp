/*
 * Runs HTTP transfers with curl on a small pool of threads and brings their answers back to the
 * frame thread. Send and SendImage record the callback in a pending map and queue a job; a worker
 * performs it, decodes an image if asked, and stores the result. Deliver, an engine step, collects
 * those results and calls the callbacks whose entries are still pending. The mutex guards what
 * workers and frame share, while the pending map belongs to the frame thread alone. Cancelling
 * sets a flag that curl's progress callback polls, and Shutdown raises a common one for every
 * transfer.
 */
#include "Platform/Web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/StopSignals.h"

namespace Engine::Web {
namespace {

constexpr int kWorkers = 3;                  // a few icons at once; the catalogue is small
constexpr double kLockstepWaitSeconds = 30;  // above any request's own time-out
constexpr auto kStopCheckEvery = std::chrono::milliseconds(20);

// ---- one transfer ----

struct Sink {
  std::string* body;
  std::size_t maxBytes;
  bool overflow = false;
};

// The body never grows past maxBytes, so the subtraction can't wrap. With a cap of 1048576 and
// 1048000 bytes held, a block of 576 fits and one of 577 is refused. The flag lets Perform tell
// this from other write errors.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t bytes = size * count;
  if (bytes > sink->maxBytes - sink->body->size()) {
    sink->overflow = true;
    return 0;  // curl stops with a write error
  }
  sink->body->append(data, bytes);
  return bytes;
}

std::atomic<bool>& Stopping() {
  static std::atomic<bool> stopping{false};
  return stopping;
}

// A nonzero result makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK. It takes effect
// when curl next calls this, not at the moment a flag is set.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* cancel = static_cast<const std::atomic<bool>*>(user);
  return (Stopping().load() || (cancel && cancel->load())) ? 1 : 0;
}

// Never returns 0, which curl takes as its default connect time-out or as no total limit: 0.0004 s
// becomes 1 ms, 5.0 s becomes 5000.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// Several workers may get here together; call_once makes the others wait until curl's global
// set-up is complete.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// ---- workers and the hand-over to the frame ----

struct Job {
  RequestId id = 0;
  std::string url;
  RequestOptions options;
  bool image = false;
  // Shared with the Pending entry, so the flag outlives the entry's removal while the worker still
  // polls it.
  std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
};

// For an image job the raw response has been moved into the conversion, so only id and image are
// meaningful.
struct Finished {
  RequestId id = 0;
  Response response;
  std::optional<ImageResponse> image;
};

// Frame-thread bookkeeping of one request: who gets the answer, and whose death drops it.
struct Pending {
  // Send fills done and SendImage fills doneImage; the other one stays empty.
  std::function<void(Response)> done;
  std::function<void(ImageResponse)> doneImage;
  std::shared_ptr<detail::Life> owner;  // read on the frame thread only
  std::shared_ptr<std::atomic<bool>> cancel;
};

// The mutex guards the members from queue to stopping. Workers don't touch the frame-thread
// members, so those are used without the lock.
struct Client {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable settled;  // a transfer ended
  std::deque<Job> queue;
  std::vector<Finished> finished;
  std::vector<std::thread> workers;
  int running = 0;  // transfers being performed
  bool stopping = false;

  // Frame thread only.
  std::map<RequestId, Pending> pending;
  RequestId nextId = 1;
  bool attached = false;
  std::atomic<bool> lockstep{false};
  bool behind = false;
};

Client& C() {
  // Never deleted, so no static destructor can take the mutex and condition variables away from a
  // worker at process exit.
  static Client* client = new Client();
  return *client;
}

// A failed transfer keeps its own outcome; a body that arrived but doesn't decode becomes a
// DataProcessingError. The default ImageLimits apply whatever byte cap the caller chose.
ImageResponse ToImage(Response response) {
  ImageResponse image;
  image.url = response.url;
  image.outcome = response.outcome;
  if (!response.ok) {
    image.error = response.error;
    return image;
  }
  std::string why;
  auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size());
  std::optional<DecodedImage> decoded = DecodeImage(bytes, ImageLimits{}, &why);
  if (!decoded) {
    image.outcome = Outcome::DataProcessingError;
    image.error = why;
    return image;
  }
  image.ok = true;
  image.outcome = Outcome::Success;
  image.image = std::move(*decoded);
  return image;
}

void WorkerLoop() {
  Client& c = C();
  std::unique_lock lock(c.mutex);
  while (true) {
    c.wake.wait(lock, [&] { return c.stopping || !c.queue.empty(); });
    if (c.stopping) return;
    Job job = std::move(c.queue.front());
    c.queue.pop_front();
    // Counted under the same lock that took the job off the queue; otherwise IdleLocked could
    // report idle while the job was in neither place.
    ++c.running;
    lock.unlock();
    Finished done;
    done.id = job.id;
    done.response = Perform(job.url, job.options, job.cancel.get());
    if (job.image) done.image = ToImage(std::move(done.response));
    lock.lock();
    --c.running;
    // While stopping, the result is dropped, but settled is still signalled so that a waiter
    // checks again.
    if (!c.stopping) c.finished.push_back(std::move(done));
    c.settled.notify_all();
  }
}

void StartWorkersLocked() {
  Client& c = C();
  if (!c.workers.empty()) return;
  for (int i = 0; i < kWorkers; ++i) c.workers.emplace_back(WorkerLoop);
}

bool IdleLocked() {
  Client& c = C();
  return c.queue.empty() && c.running == 0;
}

void Deliver() {
  Client& c = C();
  // Owners that died since the last frame: abort their transfers; their answers are dropped below.
  for (auto it = c.pending.begin(); it != c.pending.end();) {
    if (it->second.owner && !it->second.owner->alive) {
      it->second.cancel->store(true);
      it = c.pending.erase(it);
    } else {
      ++it;
    }
  }
  // Swapped out under the lock and handled after it is released, so callbacks can call Send, which
  // takes the same mutex.
  std::vector<Finished> finished;
  {
    std::unique_lock lock(c.mutex);
    if (c.lockstep.load() && !c.pending.empty()) {
      // After one full wait of 30 seconds has failed, later frames don't wait at all until a check
      // finds the client idle again. One stuck request therefore costs a single long frame, not
      // one per frame.
      const double wait = c.behind ? 0.0 : kLockstepWaitSeconds;
      // In short slices: a stop signal (which cannot wake the condition) ends the wait within one.
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
      bool idle = IdleLocked();
      while (!idle && !StopSignals::StopRequested() && std::chrono::steady_clock::now() < until)
        idle = c.settled.wait_for(lock, kStopCheckEvery, [] { return IdleLocked(); });
      if (!idle && !c.behind && !StopSignals::StopRequested())
        Log::Warning("Web: a request is still running; frames go on without waiting for it");
      c.behind = !idle;
    }
    finished.swap(c.finished);
  }
  for (Finished& f : finished) {
    auto it = c.pending.find(f.id);
    if (it == c.pending.end()) continue;  // cancelled, or its owner died
    // Taken out of the map before the callback runs, so a callback that cancels its own id finds
    // nothing, and one that calls Shutdown can't destroy the function being run.
    Pending entry = std::move(it->second);
    c.pending.erase(it);
    // Checked again because a callback earlier in this same loop may have destroyed the owner.
    if (entry.owner && !entry.owner->alive) continue;
    try {
      if (f.image && entry.doneImage) {
        entry.doneImage(std::move(*f.image));
      } else if (entry.done) {
        entry.done(std::move(f.response));
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("Web: a request's callback failed: ") + e.what());
    }
  }
}

void EnsureAttached() {
  Client& c = C();
  if (c.attached) return;
  c.attached = true;
  Runtime::AddSystem(FramePhase::EarlyUpdate, -900, "Web answers", [] { Deliver(); });
}

RequestId Enqueue(Job job, Pending entry, const Engine::Object* owner) {
  Client& c = C();
  EnsureAttached();
  job.id = c.nextId++;
  entry.cancel = job.cancel;
  if (owner) entry.owner = owner->life();
  const RequestId id = job.id;
  // Registered on the frame thread before the job is visible to workers. Deliver runs on that
  // thread too, so it can't meet an answer whose entry is still missing.
  c.pending.emplace(id, std::move(entry));
  {
    std::lock_guard lock(c.mutex);
    StartWorkersLocked();
    c.queue.push_back(std::move(job));
  }
  c.wake.notify_one();
  return id;
}

// Shutdown goes first, so the workers are joined before the lockstep state returns to its
// defaults.
void ResetClient() {
  Shutdown();
  C().lockstep.store(false);
  C().behind = false;
}

const int kReset = Runtime::AddResetHook("Web requests", Runtime::kResetVendors, [] { ResetClient(); });

}  // namespace

bool IsWebUrl(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char ch) { return std::tolower(ch); });
  size_t rest = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
  return rest != 0 && url.size() > rest && url[rest] != '/';
}

// Early returns set just the error text, because a Response starts out as a ConnectionError with
// ok false.
Response Perform(const std::string& url, const RequestOptions& options, const std::atomic<bool>* cancel) {
  Response result;
  result.url = url;
  if (!IsWebUrl(url)) {
    result.error = "not an http or https address";
    return result;
  }
  if (options.method != "GET" && options.method != "POST") {
    result.error = "unsupported method " + options.method;
    return result;
  }
  GlobalInit();
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "the HTTP client could not start";
    return result;
  }
  Sink sink{&result.body, options.maxBytes};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : options.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  if (options.method == "POST" && !options.contentType.empty()) {
    headers = curl_slist_append(headers, ("Content-Type: " + options.contentType).c_str());
  }
  const std::string agent = Application::productName() + "/" + Application::version();

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
  // Below one byte a second for the stall time counts as a stalled transfer.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Whole seconds, at least 1: a stallSeconds of 0.5 would truncate to 0, which turns curl's stall
  // check off.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(options.stallSeconds)));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: we run on worker threads
  // Refuses a body whose announced length is over the cap; WriteBody covers answers that announce
  // none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
  // curl leaves the progress callback uncalled by default, and without it neither cancel nor
  // Shutdown could abort a transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (options.method == "POST") {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise curl
    // would measure the body with strlen and cut it at a zero byte.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, options.body.c_str());
  }

  const CURLcode code = curl_easy_perform(curl);
  // Read before the cleanup frees the handle. The header list is freed after it, since curl uses
  // the list without copying it.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);

  // Tested first because an overflow reaches curl as a plain write error, which the general branch
  // would report as a connection failure.
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    result.outcome = Outcome::DataProcessingError;
    result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "the request was aborted";
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    result.error = "a redirect to a scheme other than http or https";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
  } else if (result.status >= 400) {
    result.outcome = Outcome::ProtocolError;
    result.error = "HTTP/1.1 " + std::to_string(result.status);
  } else {
    // Statuses below 400 count as success, so with maxRedirects at 0 a 302 comes back as ok with
    // status 302.
    result.ok = true;
    result.outcome = Outcome::Success;
    return result;
  }
  // Drops a partial body or the server's error page, so failed responses carry no body.
  result.body.clear();
  return result;
}

// The address isn't checked here: a bad one is refused by Perform on a worker and still reaches
// done as an error on a later frame.
RequestId Send(std::string url, RequestOptions options, std::function<void(Response)> done,
               const Engine::Object* owner) {
  Job job;
  job.url = std::move(url);
  job.options = std::move(options);
  Pending entry;
  entry.done = std::move(done);
  return Enqueue(std::move(job), std::move(entry), owner);
}

RequestId SendImage(std::string url, std::size_t maxBytes, std::function<void(ImageResponse)> done,
                    const Engine::Object* owner) {
  Job job;
  job.url = std::move(url);
  job.options.maxBytes = maxBytes;
  job.image = true;
  Pending entry;
  entry.doneImage = std::move(done);
  return Enqueue(std::move(job), std::move(entry), owner);
}

// An unknown or already delivered id does nothing. If the transfer ends anyway, Deliver finds no
// entry for its id and discards the result.
void Cancel(RequestId id) {
  Client& c = C();
  auto it = c.pending.find(id);
  if (it == c.pending.end()) return;
  it->second.cancel->store(true);
  c.pending.erase(it);
}

// Counts answers that have arrived but not yet been delivered, too. Reads the pending map without
// a lock, so it belongs on the frame thread.
int InFlight() { return static_cast<int>(C().pending.size()); }

void SetLockstep(bool on) {
  EnsureAttached();
  C().lockstep.store(on);
}

void Shutdown() {
  Client& c = C();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(c.mutex);
    c.stopping = true;
    Stopping().store(true);
    c.queue.clear();
    // The threads are moved out and joined without the lock, since each worker needs the mutex to
    // see stopping and leave. The emptied list is also what lets StartWorkersLocked create a new
    // pool later.
    workers.swap(c.workers);
  }
  c.wake.notify_all();
  for (std::thread& worker : workers) worker.join();
  std::lock_guard lock(c.mutex);
  c.finished.clear();
  c.pending.clear();
  c.running = 0;
  c.stopping = false;
  // Lowered after the joins; any earlier, a transfer still running could miss the flag and hold up
  // the join until it finished.
  Stopping().store(false);
}

}  // namespace Engine::Web
