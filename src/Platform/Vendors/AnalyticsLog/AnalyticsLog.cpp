#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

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
// Drained chunk buffers kept for reuse, so a busy frame neither reallocates nor faults in fresh pages.
constexpr size_t kSpareChunks = 4;
constexpr size_t kSpareCapacity = 4u << 20;

std::atomic<uint64_t> gRotateBytes{kRotateBytes};

// The frame thread only copies what a line holds into a compact record; the writer formats the JSON.
// A record: u32 size of its members, u64 sequence number, then the members, each an Op byte followed by
// (except End) a u32 key length and the key, then the value: u32 length and bytes for Text, 8 bytes for
// Int and Double, 1 for Bool, nothing for Null and Begin.
// Every record starts with a Head: u64 frame, then the time, vendor and call as u32 length and bytes.
enum class Op : char {
  Head = 'h',
  Text = 's',
  Int = 'i',
  Double = 'd',
  Bool = 'b',
  Null = 'n',
  Begin = '{',
  End = '}'
};
constexpr size_t kRecordHeader = sizeof(uint32_t) + sizeof(uint64_t);

using detail::Bytes;

char* Copy(char* at, const void* bytes, size_t n) {
  std::memcpy(at, bytes, n);
  return at + n;
}

// A member's op and key, and room for a value of `valueBytes` after them (answered).
char* PutKey(Bytes& out, Op op, std::string_view key, size_t valueBytes = 0) {
  const auto keySize = uint32_t(key.size());
  char* at = out.Grow(1 + sizeof keySize + key.size() + valueBytes);
  *at++ = char(op);
  at = Copy(at, &keySize, sizeof keySize);
  return Copy(at, key.data(), key.size());
}

void PutText(Bytes& out, std::string_view key, std::string_view value) {
  const auto size = uint32_t(value.size());
  char* at = PutKey(out, Op::Text, key, sizeof size + value.size());
  Copy(Copy(at, &size, sizeof size), value.data(), value.size());
}

template <typename T>
void PutValue(Bytes& out, Op op, std::string_view key, const T& value) {
  Copy(PutKey(out, op, key, sizeof value), &value, sizeof value);
}

void PutInt(Bytes& out, std::string_view key, int64_t value) { PutValue(out, Op::Int, key, value); }

struct Chunk {
  std::string path;
  Bytes records;
};

void FormatRecords(std::string_view records, std::string& json);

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
  std::vector<Bytes> spare;
  size_t queuedBytes = 0;
  uint64_t seq = 0;         // last sequence number handed out
  uint64_t writtenSeq = 0;  // every line up to this one has been written (or given up on)
  uint64_t dropped = 0;
  uint64_t committed = 0;
  bool flushWanted = false;
  bool wakeSent = false;  // the writer was woken for a large queue and has not taken it yet
  bool stop = false;
  bool running = false;
  std::thread thread;

  // Frame-thread caches: the data folder's file and the time text of the current frame.
  uint64_t pathVersion = ~0ull;
  std::string path;
  uint64_t timeFrame = ~0ull;
  double timeReal = -1;
  std::string timeText;
  Bytes scratch;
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
  std::string json;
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
    s.wakeSent = false;
    s.flushWanted = false;
    const uint64_t upTo = s.seq;
    lock.unlock();
    for (const Chunk& chunk : chunks) {
      json.clear();
      FormatRecords(chunk.records.view(), json);
      file.Write(chunk.path, json);
    }
    lock.lock();
    for (Chunk& chunk : chunks) {
      if (s.spare.size() >= kSpareChunks || chunk.records.capacity() > kSpareCapacity) continue;
      chunk.records.clear();
      s.spare.push_back(std::move(chunk.records));
    }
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

// Length of the prefix of t that is plain printable ASCII other than '"' and '\\' (nothing to escape),
// read eight bytes at a time: names, keys and most values are all plain.
size_t PlainPrefix(std::string_view t) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto hasZero = [](uint64_t v) { return (v - ones) & ~v & highs; };
  size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, t.data() + i, 8);
    const uint64_t special =
        (w & highs) | ((w - 0x20 * ones) & ~w & highs) | hasZero(w ^ ('"' * ones)) | hasZero(w ^ ('\\' * ones));
    if (special) break;
  }
  static constexpr auto kSpecial = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[size_t(c)] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return table;
  }();
  while (i < t.size() && !kSpecial[static_cast<unsigned char>(t[i])]) ++i;
  return i;
}

// JSON string with quotes; bytes that are not UTF-8 become U+FFFD, so every line stays readable JSON.
void AppendString(std::string& out, std::string_view t) {
  const size_t plain = PlainPrefix(t);
  if (plain == t.size()) {
    const size_t at = out.size();
    out.resize(at + t.size() + 2);
    char* p = out.data() + at;
    p[0] = '"';
    std::memcpy(p + 1, t.data(), t.size());
    p[t.size() + 1] = '"';
    return;
  }
  out.push_back('"');
  size_t run = 0;  // start of the stretch that needs no escaping
  for (size_t i = plain; i < t.size();) {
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
        case '"':
          out.append("\\\"");
          break;
        case '\\':
          out.append("\\\\");
          break;
        case '\n':
          out.append("\\n");
          break;
        case '\r':
          out.append("\\r");
          break;
        case '\t':
          out.append("\\t");
          break;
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

void AppendDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out.append("null");
    return;
  }
  char digits[32];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  std::string_view text(digits, size_t(end - digits));
  out.append(text);
  if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

template <typename T>
T Take(std::string_view bytes, size_t& at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  at += sizeof value;
  return value;
}

std::string_view TakeText(std::string_view bytes, size_t& at) {
  const auto size = Take<uint32_t>(bytes, at);
  std::string_view text = bytes.substr(at, size);
  at += size;
  return text;
}

// Writer thread: the records of a chunk as JSON lines.
void FormatRecords(std::string_view records, std::string& json) {
  size_t at = 0;
  while (at + kRecordHeader <= records.size()) {
    const auto size = Take<uint32_t>(records, at);
    const auto seq = Take<uint64_t>(records, at);
    const std::string_view members = records.substr(at, size);
    at += size;
    json.append("{\"seq\":");
    AppendNumber(json, seq);
    bool first = false;  // the first member of an object takes no comma
    for (size_t i = 0; i < members.size();) {
      const auto op = Op(members[i++]);
      if (op == Op::Head) {
        json.append(",\"frame\":");
        AppendNumber(json, Take<uint64_t>(members, i));
        json.append(",\"time\":");
        AppendString(json, TakeText(members, i));
        json.append(",\"vendor\":");
        AppendString(json, TakeText(members, i));
        json.append(",\"call\":");
        AppendString(json, TakeText(members, i));
        continue;
      }
      if (op == Op::End) {
        json.push_back('}');
        first = false;
        continue;
      }
      if (!first) json.push_back(',');
      first = false;
      AppendString(json, TakeText(members, i));
      json.push_back(':');
      switch (op) {
        case Op::Text:
          AppendString(json, TakeText(members, i));
          break;
        case Op::Int: {
          char digits[24];
          auto [end, ec] = std::to_chars(digits, digits + sizeof digits, Take<int64_t>(members, i));
          json.append(digits, end);
          break;
        }
        case Op::Double:
          AppendDouble(json, Take<double>(members, i));
          break;
        case Op::Bool:
          json.append(members[i++] ? "true" : "false");
          break;
        case Op::Null:
          json.append("null");
          break;
        case Op::Begin:
          json.push_back('{');
          first = true;
          break;
        case Op::Head:
        case Op::End:
          break;
      }
    }
    json.append("}\n");
  }
}

void StartWriterLocked(State& s) {
  if (s.running) return;
  s.stop = false;
  s.running = true;
  s.thread = std::thread(Run);
}

}  // namespace

void detail::Bytes::Reserve(size_t atLeast) {
  const size_t capacity = std::max({atLeast, capacity_ * 2, size_t(256)});
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

Line::Line(std::string_view vendor, std::string_view call) {
  State& s = S();
  if (s.scratchBusy) {
    buffer_ = &own_;
  } else {
    s.scratchBusy = true;
    buffer_ = &s.scratch;
  }
  buffer_->clear();
  const uint64_t frame = Engine::Time::frameCount();
  const std::string& time = TimeText(s);
  const auto timeSize = uint32_t(time.size()), vendorSize = uint32_t(vendor.size()), callSize = uint32_t(call.size());
  char* at = buffer_->Grow(1 + sizeof frame + 3 * sizeof(uint32_t) + time.size() + vendor.size() + call.size());
  *at++ = char(Op::Head);
  at = Copy(at, &frame, sizeof frame);
  at = Copy(Copy(at, &timeSize, sizeof timeSize), time.data(), time.size());
  at = Copy(Copy(at, &vendorSize, sizeof vendorSize), vendor.data(), vendor.size());
  Copy(Copy(at, &callSize, sizeof callSize), call.data(), call.size());
}

Line::~Line() {
  if (buffer_ == &S().scratch) S().scratchBusy = false;
}

Line& Line::Text(std::string_view key, std::string_view value) {
  PutText(*buffer_, key, value);
  return *this;
}

Line& Line::Int(std::string_view key, int64_t value) {
  PutInt(*buffer_, key, value);
  return *this;
}

Line& Line::Double(std::string_view key, double value) {
  PutValue(*buffer_, Op::Double, key, value);
  return *this;
}

Line& Line::Bool(std::string_view key, bool value) {
  PutValue(*buffer_, Op::Bool, key, char(value ? 1 : 0));
  return *this;
}

Line& Line::Null(std::string_view key) {
  PutKey(*buffer_, Op::Null, key);
  return *this;
}

Line& Line::Begin(std::string_view key) {
  PutKey(*buffer_, Op::Begin, key);
  ++depth_;
  return *this;
}

Line& Line::End() {
  if (depth_ == 0) return *this;
  *buffer_->Grow(1) = char(Op::End);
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
  const size_t bytes = kRecordHeader + buffer_->size();
  std::lock_guard lock(s.mutex);
  if (s.queuedBytes + bytes > kMaxQueuedBytes) {
    ++s.dropped;
    return;
  }
  if (s.queue.empty() || s.queue.back().path != path) {
    s.queue.push_back({path, {}});
    if (!s.spare.empty()) {
      s.queue.back().records = std::move(s.spare.back());
      s.spare.pop_back();
    }
  }
  Bytes& out = s.queue.back().records;
  const auto size = uint32_t(buffer_->size());
  const uint64_t seq = ++s.seq;
  Copy(Copy(Copy(out.Grow(bytes), &size, sizeof size), &seq, sizeof seq), buffer_->data(), size);
  s.queuedBytes += bytes;
  ++s.committed;
  StartWriterLocked(s);
  // Once over the mark the writer is woken once, not again for every line until it comes.
  if (s.queuedBytes >= kWakeBytes && !s.wakeSent) {
    s.wakeSent = true;
    s.wake.notify_one();
  }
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
