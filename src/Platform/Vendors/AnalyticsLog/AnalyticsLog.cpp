#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/Time.h"

namespace Vendors::AnalyticsLog {
namespace {

// The writer wakes this often even when nobody asks, so a line waits at most about this long.
constexpr auto kWakeEvery = std::chrono::milliseconds(50);
// A queue this large wakes the writer at once; one this large drops lines rather than eat the memory.
constexpr size_t kWakeBytes = 1u << 20;
constexpr size_t kMaxQueuedBytes = 64u << 20;

std::atomic<uint64_t> gRotateBytes{kRotateBytes};

struct Chunk {
  std::string path;
  std::string text;
};

// The file the writer thread has open; touched by the writer thread only.
class OpenFile {
 public:
  ~OpenFile() { Close(); }

  void Write(const std::string& path, std::string_view text) {
    if (path != path_) Close();
    size_t at = 0;
    while (at < text.size()) {
      if (fd_ < 0 && !Open(path)) return;
      // Whole lines that still fit under the rotation size; a file always takes at least one line.
      size_t end = at;
      while (end < text.size()) {
        size_t next = text.find('\n', end);
        next = next == std::string_view::npos ? text.size() : next + 1;
        if (size_ + (next - at) > gRotateBytes.load() && (end > at || size_ > 0)) break;
        end = next;
      }
      if (end == at) {
        Rotate();
        continue;
      }
      if (!WriteAll(text.substr(at, end - at))) return;
      at = end;
    }
  }

  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
    size_ = 0;
  }

 private:
  bool Open(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    fd_ = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      if (failedPath_ != path) Engine::Log::Error("Analytics log: cannot open " + path + ": " + std::strerror(errno));
      failedPath_ = path;
      return false;
    }
    path_ = path;
    failedPath_.clear();
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? uint64_t(st.st_size) : 0;
    // A torn last line from a run that died mid-write: end it, so the next line stands on its own.
    if (size_ > 0) {
      char last = '\n';
      if (::pread(fd_, &last, 1, off_t(size_ - 1)) == 1 && last != '\n') WriteAll("\n");
    }
    return true;
  }

  void Rotate() {
    const std::string path = path_;
    Close();
    const std::string rotated = (std::filesystem::path(path).parent_path() / RotatedFileName).string();
    if (::rename(path.c_str(), rotated.c_str()) != 0) {
      Engine::Log::Warning("Analytics log: cannot rotate " + path + ": " + std::strerror(errno));
    }
    Open(path);
  }

  bool WriteAll(std::string_view text) {
    while (!text.empty()) {
      ssize_t n = ::write(fd_, text.data(), text.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Engine::Log::Error("Analytics log: cannot write " + path_ + ": " + std::strerror(errno));
        Close();
        return false;
      }
      size_ += uint64_t(n);
      text.remove_prefix(size_t(n));
    }
    return true;
  }

  int fd_ = -1;
  std::string path_;
  std::string failedPath_;
  uint64_t size_ = 0;
};

struct State {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable written;
  std::deque<Chunk> queue;
  size_t queuedBytes = 0;
  uint64_t seq = 0;         // last sequence number handed out
  uint64_t writtenSeq = 0;  // every line up to this one has been written (or given up on)
  uint64_t dropped = 0;
  uint64_t committed = 0;
  bool flushWanted = false;
  bool stop = false;
  bool running = false;
  std::thread thread;

  // Frame-thread caches: the data folder's file and the time text of the current frame.
  uint64_t pathVersion = ~0ull;
  std::string path;
  uint64_t timeFrame = ~0ull;
  double timeReal = -1;
  std::string timeText;
  std::string scratch;
  bool scratchBusy = false;
  bool backgroundHooked = false;
};

// Never freed: a line committed during static destruction still finds its queue.
State& S() {
  static State* state = new State();
  return *state;
}

void Run() {
  State& s = S();
  OpenFile file;
  std::unique_lock lock(s.mutex);
  while (true) {
    s.wake.wait_for(lock, kWakeEvery, [&] { return s.stop || s.flushWanted || s.queuedBytes >= kWakeBytes; });
    if (s.queue.empty()) {
      s.flushWanted = false;
      if (s.stop) break;
      continue;
    }
    std::deque<Chunk> chunks;
    chunks.swap(s.queue);
    s.queuedBytes = 0;
    s.flushWanted = false;
    const uint64_t upTo = s.seq;
    lock.unlock();
    for (const Chunk& chunk : chunks) file.Write(chunk.path, chunk.text);
    lock.lock();
    s.writtenSeq = upTo;
    s.written.notify_all();
  }
  file.Close();
}

const std::string& FilePath(State& s) {
  const uint64_t version = Engine::Storage::PathVersion();
  if (version != s.pathVersion) {
    s.path = Engine::Storage::Resolve(FileName);
    s.pathVersion = version;
  }
  return s.path;
}

const std::string& TimeText(State& s) {
  const uint64_t frame = Engine::Time::frameCount();
  const double real = Engine::Time::realtimeSinceStartup();
  if (frame != s.timeFrame || real != s.timeReal) {
    s.timeText = Engine::Calendar::Now().ToIsoString();
    s.timeFrame = frame;
    s.timeReal = real;
  }
  return s.timeText;
}

void AppendNumber(std::string& out, uint64_t value) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

// Index past a valid UTF-8 sequence starting at i, or i when the bytes there are not one.
size_t Utf8End(std::string_view t, size_t i) {
  const auto b = static_cast<unsigned char>(t[i]);
  size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
  if (b >= 0xF5 || len == 0 || i + len > t.size()) return i;
  for (size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return i;
  }
  const auto b1 = static_cast<unsigned char>(t[i + 1]);
  if ((b == 0xE0 && b1 < 0xA0) || (b == 0xED && b1 > 0x9F) || (b == 0xF0 && b1 < 0x90) || (b == 0xF4 && b1 > 0x8F))
    return i;  // overlong, surrogate or beyond U+10FFFF
  return i + len;
}

// JSON string with quotes; bytes that are not UTF-8 become U+FFFD, so every line stays readable JSON.
void AppendString(std::string& out, std::string_view t) {
  out.push_back('"');
  size_t run = 0;  // start of the stretch that needs no escaping
  for (size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    out.append(t.substr(run, i - run));
    if (c >= 0x80) {
      size_t end = Utf8End(t, i);
      if (end == i) {
        out.append("\xEF\xBF\xBD");
        ++i;
      } else {
        out.append(t.substr(i, end - i));
        i = end;
      }
    } else {
      switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: {
          static const char hex[] = "0123456789abcdef";
          out.append("\\u00");
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        }
      }
      ++i;
    }
    run = i;
  }
  out.append(t.substr(run));
  out.push_back('"');
}

void StartWriterLocked(State& s) {
  if (s.running) return;
  s.stop = false;
  s.running = true;
  s.thread = std::thread(Run);
}

}  // namespace

Line::Line(std::string_view vendor, std::string_view call) {
  State& s = S();
  if (s.scratchBusy) {
    buffer_ = &own_;
  } else {
    s.scratchBusy = true;
    buffer_ = &s.scratch;
  }
  std::string& b = *buffer_;
  b.clear();
  b.append("\"frame\":");
  AppendNumber(b, Engine::Time::frameCount());
  b.append(",\"time\":");
  AppendString(b, TimeText(s));
  b.append(",\"vendor\":");
  AppendString(b, vendor);
  b.append(",\"call\":");
  AppendString(b, call);
}

Line::~Line() {
  if (buffer_ == &S().scratch) S().scratchBusy = false;
}

void Line::Key(std::string_view key) {
  if (!first_) buffer_->push_back(',');
  first_ = false;
  AppendString(*buffer_, key);
  buffer_->push_back(':');
}

Line& Line::Text(std::string_view key, std::string_view value) {
  Key(key);
  AppendString(*buffer_, value);
  return *this;
}

Line& Line::Int(std::string_view key, int64_t value) {
  Key(key);
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  buffer_->append(digits, end);
  return *this;
}

Line& Line::Double(std::string_view key, double value) {
  Key(key);
  if (!std::isfinite(value)) {
    buffer_->append("null");
    return *this;
  }
  char digits[32];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  std::string_view text(digits, size_t(end - digits));
  buffer_->append(text);
  if (text.find_first_of(".e") == std::string_view::npos) buffer_->append(".0");
  return *this;
}

Line& Line::Bool(std::string_view key, bool value) {
  Key(key);
  buffer_->append(value ? "true" : "false");
  return *this;
}

Line& Line::Null(std::string_view key) {
  Key(key);
  buffer_->append("null");
  return *this;
}

Line& Line::Begin(std::string_view key) {
  Key(key);
  buffer_->push_back('{');
  first_ = true;
  ++depth_;
  return *this;
}

Line& Line::End() {
  if (depth_ == 0) return *this;
  buffer_->push_back('}');
  first_ = false;
  --depth_;
  return *this;
}

void Line::Commit() {
  if (committed_) return;
  committed_ = true;
  while (depth_ > 0) End();
  State& s = S();
  if (!s.backgroundHooked) {
    // Going to the background may be the last chance to write: the file is brought up to date then.
    s.backgroundHooked = true;
    Engine::Runtime::AddBackgroundListener([](bool background) {
      if (background) Flush();
    });
  }
  const std::string& path = FilePath(s);
  std::lock_guard lock(s.mutex);
  if (s.queuedBytes + buffer_->size() > kMaxQueuedBytes) {
    ++s.dropped;
    return;
  }
  if (s.queue.empty() || s.queue.back().path != path) s.queue.push_back({path, {}});
  std::string& out = s.queue.back().text;
  const size_t before = out.size();
  out.append("{\"seq\":");
  AppendNumber(out, ++s.seq);
  out.push_back(',');
  out.append(*buffer_);
  out.append("}\n");
  s.queuedBytes += out.size() - before;
  ++s.committed;
  StartWriterLocked(s);
  if (s.queuedBytes >= kWakeBytes) s.wake.notify_one();
}

void Flush() {
  State& s = S();
  std::unique_lock lock(s.mutex);
  if (!s.running) return;
  const uint64_t target = s.seq;
  s.flushWanted = true;
  s.wake.notify_one();
  s.written.wait(lock, [&] { return s.writtenSeq >= target; });
}

void Shutdown() {
  State& s = S();
  std::thread thread;
  {
    std::lock_guard lock(s.mutex);
    if (!s.running) return;
    s.stop = true;
    s.running = false;
    thread = std::move(s.thread);
  }
  s.wake.notify_one();
  thread.join();
}

uint64_t CommittedLines() {
  std::lock_guard lock(S().mutex);
  return S().committed;
}

uint64_t DroppedLines() {
  std::lock_guard lock(S().mutex);
  return S().dropped;
}

void ResetCountersForTests() {
  std::lock_guard lock(S().mutex);
  S().committed = 0;
  S().dropped = 0;
}

}  // namespace Vendors::AnalyticsLog

namespace Vendors::AnalyticsLog {
void SetRotateBytesForTests(uint64_t bytes) { gRotateBytes.store(bytes ? bytes : kRotateBytes); }
}  // namespace Vendors::AnalyticsLog

namespace {
// The writer settles before the others: it may still be writing into a folder a test is about to remove.
const int kReset = Engine::Runtime::AddResetHook("Analytics log", Engine::Runtime::kResetVendors,
                                                 [] { Vendors::AnalyticsLog::Shutdown(); });
}  // namespace
