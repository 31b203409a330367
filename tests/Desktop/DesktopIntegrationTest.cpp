// The launcher entry and the AppStream metainfo pass the desktop's own validators, name this version in
// their release notes, and `cmake --install` puts them, the icon and the content where an installed game
// finds them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Platform/Engine/Application.h"
#include "Support/SourceTree.h"
#include "Support/TempDataDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDesktop = TestSupport::SourceRoot() / "desktop";
const std::string kAppId = "com.thrumbo.game";

// Runs a command; answers its exit status and everything it printed.
int RunCommand(const std::string& command, std::string* output) {
  std::string text;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
  int status = pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Have(const std::string& tool) { return RunCommand("command -v " + tool, nullptr) == 0; }

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopIntegrationTest, TheValidatorsAcceptTheLauncherEntryAndTheMetainfo) {
  struct Case {
    const char* tool;
    std::string command;
  };
  const Case cases[] = {
      {"desktop-file-validate", "desktop-file-validate " + (kDesktop / (kAppId + ".desktop")).string()},
      {"appstreamcli", "appstreamcli validate --no-net --pedantic " + (kDesktop / (kAppId + ".metainfo.xml")).string()},
  };
  for (const Case& c : cases) {
    if (!Have(c.tool)) {
      ADD_FAILURE() << c.tool << " is missing: run scripts/install-deps.sh";
      continue;
    }
    std::string output;
    EXPECT_EQ(RunCommand(c.command, &output), 0) << output;
  }
}

TEST(DesktopIntegrationTest, TheMetainfoDescribesThisVersionWithAScreenshot) {
  std::string xml = Read(kDesktop / (kAppId + ".metainfo.xml"));
  EXPECT_NE(xml.find("<release version=\"" + Engine::Application::version() + "\""), std::string::npos)
      << "add release notes for " << Engine::Application::version();
  EXPECT_NE(xml.find("<screenshot type=\"default\">"), std::string::npos);
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
  std::string entry = Read(kDesktop / (kAppId + ".desktop"));
  EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos);
  EXPECT_NE(entry.find("\nExec=thrumbo\n"), std::string::npos);
}

TEST(DesktopIntegrationTest, InstallPutsEverythingWhereTheDesktopAndTheGameLook) {
  // Tests run in the build folder; installing it needs the game built, as a full build does.
  if (!fs::exists("thrumbo") || !fs::exists("cmake_install.cmake")) GTEST_SKIP() << "the game is not built here";
  TestSupport::TempDataDir prefix;
  std::string output;
  ASSERT_EQ(RunCommand("cmake --install . --prefix " + prefix.path(), &output), 0) << output;
  const fs::path root = prefix.path();
  for (const fs::path& file : {fs::path("bin/thrumbo"), fs::path("share/applications") / (kAppId + ".desktop"),
                               fs::path("share/metainfo") / (kAppId + ".metainfo.xml"),
                               fs::path("share/icons/hicolor/scalable/apps") / (kAppId + ".svg"),
                               fs::path("share/icons/hicolor/256x256/apps") / (kAppId + ".png"),
                               fs::path("share/thrumbo/Resources/AudioTable.json")})
    EXPECT_TRUE(fs::exists(root / file)) << file;
  // The installed game finds its content beside its bin folder, with no variable pointing at it.
  ASSERT_EQ(RunCommand("env -u THRUMBO_RESOURCES " + (root / "bin/thrumbo").string() + " --check-content", &output), 0)
      << output;
  EXPECT_NE(output.find((root / "share/thrumbo/Resources").string()), std::string::npos) << output;
}

}  // namespace
