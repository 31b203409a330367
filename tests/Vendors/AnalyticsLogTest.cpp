// The analytics log's writer: line format with types kept, order, draining off the frame thread, flushes at
// focus loss and exit, torn lines, rotation, the data folder in force.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/detail/Sha256.h"
#include "Support/AnalyticsLines.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace {

namespace Log = Vendors::AnalyticsLog;
using TestSupport::AnalyticsLines;
using TestSupport::ReadJsonLines;

class AnalyticsLogTest : public TestSupport::EngineTest {
 protected:
  // The writer is ended before the engine is torn down and before the `dir` member removes its
  // folder. The rotation limit is set back so that the 4096 bytes of the rotation test do not
  // carry over into another test.
  void TearDown() override {
    Log::Shutdown();
    Log::SetRotateBytesForTests(0);
    EngineTest::TearDown();
  }
  // Reads the raw bytes without flushing, so it shows what is on disk at this moment. A file that
  // does not exist yet reads as empty text, which lets a test poll for it.
  std::string FileText() const {
    std::ifstream in(dir.File(std::string(Log::FileName)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  TestSupport::TempDataDir dir;
};

TEST_F(AnalyticsLogTest, LineKeepsTypesOrderAndHeader) {
  // Steps the engine first so that the frame number in the header is 3 and not a zero that could
  // also be a default.
  Frames(3);
  // The members inside Begin and End form the nested object, and nothing is written until Commit.
  // The "broken" text is split into two literals because the "b" after \xff would otherwise be
  // read as another hex digit. Its 0xFF is never valid in UTF-8 and its 0xC3 lacks the byte that
  // should follow.
  Log::Line("test", "Call")
      .Text("name", "e")
      .Begin("params")
      .Int("int", -42)
      .Double("whole", 2.0)
      .Double("fraction", 0.25)
      .Double("huge", 1e300)
      .Double("nan", std::nan(""))
      .Bool("flag", true)
      .Null("absent")
      .Text("text", "quote\" back\\ tab\t nl\n ctl\x01 é")
      .Text("broken", std::string("a\xff"
                                  "b\xc3"))
      .End()
      .Commit();
  auto lines = AnalyticsLines(dir.path());
  ASSERT_EQ(lines.size(), 1u);
  const auto& line = lines[0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : line.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"seq", "frame", "time", "vendor", "call", "name", "params"}));
  EXPECT_EQ(line["vendor"], "test");
  EXPECT_EQ(line["call"], "Call");
  EXPECT_EQ(line["frame"], 3);
  EXPECT_TRUE(line["time"].is_string());
  const auto& p = line["params"];
  EXPECT_TRUE(p["int"].is_number_integer());
  EXPECT_EQ(p["int"], -42);
  // Had 2.0 been written as "2", the parser would report an integer here.
  EXPECT_TRUE(p["whole"].is_number_float()) << "a double keeps its fraction";
  EXPECT_TRUE(p["fraction"].is_number_float());
  EXPECT_TRUE(p["huge"].is_number_float());
  // JSON has no way to write NaN, so the member is kept with null as its value.
  EXPECT_TRUE(p["nan"].is_null());
  EXPECT_EQ(p["flag"], true);
  EXPECT_TRUE(p["absent"].is_null());
  EXPECT_EQ(p["text"], "quote\" back\\ tab\t nl\n ctl\x01 é");
  EXPECT_EQ(p["broken"],
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD")
      << "bytes that are not UTF-8 become U+FFFD";

  const std::string text = FileText();
  // Checked in the raw text because a parsed value no longer shows how the number was spelled.
  EXPECT_NE(text.find("\"whole\":2.0,"), std::string::npos) << text;
  EXPECT_LT(text.find("\"int\""), text.find("\"whole\"")) << "members in the order written";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line, newlines inside texts escaped";
}

TEST_F(AnalyticsLogTest, SequenceFollowsCommitOrderAndUncommittedLinesAreDropped) {
  for (int i = 0; i < 500; ++i) {
    Log::Line line("test", "Call");
    line.Int("i", i);
    // Skips 7, 107, 207, 307 and 407, which leaves 495 of the 500 lines.
    if (i % 100 != 7) line.Commit();  // an abandoned line (a call that threw midway) leaves nothing
  }
  auto lines = AnalyticsLines(dir.path());
  ASSERT_EQ(lines.size(), 495u);
  for (size_t k = 1; k < lines.size(); ++k) {
    // The numbers have no gaps where lines were abandoned, so a line takes its number when it is
    // committed and not when it is constructed.
    ASSERT_EQ(lines[k]["seq"].get<int64_t>(), lines[k - 1]["seq"].get<int64_t>() + 1);
    ASSERT_LT(lines[k - 1]["i"].get<int>(), lines[k]["i"].get<int>());
  }
}

// Nobody flushes here: the writer drains by itself, so a line reaches the file soon after it was committed.
TEST_F(AnalyticsLogTest, WriterDrainsWithoutBeingAsked) {
  Log::Line("test", "Call").Commit();
  bool written = false;
  // Polls for about 2 s at most and stops as soon as the line is seen. FileText does not flush, so
  // finding it is the writer's own work.
  for (int i = 0; i < 200 && !written; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = FileText().find("\"call\":\"Call\"") != std::string::npos;
  }
  EXPECT_TRUE(written);
}

TEST_F(AnalyticsLogTest, FocusLossAndShutdownPutEverythingOnDisk) {
  Log::Line("test", "BeforeFocusLoss").Commit();
  Engine::Runtime::SetFocus(false);
  // Read straight after SetFocus returns, with no wait, so the flush has to be finished inside
  // that call. The same holds for SetPaused and Shutdown below.
  EXPECT_NE(FileText().find("BeforeFocusLoss"), std::string::npos) << "on disk when focus went";

  Log::Line("test", "BeforePause").Commit();
  Engine::Runtime::SetPaused(true);
  EXPECT_NE(FileText().find("BeforePause"), std::string::npos);

  Log::Line("test", "BeforeExit").Commit();
  Log::Shutdown();
  EXPECT_NE(FileText().find("BeforeExit"), std::string::npos) << "on disk once the writer ended";

  Log::Line("test", "AfterRestart").Commit();
  EXPECT_EQ(AnalyticsLines(dir.path()).back()["call"], "AfterRestart") << "a later line starts the writer again";
}

TEST_F(AnalyticsLogTest, LineAfterATornOneStandsOnItsOwn) {
  // Prepares a file whose second line breaks off without a newline. This happens before the first
  // Log::Line, so the writer meets it when it starts to append.
  ASSERT_TRUE(Engine::Storage::WriteAllText(dir.File(std::string(Log::FileName)),
                                            "{\"seq\":1,\"call\":\"Whole\"}\n{\"seq\":2,\"ca"));
  Log::Line("test", "Next").Commit();
  Log::Flush();
  std::vector<std::string> raw;
  std::istringstream in(FileText());
  for (std::string line; std::getline(in, line);) raw.push_back(line);
  // Three lines mean the writer began a new line before its own text. Had it appended directly,
  // "Next" would be glued to the torn line and there would be two.
  ASSERT_EQ(raw.size(), 3u) << FileText();
  EXPECT_FALSE(nlohmann::json::accept(raw[1])) << "the torn line stays what it was";
  ASSERT_TRUE(nlohmann::json::accept(raw[2]));
  EXPECT_EQ(nlohmann::json::parse(raw[2])["call"], "Next");
}

TEST_F(AnalyticsLogTest, RotatesPastTheLimitKeepingEveryLine) {
  ASSERT_TRUE(Engine::Storage::WriteAllText(dir.File(std::string(Log::RotatedFileName)), "{\"old\":true}\n"));
  Log::SetRotateBytesForTests(4096);
  const std::string filler(100, 'x');
  // The filler alone is 10,000 bytes, more than two files of 4096 can hold, so the log rotates
  // more than once and the oldest lines are gone by the end. The checks below therefore look at
  // the seam between the last two files, not at all 100 lines.
  for (int i = 0; i < 100; ++i) Log::Line("test", "Call").Int("i", i).Text("filler", filler).Commit();
  Log::Flush();

  const auto rotated = ReadJsonLines(dir.File(std::string(Log::RotatedFileName)));
  const auto current = ReadJsonLines(dir.File(std::string(Log::FileName)));
  ASSERT_FALSE(rotated.empty());
  ASSERT_FALSE(current.empty());
  EXPECT_FALSE(rotated[0].contains("old")) << "an older rotated file is replaced";
  EXPECT_LE(std::filesystem::file_size(dir.File(std::string(Log::FileName))), 4096u);
  EXPECT_LE(std::filesystem::file_size(dir.File(std::string(Log::RotatedFileName))), 4096u);
  // The lines of the rotated file come right before the current file's: nothing lost at the cut.
  EXPECT_EQ(rotated.back()["seq"].get<int64_t>() + 1, current.front()["seq"].get<int64_t>());
  EXPECT_EQ(current.back()["i"], 99);
}

TEST_F(AnalyticsLogTest, LinesGoToTheDataFolderInForce) {
  Log::Line("test", "First").Commit();
  {
    TestSupport::TempDataDir other;
    Log::Line("test", "Second").Commit();
    // The second folder holds only the second line, even though the first was committed just
    // before the switch.
    auto lines = AnalyticsLines(other.path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "Second");
    // Ends the writer while the folder still exists, since `other` is destroyed at the closing
    // brace.
    Log::Shutdown();  // the folder goes away with `other`
  }
  auto lines = AnalyticsLines(dir.path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["call"], "First");
}

// Many lines from a frame that keeps committing while the writer drains: none lost, none torn.
TEST_F(AnalyticsLogTest, WriterKeepsUpWithABusyFrameThread) {
  // Starts the dropped-line count at zero so that the check at the end covers this test alone.
  Log::ResetCountersForTests();
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < 1000; ++i) Log::Line("test", "Busy").Int("i", i).Commit();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  Log::Flush();
  const std::string text = FileText();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10000);
  ASSERT_FALSE(text.empty());
  // The search starts at size - 2 to pass over the newline that ends the file, and so finds the
  // one before the last line. If there were only one line, npos + 1 would wrap to 0, the start of
  // the text.
  const size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
  EXPECT_EQ(nlohmann::json::parse(text.substr(lastStart))["i"], 999) << "the last line is whole";
  EXPECT_EQ(Log::DroppedLines(), 0u);
}

TEST(Sha256Test, KnownDigestsAndDerivedIds) {
  using Vendors::detail::Sha256Hex;
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // At 56 bytes the text leaves no room in its block for the padding byte and the 8-byte length,
  // so a second block is needed.
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Sha256Hex(std::string(1000, 'a')), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
  // 55 bytes, one padding byte and 8 length bytes make exactly 64, one block. The 64-byte text
  // below fills its block completely, and the padding goes into a block of its own.
  EXPECT_EQ(Sha256Hex(std::string(55, 'a')), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318")
      << "the longest text whose length still fits the last block";
  EXPECT_EQ(Sha256Hex(std::string(64, 'a')), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
  using Vendors::detail::DerivedId;
  // An id has 32 characters, half the length of a full digest in hex, and depends on both
  // arguments.
  EXPECT_EQ(DerivedId("a", "device").size(), 32u);
  EXPECT_EQ(DerivedId("a", "device"), DerivedId("a", "device"));
  EXPECT_NE(DerivedId("a", "device"), DerivedId("b", "device"));
  EXPECT_NE(DerivedId("a", "device"), DerivedId("a", "other"));
}

}  // namespace
