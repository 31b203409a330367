#pragma once
// AnalyticsLog — where the desktop stand-ins of the analytics and attribution SDKs put what the game
// reported: one JSON object a line in "analytics.jsonl" of the data folder, so a developer can read it.
//
//   {"seq":7,"frame":42,"time":"2026-12-30T10:00:00.700Z","vendor":"firebase","call":"LogEvent",
//    "name":"game_screen","params":{"play_mode":"none","level":1,"value":0.5}}
//
//   Line line("firebase", "LogEvent")   starts a line (frame thread); the members after "call" follow in
//   line.Text(key, v) / Int / Double / Bool / Null      the order written; Begin(key) / End() nest an object
//   line.Commit()                       hands the whole line to the writer; a line not committed is dropped
//   Flush()                             blocks until every committed line is in the file (frame thread)
//   Shutdown()                          flushes, stops and joins the writer thread; call at exit before the
//                                       services it uses are torn down. A later line starts it again
//   FileName / RotatedFileName / kRotateBytes
//
// Why a writer thread: the frame thread only copies the members into memory (no allocation once warm, no
// formatting, no system call); the writer formats the JSON;
// the writer drains the queue at least every 100 ms and writes whole lines with one write each, so a
// crash leaves at most one torn last line, which readers skip (a line glued to a torn one is avoided by
// starting a fresh line after it). Past kRotateBytes the file is renamed to "analytics.1.jsonl" (replacing
// an older one) and a new file begins. Integers stay integers, doubles always carry a fraction or an
// exponent, texts are escaped; non-finite doubles are written as null. Sequence numbers count from 1 per
// process, in file order. The data folder is read when each line is committed, so a changed folder
// (tests, --data-dir) gets its own file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Vendors::AnalyticsLog {

namespace detail {
// A growable byte buffer that leaves what it hands out uninitialised: a line's members are written over it
// at once, and clearing every byte first would cost the frame thread as much again.
class Bytes {
 public:
  Bytes() = default;
  Bytes(Bytes&& other) noexcept { *this = std::move(other); }
  Bytes& operator=(Bytes&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    return *this;
  }

  char* Grow(size_t n) {
    if (n > capacity_ - size_) Reserve(size_ + n);
    char* at = data_.get() + size_;
    size_ += n;
    return at;
  }
  void clear() { size_ = 0; }
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  const char* data() const { return data_.get(); }
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  void Reserve(size_t atLeast);
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};
}  // namespace detail

inline constexpr std::string_view FileName = "analytics.jsonl";
inline constexpr std::string_view RotatedFileName = "analytics.1.jsonl";
inline constexpr uint64_t kRotateBytes = 10ull * 1024 * 1024;
inline constexpr double kFlushSeconds = 0.1;

class Line {
 public:
  Line(std::string_view vendor, std::string_view call);
  ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  Line& Text(std::string_view key, std::string_view value);
  Line& Int(std::string_view key, int64_t value);
  Line& Double(std::string_view key, double value);
  Line& Bool(std::string_view key, bool value);
  Line& Null(std::string_view key);
  Line& Begin(std::string_view key);  // an object member; members written next go inside it
  Line& End();
  void Commit();

 private:
  detail::Bytes* buffer_;
  detail::Bytes own_;  // used when another line is still being built
  int depth_ = 0;
  bool committed_ = false;
};

void Flush();
void Shutdown();

// Tests: lines committed since the process started (or since ResetCountersForTests), and lines dropped
// because the writer could not keep up or write.
uint64_t CommittedLines();
uint64_t DroppedLines();
void ResetCountersForTests();
// Tests: rotate past this many bytes instead of kRotateBytes (0 restores it).
void SetRotateBytesForTests(uint64_t bytes);

}  // namespace Vendors::AnalyticsLog
