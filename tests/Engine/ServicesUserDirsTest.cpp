// The user's folders as the desktop's tool tells them, and the cases where it tells nothing usable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/UserDirs.h"
#include "Support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its scripts into its own data folder and points the engine at them.
class ServicesUserDirsTest : public TestSupport::DataDirTest {
 protected:
  // The program setting outlives the test body, so it is reset here; otherwise later code would
  // still point at a script in this test's folder.
  void TearDown() override { Engine::UserDirs::SetProgram(""); }
  // A stand-in for the tool: a shell script with this body, given the folder's name as $1.
  std::string Tool(const std::string& name, const std::string& body) {
    const std::string path = dataDir.File(name);
    // The temporary stream closes at the end of this statement, so the script is fully written,
    // and no longer open for writing, before anything runs it.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    // A file made by ofstream has no execute permission, and the script is started as a program.
    chmod(path.c_str(), 0755);
    return path;
  }
};

TEST_F(ServicesUserDirsTest, OnlyAnExistingFolderOtherThanHomeIsAnswered) {
  const fs::path music = fs::path(dataDir.path()) / "Music";
  fs::create_directory(music);
  // HOME may be unset, and building a string from null is undefined, so the "home" case then
  // prints "/" instead.
  const char* home = std::getenv("HOME");
  struct Case {
    const char* name;
    std::string body;
    bool answered;
  };
  // "folder" prints its path just when $1 is MUSIC, so it also proves the name is passed on.
  // "fails" and "flood" print that same good path, so they are refused for the exit status and for
  // the output itself.
  const Case cases[] = {
      {"folder", "[ \"$1\" = MUSIC ] && echo '" + music.string() + "'", true},
      {"missing", "echo '" + (music / "gone").string() + "'", false},
      {"relative", "echo Music", false},
      {"home", std::string("echo '") + (home ? home : "/") + "'", false},
      {"fails", "echo '" + music.string() + "'; exit 1", false},
      {"flood", "yes '" + music.string() + "' | head -c 100000", false},
  };
  for (const Case& c : cases) {
    Engine::UserDirs::SetProgram(Tool(c.name, c.body));
    const auto dir = Engine::UserDirs::UserDir("MUSIC");
    EXPECT_EQ(dir.has_value(), c.answered) << c.name;
    if (dir && c.answered) {
      EXPECT_EQ(*dir, music) << c.name;
    }
  }
  Engine::UserDirs::SetProgram(dataDir.File("no-such-tool"));
  EXPECT_FALSE(Engine::UserDirs::UserDir("MUSIC")) << "a tool that is not there";
}

}  // namespace
