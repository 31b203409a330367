#include <gtest/gtest.h>

#include "App/CommandLine.h"

using Thrumbo::ParseCommandLine;

namespace {

TEST(CommandLineTest, ReadsEveryKindOfValue) {
  auto o = ParseCommandLine({"--headless", "--frames", "1300", "--dt=0.02", "--frame-jitter", "0.3", "--seed", "9",
                             "--scene", "AudioCheck", "--window", "800x600", "--network", "offline", "--data-dir",
                             "d", "--audio-out", "mix.wav"});
  ASSERT_TRUE(o.error.empty()) << o.error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 1300);
  EXPECT_DOUBLE_EQ(o.frameSeconds, 0.02);
  EXPECT_DOUBLE_EQ(o.frameJitter, 0.3);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.scene, "AudioCheck");
  EXPECT_EQ(o.windowWidth, 800);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_EQ(o.network, "offline");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.audioOut, "mix.wav");
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "option '--frames' needs a value"},
      {{"--frames", "-3"}, "bad value '-3' for option '--frames'"},
      {{"--frames", "12x"}, "bad value '12x' for option '--frames'"},
      {{"--dt", "0"}, "bad value '0' for option '--dt'"},
      {{"--frame-jitter", "1.5"}, "bad value '1.5' for option '--frame-jitter'"},
      {{"--window", "800"}, "bad value '800' for option '--window'"},
      {{"--network", "maybe"}, "bad value 'maybe' for option '--network'"},
      {{"--headless=yes"}, "unknown option '--headless=yes'"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
