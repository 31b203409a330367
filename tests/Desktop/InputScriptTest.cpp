// Input scripts: the lines they accept, the errors they report with line numbers, and the events they
// queue (window pixels, y down, turned into screen pixels, y up).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Platform/Desktop/InputScript.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/Input.h"
#include "Support/TempDataDir.h"

namespace {

using Engine::Desktop::InputScript;
using Kind = InputScript::Kind;

// The lines are deliberately out of order (140 stands before 120) and one ends in a carriage
// return, so sorting and line-end trimming are both at work. The comment and the blank line yield
// no entry: 14 lines give 12 entries.
TEST(InputScriptTest, ParsesEveryActionAndSortsByFrame) {
  auto script = InputScript::Parse(
      "# a comment\n"
      "\n"
      "140 up 700 380\n"
      "120 down 640 360\r\n"
      "121 move 700 380\n"
      "145 tap 10 20\n"
      "146 scroll 30 40 -2.5\n"
      "150 key Escape\n"
      "151 keydown space\n"
      "152 keyup space\n"
      "200 screenshot shot.png\n"
      "250 focus out\n"
      "260 focus in\n"
      "300 quit\n");
  ASSERT_TRUE(script);
  const auto& e = script->entries();
  // This has to stop the test: the loop below indexes expected by e's size, so a thirteenth entry
  // would read past the array.
  ASSERT_EQ(e.size(), 12u);
  const std::pair<int64_t, Kind> expected[] = {{120, Kind::Down},    {121, Kind::Move},   {140, Kind::Up},
                                               {145, Kind::Tap},     {146, Kind::Scroll}, {150, Kind::KeyPress},
                                               {151, Kind::KeyDown}, {152, Kind::KeyUp},  {200, Kind::Screenshot},
                                               {250, Kind::Focus},   {260, Kind::Focus},  {300, Kind::Quit}};
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].frame, expected[i].first) << i;
    EXPECT_EQ(e[i].kind, expected[i].second) << i;
  }
  // Positions are kept as written, in window pixels with y down; the turn into screen pixels waits
  // for Queue, which is given the window size.
  EXPECT_EQ(e[0].position, Engine::Vec2(640, 360));
  EXPECT_EQ(e[4].steps, -2.5f);
  EXPECT_EQ(e[5].key, Engine::KeyCode::Escape);
  EXPECT_EQ(e[8].path, "shot.png");
  EXPECT_FALSE(e[9].focus);
  EXPECT_TRUE(e[10].focus);
  EXPECT_EQ(script->lastFrame(), 300);
}

TEST(InputScriptTest, MalformedLinesAreRefusedWithTheirLineNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"10 down 5\n", "line 1: 'down' needs x and y"},
      {"# ok\nten down 1 2\n", "line 2: expected a frame number first"},
      {"5 jump 1 2\n", "line 1: unknown action 'jump'"},
      {"5 key hyperspace\n", "line 1: unknown key 'hyperspace'"},
      {"5 quit now\n", "line 1: unexpected 'now'"},
      {"5 screenshot\n", "line 1: 'screenshot' needs a file name"},
      {"5 scroll 1 2\n", "line 1: 'scroll' needs x, y and steps"},
      {"-3 quit\n", "line 1: expected a frame number first"},
      {"5 focus\n", "line 1: 'focus' needs in or out"},
      {"5 focus away\n", "line 1: 'focus' needs in or out"},
      {"5 network\n", "line 1: 'network' needs online, offline or auto"},
      {"5 network down\n", "line 1: 'network' needs online, offline or auto"},
      {"5 clipboard\n", "line 1: 'clipboard' needs the text"},
      {"5 clipboard   \n", "line 1: 'clipboard' needs the text"},
  };
  for (auto [text, why] : cases) {
    // A fresh string for each case, so a message left over from the case before cannot pass for
    // this one.
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, &error)) << text;
    EXPECT_EQ(error, why) << text;
  }
}

// What a player copies is often more than one word: the text is the rest of the line.
TEST(InputScriptTest, ClipboardTextIsTheRestOfTheLine) {
  // The third case has a space, a tab and a space ahead of the text and two spaces inside it: the
  // leading blanks and the line end go, the inner spaces stay.
  const std::pair<const char*, const char*> cases[] = {
      {"5 clipboard TB1N-ApBp-----------X\n", "TB1N-ApBp-----------X"},
      {"5 clipboard hello world\n", "hello world"},
      {"5 clipboard \t look: TB1N-Ap  here\r\n", "look: TB1N-Ap  here"},
  };
  for (auto [text, copied] : cases) {
    std::string error;
    auto script = InputScript::Parse(text, &error);
    ASSERT_TRUE(script) << text << ": " << error;
    ASSERT_EQ(script->entries().size(), 1u) << text;
    EXPECT_EQ(script->entries()[0].kind, Kind::Clipboard) << text;
    // A clipboard entry carries its text in path, the field that holds the file name of a
    // screenshot entry.
    EXPECT_EQ(script->entries()[0].path, copied) << text;
  }
}

// Only a regular file of a sensible size is read: a folder, a FIFO (which would block the reader forever)
// or a file past the cap is refused with one line, before anything is read.
TEST(InputScriptTest, LoadReadsOnlyARegularFileUpToItsCap) {
  TestSupport::TempDataDir dir;
  const std::string good = dir.File("good.txt"), pipe = dir.File("pipe.txt"), huge = dir.File("huge.txt");
  // The temporary stream closes at the end of this statement, so the line is on disk before Load
  // opens the file.
  std::ofstream(good) << "5 quit\n";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::ofstream{huge}.close();
  // One byte over the cap is the smallest size that must be refused. The good file is loaded
  // first, to show that the refusals below come from the kind or size of the file and not from
  // Load failing on everything.
  std::filesystem::resize_file(huge, Engine::Files::kInputScriptCap + 1);  // sparse: no disk used
  ASSERT_TRUE(InputScript::Load(good));
  for (const std::string& file : {dir.path(), pipe, huge, dir.File("missing.txt")}) {
    // The capture is made anew for each file, so the count below covers this file's refusal alone:
    // one log line, neither silence nor a repeat.
    Engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(InputScript::Load(file, &error)) << file;
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(log.Lines().size(), 1u) << file;
  }
}

TEST(InputScriptTest, NetworkLinesSetTheReachabilityInTheirFrame) {
  auto script = InputScript::Parse("2 network offline\n4 network online\n6 network auto\n");
  ASSERT_TRUE(script);
  using Engine::NetworkReachability;
  // The override is static state shared by the whole process, so the test clears it before it
  // starts. The last line, auto, clears it again for whatever runs next.
  Engine::Application::SetReachabilityOverride(std::nullopt);
  script->Queue(1, {1280, 720});
  EXPECT_EQ(Engine::Application::reachabilityOverride(), std::nullopt);
  script->Queue(2, {1280, 720});
  EXPECT_EQ(Engine::Application::reachabilityOverride(), NetworkReachability::NotReachable);
  script->Queue(4, {1280, 720});
  // "online" sets the local network value, while "auto" sets no value and removes the override.
  // Frame 1 has no line of its own and so must leave the override as it was.
  EXPECT_EQ(Engine::Application::reachabilityOverride(), NetworkReachability::ReachableViaLocalAreaNetwork);
  script->Queue(6, {1280, 720});
  EXPECT_EQ(Engine::Application::reachabilityOverride(), std::nullopt);
}

// With 2560 pixels across 1280 points the scale is 2: x 100 becomes 200, and y 50 becomes 100
// pixels from the top, which is 1440 - 100 = 1340 from the bottom.
TEST(InputScriptTest, QueuesTheFramesEventsInScreenPixels) {
  Engine::Runtime::Reset();
  Engine::Input::Reset();
  Engine::Screen::SetSize(2560, 1440);  // a high-DPI window: 1280 x 720 points, twice the pixels
  auto script = InputScript::Parse("3 down 100 50\n3 key escape\n3 screenshot a.png\n4 up 100 50\n");
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->Queue(2, {1280, 720}).empty());
  // Queue takes no picture itself: it returns the names asked for in this frame and leaves the
  // drawing to its caller. Pointer and key events go to Input instead.
  auto shots = script->Queue(3, {1280, 720});
  EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
  // The queued events are read after a frame has begun. Just one is expected, because the "up"
  // belongs to frame 4, which is not queued here.
  Engine::Input::BeginFrame();
  ASSERT_EQ(Engine::Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Engine::Input::pointerEvents()[0].action, Engine::PointerAction::Down);
  EXPECT_EQ(Engine::Input::pointerEvents()[0].position, Engine::Vec2(200, 1440 - 100));
  // The Escape key shows up as the back button. It is written "escape" here and "Escape" in the
  // first test, and both spellings are accepted.
  EXPECT_TRUE(Engine::Input::BackPressed());
  // Input and Screen are static, so the doubled size and the held pointer would otherwise carry
  // over into the next test.
  Engine::Input::Reset();
  Engine::Screen::Reset();
}

// Keeps each call in order instead of just the latest value, so a repeated or swapped notification
// fails the comparison too.
struct FocusRecorder : Engine::Component {
  std::vector<bool> seen;
  void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
};

TEST(InputScriptTest, FocusLinesReachTheComponentsInTheirFrame) {
  Engine::Runtime::Reset();
  auto* recorder = Engine::GameObject::Create("Recorder")->AddComponent<FocusRecorder>();
  auto script = InputScript::Parse("5 focus out\n9 focus in\n");
  ASSERT_TRUE(script);
  script->Queue(4, {1280, 720});
  EXPECT_TRUE(recorder->seen.empty());
  // No frame is run between this call and the check: Queue itself tells the components before it
  // returns.
  script->Queue(5, {1280, 720});
  EXPECT_EQ(recorder->seen, std::vector<bool>{false});
  script->Queue(9, {1280, 720});
  EXPECT_EQ(recorder->seen, (std::vector<bool>{false, true}));
  Engine::Runtime::Reset();
}

}  // namespace
