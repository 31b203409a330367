/*
 * Checks file access below the data folder: path resolution, whole-file reads and writes, appends,
 * listing and deletion. Writes go through a temporary file that then takes the target's place, so
 * a failed or interrupted write keeps the old content. Failures are answered with false or an
 * empty optional plus a log line, which the tests count through LogCapture. Slurp and Plant reach
 * the disk without Storage, giving an independent view of it. The data folder and the interrupt
 * switch are shared settings that tests must put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogCapture;
namespace Storage = Engine::Storage;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Plant(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // content is on disk on return.
  std::ofstream(path, std::ios::binary) << content;
}

class ServicesStorageTest : public TestSupport::DataDirTest {
 protected:
  // Switched off here as well, so that a test which ends early cannot make the writes of later
  // tests fail.
  void TearDown() override { Storage::SetInterruptWritesForTests(false); }
};

TEST_F(ServicesStorageTest, TheDataFolderIsTheOverrideAndRelativePathsLiveInIt) {
  EXPECT_EQ(Storage::DataPath(), dataDir.path());
  EXPECT_EQ(Storage::Resolve("a/b.txt"), dataDir.File("a/b.txt"));
  // An absolute path is returned as given, not placed under the data folder.
  EXPECT_EQ(Storage::Resolve("/etc/hostname"), "/etc/hostname");

  const std::string nested = dataDir.File("not/yet/there");
  Storage::SetDataPath(nested);
  // Setting the path creates nothing; the DataPath call below does. The two checks must therefore
  // keep this order.
  EXPECT_FALSE(fs::exists(nested));
  EXPECT_EQ(Storage::DataPath(), nested);
  EXPECT_TRUE(fs::is_directory(nested)) << "created on first use";
}

TEST_F(ServicesStorageTest, DefaultFolderFollowsXdgDataHomeThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  const char* savedHome = std::getenv("HOME");
  // Copied into strings at once, because the pointers from getenv may become invalid when setenv
  // changes the variable.
  const std::optional<std::string> xdg = savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> home = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  Storage::SetDataPath("");

  setenv("XDG_DATA_HOME", dataDir.File("xdg").c_str(), 1);
  EXPECT_EQ(Storage::DataPath(), dataDir.File("xdg/thrumbo"));
  EXPECT_TRUE(fs::is_directory(dataDir.File("xdg/thrumbo")));

  // A relative XDG_DATA_HOME is passed over, and the folder under HOME is used as if the variable
  // were not set.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", dataDir.File("home").c_str(), 1);
  EXPECT_EQ(Storage::DataPath(), dataDir.File("home/.local/share/thrumbo"));

  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Storage::DataPath(), dataDir.File("home/.local/share/thrumbo"));

  // The variable is unset at this point, so it needs restoring only if it existed before.
  if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
  if (home) setenv("HOME", home->c_str(), 1);
  Storage::SetDataPath(dataDir.path());
}

TEST_F(ServicesStorageTest, FilesRoundTrip) {
  struct Case {
    const char* path;
    std::string content;
  };
  std::string big(200000, 'x');
  big += "tail";
  // The binary content is given with its length of 8, as it starts with a zero byte and a plain C
  // string would end there. The big case holds 200004 bytes, with a distinct tail that a cut-off
  // read or write would lose.
  const Case cases[] = {
      {"plain.txt", "hello"},
      {"empty.txt", ""},
      {"nested/deeper/file.json", "{\"a\":1}\n"},
      {"binary.dat", std::string("\0\x01\xff\x7f\0end", 8)},
      {"big.bin", big},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Storage::WriteAllText(c.path, c.content)) << c.path;
    EXPECT_TRUE(Storage::Exists(c.path)) << c.path;
    EXPECT_EQ(Storage::ReadAllText(c.path), c.content) << c.path;
    auto bytes = Storage::ReadAllBytes(c.path);
    ASSERT_TRUE(bytes.has_value()) << c.path;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.content) << c.path;
    EXPECT_EQ(Slurp(dataDir.File(c.path)), c.content) << "on disk as given: " << c.path;
  }

  const std::vector<uint8_t> raw{0, 1, 2, 250, 255};
  ASSERT_TRUE(Storage::WriteAllBytes("raw.dat", raw));
  EXPECT_EQ(Storage::ReadAllBytes("raw.dat"), raw);

  // Replaces the five bytes of "hello"; writing over them without truncating would leave "xello".
  ASSERT_TRUE(Storage::WriteAllText("plain.txt", "x"));
  EXPECT_EQ(Storage::ReadAllText("plain.txt"), "x") << "a shorter rewrite replaces the whole file";
}

TEST_F(ServicesStorageTest, AnInterruptedWriteLeavesTheOldContent) {
  ASSERT_TRUE(Storage::WriteAllText("profile.dat", "old content"));

  // Makes the write stop once the temporary file is complete but before it replaces profile.dat,
  // which is the state a crash at that moment would leave.
  Storage::SetInterruptWritesForTests(true);
  EXPECT_FALSE(Storage::WriteAllText("profile.dat", "new content that never lands"));
  Storage::SetInterruptWritesForTests(false);

  EXPECT_EQ(Storage::ReadAllText("profile.dat"), "old content");
  std::vector<std::string> leftovers;
  for (const auto& entry : fs::directory_iterator(dataDir.path())) {
    if (entry.path().filename() != "profile.dat") leftovers.push_back(entry.path().string());
  }
  ASSERT_EQ(leftovers.size(), 1u) << "the temporary file is what a crash leaves";
  EXPECT_EQ(Slurp(leftovers[0]), "new content that never lands");
  EXPECT_EQ(Storage::ListFiles("", ""), std::vector<std::string>{dataDir.File("profile.dat")})
      << "listings do not show temporary files";

  // A leftover temporary file must not block the next write to the same name.
  ASSERT_TRUE(Storage::WriteAllText("profile.dat", "next"));
  EXPECT_EQ(Storage::ReadAllText("profile.dat"), "next");
}

TEST_F(ServicesStorageTest, MissingFilesAreQuietAndUnreadableOnesWarnOnce) {
  LogCapture log;
  EXPECT_FALSE(Storage::ReadAllText("nothing.txt").has_value());
  EXPECT_FALSE(Storage::ReadAllBytes("no/such/folder.txt").has_value());
  EXPECT_FALSE(Storage::Exists("nothing.txt"));
  EXPECT_FALSE(Storage::Delete("nothing.txt"));
  EXPECT_TRUE(log.Lines().empty());

  // Reading a folder is the unreadable case: something is there, but it has no content to give.
  // Only that read warns; the Exists call adds no line, so the count stays at one.
  fs::create_directories(dataDir.File("folder"));
  EXPECT_FALSE(Storage::ReadAllText("folder").has_value());
  EXPECT_FALSE(Storage::Exists("folder")) << "a folder is not a file";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
}

TEST_F(ServicesStorageTest, AFailedWriteAnswersFalseWithOneErrorAndKeepsWhatWasThere) {
  // Two different obstacles: the folder "blocker" cannot be created because a file has that name,
  // and target.txt cannot be replaced because it is a folder.
  Plant(dataDir.File("blocker"), "a file where a folder should be");
  fs::create_directories(dataDir.File("target.txt"));  // a folder where the file should be
  LogCapture log;
  EXPECT_FALSE(Storage::WriteAllText("blocker/inside.txt", "x"));
  EXPECT_FALSE(Storage::WriteAllText("target.txt", "x"));
  EXPECT_FALSE(Storage::AppendText("blocker/log.jsonl", "x"));
  // Three lines, since the two writes fail in different folders and the append is counted apart
  // from the writes.
  ASSERT_EQ(log.Lines().size(), 3u);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, Engine::LogLevel::Error) << line.text;
  EXPECT_TRUE(log.ContainsSubstring(dataDir.File("blocker/inside.txt")));
  EXPECT_EQ(Slurp(dataDir.File("blocker")), "a file where a folder should be");
  EXPECT_TRUE(fs::is_directory(dataDir.File("target.txt")));
  EXPECT_EQ(Storage::ListFiles(), std::vector<std::string>{dataDir.File("blocker")}) << "no temporary file is left";
}

// A folder that cannot be written fails each file in it alike: told once, again after a write there worked.
TEST_F(ServicesStorageTest, AnUnwritableFolderIsReportedOnceUntilAWriteThereWorks) {
  Plant(dataDir.File("d"), "a file where the folder should be");
  LogCapture log;
  // Four failed writes in one folder, one name used twice, give a single line, which names the
  // first file, d/a.dat.
  for (const char* name : {"d/a.dat", "d/b.dat", "d/c.dat", "d/a.dat"}) EXPECT_FALSE(Storage::WriteAllText(name, "x"));
  EXPECT_FALSE(Storage::AppendText("d/log.jsonl", "x"));
  EXPECT_FALSE(Storage::AppendText("d/log.jsonl", "x"));
  ASSERT_EQ(log.Lines().size(), 2u) << "one line for the writes, one for the appends";
  EXPECT_TRUE(log.ContainsSubstring(dataDir.File("d/a.dat")));

  fs::remove(dataDir.File("d"));
  // The successful write is what makes the folder reportable again. Once it is blocked anew, the
  // next failure adds the third line.
  ASSERT_TRUE(Storage::WriteAllText("d/a.dat", "x"));
  fs::remove_all(dataDir.File("d"));
  Plant(dataDir.File("d"), "blocked again");
  EXPECT_FALSE(Storage::WriteAllText("d/b.dat", "x"));
  EXPECT_EQ(log.Lines().size(), 3u) << "a failure after a good write is told again";
}

TEST_F(ServicesStorageTest, AppendAddsToTheEnd) {
  // The first append creates both the folder and the file.
  ASSERT_TRUE(Storage::AppendText("events/log.jsonl", "{\"a\":1}\n"));
  ASSERT_TRUE(Storage::AppendText("events/log.jsonl", "{\"b\":2}\n"));
  EXPECT_EQ(Storage::ReadAllText("events/log.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
}

TEST_F(ServicesStorageTest, DeleteAndListFiles) {
  // Created out of order, since listings must come back sorted. "data" and "x.dat.bak" contain
  // "dat" without having it as their extension, so a plain text search would wrongly include them.
  for (const char* name : {"b.dat", "a.dat", "c.txt", "data", "x.dat.bak"})
    ASSERT_TRUE(Storage::WriteAllText(name, name));
  ASSERT_TRUE(Storage::WriteAllText("sub/d.dat", "d"));

  const std::vector<std::string> dat{dataDir.File("a.dat"), dataDir.File("b.dat")};
  EXPECT_EQ(Storage::ListFiles("", ".dat"), dat);
  EXPECT_EQ(Storage::ListFiles("", "dat"), dat) << "the dot is optional";
  EXPECT_EQ(Storage::ListFiles(dataDir.path(), ".dat"), dat) << "an absolute folder";
  // Counts the five names above; sub and the file in it are left out because a listing does not
  // descend.
  EXPECT_EQ(Storage::ListFiles("", "").size(), 5u) << "sub-folders are not files";
  EXPECT_EQ(Storage::ListFiles("sub", ".dat"), std::vector<std::string>{dataDir.File("sub/d.dat")});
  EXPECT_TRUE(Storage::ListFiles("missing", "").empty());

  EXPECT_TRUE(Storage::Delete("a.dat"));
  EXPECT_FALSE(Storage::Exists("a.dat"));
  EXPECT_FALSE(Storage::Delete("a.dat"));
  EXPECT_FALSE(Storage::Delete("sub")) << "folders are not deleted";
  EXPECT_TRUE(fs::is_directory(dataDir.File("sub")));
  EXPECT_EQ(Storage::ListFiles("", ".dat"), std::vector<std::string>{dataDir.File("b.dat")});
}

TEST_F(ServicesStorageTest, PathVersionMovesWithEverySetting) {
  const uint64_t before = Storage::PathVersion();
  // The same folder is set again and the version must still rise, so code that compares versions
  // sees each call and not just a changed path.
  Storage::SetDataPath(dataDir.path());
  EXPECT_GT(Storage::PathVersion(), before);
  EXPECT_EQ(Storage::DataPathOverride(), dataDir.path());
}

}  // namespace
