/*
 * Feeds argument lists to ParseCommandLine and compares the fields or the error text of the
 * result, so the exact wording of each message is pinned too. An empty error means the arguments
 * were accepted, and the lists hold only the arguments, without a program name. The last test
 * compares two texts instead: the long options found in the output of Usage must each appear in
 * the first column of the README's table of flags.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "App/CommandLine.h"
#include "Support/SourceTree.h"

using Thrumbo::ParseCommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryKindOfValue) {
  // --dt carries its value behind an equals sign while the other options with a value take the
  // next argument, so both spellings are read. --headless and --fixed-step take no value and must
  // leave the argument after them alone.
  auto o = ParseCommandLine(
      {"--headless",  "--frames",   "1300",     "--dt=0.02",        "--frame-jitter", "0.3",       "--seed",     "9",
       "--scene",     "AudioCheck", "--window", "800x600",          "--network",      "offline",   "--data-dir", "d",
       "--audio-out", "mix.wav",    "--theme",  "christmas-horror", "--fixed-step",   "--consent", "form-error"});
  ASSERT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 1300);
  EXPECT_DOUBLE_EQ(o.frameSeconds, 0.02);
  EXPECT_DOUBLE_EQ(o.frameJitter, 0.3);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_TRUE(o.fixedStep);
  EXPECT_FALSE(ParseCommandLine({}).seed) << "unseeded unless asked: players get different quizzes";
  EXPECT_EQ(o.scene, "AudioCheck");
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_EQ(o.network, "offline");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.audioOut, "mix.wav");
  EXPECT_EQ(o.theme, "christmas-horror");
  EXPECT_EQ(o.consent, "form-error");
  EXPECT_EQ(ParseCommandLine({}).theme, "normal");
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Each row pins one refusal with its full message. 46341 squared is 2147488281, just past the
  // largest signed 32-bit number, so the size limit has to hold for each side and not rest on an
  // int product. "." and /dev/zero exist but are not regular files; a path where nothing exists is
  // accepted, as the next test shows.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "option '--frames' needs a value"},
      {{"--frames", "-3"}, "bad value '-3' for option '--frames' (a whole number, 0 or more)"},
      {{"--frames", "12x"}, "bad value '12x' for option '--frames' (a whole number, 0 or more)"},
      {{"--frames", "1.5"}, "bad value '1.5' for option '--frames' (a whole number, 0 or more)"},
      {{"--frames", "0x10"}, "bad value '0x10' for option '--frames' (a whole number, 0 or more)"},
      {{"--screenshot-frame", "2.0"}, "bad value '2.0' for option '--screenshot-frame' (a whole number, 0 or more)"},
      {{"--frames", "5", "--screenshot-frame", "5"},
       "option '--screenshot-frame' 5 is past the last frame: --frames 5 runs frames 0 to 4"},
      {{"--window", "46341x46341"},
       "bad value '46341x46341' for option '--window' (width x height, each 1 to 4096 pixels)"},
      {{"--window", "4097x720"}, "bad value '4097x720' for option '--window' (width x height, each 1 to 4096 pixels)"},
      {{"--window", "0x720"}, "bad value '0x720' for option '--window' (width x height, each 1 to 4096 pixels)"},
      {{"--input-script", "."}, "bad value '.' for option '--input-script' (not a regular file)"},
      {{"--input-script", "/dev/zero"}, "bad value '/dev/zero' for option '--input-script' (not a regular file)"},
      {{"--scene"}, "option '--scene' needs a value"},
      {{"--fullscreen=1"}, "unknown option '--fullscreen=1'"},
      {{"stray"}, "unknown option 'stray'"},
      {{"--dt", "0"}, "bad value '0' for option '--dt'"},
      {{"--frame-jitter", "1.5"}, "bad value '1.5' for option '--frame-jitter'"},
      {{"--window", "800"}, "bad value '800' for option '--window' (width x height, each 1 to 4096 pixels)"},
      {{"--network", "maybe"}, "bad value 'maybe' for option '--network'"},
      {{"--theme", "spooky"}, "bad value 'spooky' for option '--theme'"},
      {{"--consent", "yes"}, "bad value 'yes' for option '--consent'"},
      {{"--headless=yes"}, "unknown option '--headless=yes'"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace

namespace {

TEST(CommandLineTest, TakesValuesAtTheirLimitsAndTheLastOfARepeatedOption) {
  // 4096 is the largest side accepted, one below the 4097 refused above. Frame 4 is the last of a
  // run of 5 and also lies within one of 7, so it is valid under either count of the repeated
  // --frames.
  auto o = ParseCommandLine({"--window=4096x4096", "--frames", "5", "--screenshot-frame", "4", "--frames", "7",
                             "--input-script", "not-written-yet.txt", "--fullscreen", "--no-audio"});
  ASSERT_TRUE(o.error.empty()) << o.error;
  EXPECT_EQ(o.windowWidth, 4096);
  EXPECT_EQ(o.windowHeight, 4096);
  EXPECT_EQ(o.frames, 7);
  EXPECT_EQ(o.screenshotFrame, 4);
  EXPECT_EQ(o.inputScript, "not-written-yet.txt");  // a missing file is the desktop layer's to report
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.noAudio);
  EXPECT_FALSE(o.headless);
  // Without --frames any screenshot frame may come.
  EXPECT_TRUE(ParseCommandLine({"--screenshot-frame", "100000"}).error.empty());
  EXPECT_TRUE(ParseCommandLine({"-h"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version", "--help"}).help);
}

// Every option --help lists has a row in the README's table of flags.
TEST(CommandLineTest, EveryOptionOfTheHelpIsInTheReadmesTable) {
  const auto readmePath = TestSupport::SourceRoot() / "README.md";
  std::ifstream file(readmePath);
  ASSERT_TRUE(file) << readmePath;
  // Only the first cell is kept, so an option merely mentioned in another row's description does
  // not count as listed.
  std::string table, line;
  // The first cell of every row of a table whose rows start with a flag in backticks.
  while (std::getline(file, line))
    if (line.rfind("| `", 0) == 0) table += line.substr(0, line.find('|', 1)) + "\n";
  ASSERT_FALSE(table.empty()) << "no table of flags in the README";
  const std::string help = Thrumbo::Usage();
  // Group 2 is the long option without the separator before it: "-h, --help" gives "--help", and
  // the short form is passed over.
  const std::regex option(R"((^|[ ,])(--[a-z][a-z-]*))");
  int listed = 0;
  std::istringstream lines(help);
  while (std::getline(lines, line)) {
    if (line.rfind("  -", 0) != 0) continue;  // option lines only
    // Cuts the description off at the first double space after the indent, so "  --frames N  text"
    // leaves "  --frames N". The search starts at 2 because the indent is itself a double space.
    std::string rest = line.substr(0, line.find("  ", 2) == std::string::npos ? line.size() : line.find("  ", 2));
    // The iterator refers to both rest and option without copying them, so they must be named
    // objects that outlive the loop.
    for (std::sregex_iterator it(rest.begin(), rest.end(), option), end; it != end; ++it) {
      const std::string name = (*it)[2];
      ++listed;
      // The classes on both sides demand a whole name: without them --screenshot would be found
      // inside --screenshot-frame and pass with no row of its own.
      EXPECT_TRUE(std::regex_search(table, std::regex("(^|[^a-z-])" + name + "([^a-z-]|$)")))
          << name << " is not in the README's table of flags";
    }
  }
  // Guards against an empty pass: if the layout of the help changed and no line matched, the loop
  // above would check nothing.
  EXPECT_GE(listed, 20);
}

}  // namespace
