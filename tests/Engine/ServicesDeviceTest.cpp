#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Engine/detail/Reachability.h"
#include "Support/TempDataDir.h"

namespace {

using namespace Engine;
namespace Storage = Engine::Storage;

// The form of a newly generated id: 32 lowercase hex digits. Ids found in an existing file need
// not look like this.
bool IsHexId(const std::string& id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// ---- device identifier ----

using ServicesDeviceIdTest = TestSupport::DataDirTest;

TEST_F(ServicesDeviceIdTest, WrittenOnceAndReadBackFromTheFile) {
  const std::string first = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(first)) << first;
  // The file ends with a newline that is not part of the id returned to callers.
  EXPECT_EQ(Storage::ReadAllText(SystemInfo::kDeviceIdFile), first + "\n");

  Storage::SetDataPath(dataDir.path());  // drops the cached id: the next call reads the file
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read. The blanks around it must be trimmed, and the id is accepted though it isn't hex.
  std::ofstream(dataDir.File(std::string(SystemInfo::kDeviceIdFile))) << "  copied-from-an-older-install \n";
  Storage::SetDataPath(dataDir.path());
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "copied-from-an-older-install") << "an existing id is kept";
}

TEST_F(ServicesDeviceIdTest, EachInstallationGetsItsOwnId) {
  const std::string here = SystemInfo::deviceUniqueIdentifier();
  // Creating this second folder is enough to move the data path; nothing else changes between the
  // two reads.
  TestSupport::TempDataDir other;
  const std::string there = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(there));
  EXPECT_NE(here, there);
}

TEST_F(ServicesDeviceIdTest, AnEmptyOrDamagedFileIsReplaced) {
  // Nothing at all, only blanks, a blank inside the text, and control characters. Each must give a
  // new id that is also written back over the bad content.
  for (const char* content : {"", "   \n", "has space inside", "\x01\x02"}) {
    std::ofstream(dataDir.File(std::string(SystemInfo::kDeviceIdFile)), std::ios::trunc) << content;
    Storage::SetDataPath(dataDir.path());
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << '"' << content << "\" gave " << id;
    EXPECT_EQ(Storage::ReadAllText(SystemInfo::kDeviceIdFile), id + "\n");
  }
}

TEST_F(ServicesDeviceIdTest, AnUnwritableFolderStillGivesAStableNonEmptyId) {
  std::ofstream(dataDir.File("plain-file")) << "x";
  const std::string unusable = dataDir.File("plain-file/data");  // a folder cannot be made under a file
  Storage::SetDataPath(unusable);

  // Starts before the first request so that it catches the message. Two requests follow before the
  // count, and the expected 1 shows that the second does not log again.
  LogCapture log;
  const std::string first = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(IsHexId(first)) << first;
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
  EXPECT_EQ(log.Count("Device: the device id cannot be stored in the data folder; using one derived from this machine"),
            1);

  // Setting the path drops the cached id, so equality here needs a derivation that gives the same
  // result each time, not a random one.
  Storage::SetDataPath(unusable);  // derived again from scratch: the same machine, the same id
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
  EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

// ---- platform and app facts ----

class ServicesApplicationTest : public ::testing::Test {
 protected:
  // The overrides are static and would carry over into later tests. nullopt or an empty function
  // brings back the real behaviour.
  void TearDown() override {
    Application::SetPlatformForTests(std::nullopt);
    Application::SetVersionForTests(std::nullopt);
    Application::SetReachabilityOverride(std::nullopt);
    Application::SetUrlOpenerForTests({});
  }
};

TEST_F(ServicesApplicationTest, PlatformFlags) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  struct Case {
    RuntimePlatform platform;
    // The number behind the enum value is pinned as well, so reordering or inserting enumerators
    // without explicit values would fail here.
    int code;
    bool editor, mobile;
  };
  const Case cases[] = {
      {RuntimePlatform::LinuxPlayer, 13, false, false}, {RuntimePlatform::Android, 11, false, true},
      {RuntimePlatform::IPhonePlayer, 8, false, true},  {RuntimePlatform::WindowsEditor, 7, true, false},
      {RuntimePlatform::OSXEditor, 0, true, false},     {RuntimePlatform::LinuxEditor, 16, true, false},
  };
  for (const Case& c : cases) {
    Application::SetPlatformForTests(c.platform);
    EXPECT_EQ(Application::platform(), c.platform);
    EXPECT_EQ(static_cast<int>(Application::platform()), c.code);
    EXPECT_EQ(Application::isEditor(), c.editor) << EnumName(c.platform);
    EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << EnumName(c.platform);
  }
  Application::SetPlatformForTests(std::nullopt);
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}

TEST_F(ServicesApplicationTest, VersionComesFromTheBuild) {
  // The macro is set by the build, so the expected value moves with it and needs no edit for a
  // release.
  EXPECT_EQ(Application::version(), THRUMBO_VERSION);
  Application::SetVersionForTests("1.2.3");
  EXPECT_EQ(Application::version(), "1.2.3");
  Application::SetVersionForTests(std::nullopt);
  EXPECT_EQ(Application::version(), THRUMBO_VERSION);
  EXPECT_FALSE(Application::identifier().empty());
}

TEST_F(ServicesApplicationTest, OpenUrlPassesOnlyWebAndStoreLinks) {
  std::vector<std::string> opened;
  Application::SetUrlOpenerForTests([&](const std::string& url) { opened.push_back(url); });
  struct Case {
    const char* url;
    bool allowed;
  };
  // Schemes match in any letter case. A blank or newline anywhere refuses the link, a web link
  // needs both slashes and a host, and text without a scheme is refused. "--help" matters because
  // an opener program could take it for an option.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.thrumbo.game", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/Path", true},
      {"market://details?id=com.thrumbo.game", true},
      {"itms-apps://apps.apple.com/app/id123", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"", false},
      {"https://example.org/a b", false},
      {" https://example.org", false},
      {"https://example.org\n", false},
      {"https:example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"ftp://example.org", false},
      {"mailto:someone@example.org", false},
      {"//example.org", false},
      {"example.org", false},
      {"intent://details#Intent;end", false},
      {"--help", false},
  };
  for (const Case& c : cases) {
    opened.clear();
    // Created anew for each case, so the counts below belong to one link: an accepted one logs
    // nothing, a refused one logs exactly one warning and never reaches the opener.
    LogCapture log;
    EXPECT_EQ(Application::OpenURL(c.url), c.allowed) << '"' << c.url << '"';
    EXPECT_EQ(Application::IsAllowedUrl(c.url), c.allowed) << '"' << c.url << '"';
    if (c.allowed) {
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
      EXPECT_TRUE(log.Lines().empty());
    } else {
      EXPECT_TRUE(opened.empty()) << '"' << c.url << '"';
      ASSERT_EQ(log.Lines().size(), 1u) << '"' << c.url << '"';
      EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    }
  }
}

// Children of this process that have ended but were never waited for.
int ZombieChildren() {
  int zombies = 0;
  // Entries that are not processes, or processes that end during the walk, have no readable stat
  // line and are skipped.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // The command name stands in parentheses and may itself hold blanks or ')', so the fields are
    // counted from the last one. In "42 (a) b) Z 7" the rest is " Z 7": state Z, parent 7.
    size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == getpid() && state == 'Z') {
      ++zombies;
    }
  }
  return zombies;
}

TEST_F(ServicesApplicationTest, TheSystemOpenerGetsTheLinkAsOneArgumentAndIsReaped) {
  TestSupport::TempDataDir bin;
  const std::string record = bin.File("opened.txt");
  const std::string script = bin.File("xdg-open");
  // The script records its argument count and first argument. It writes to a .part file and
  // renames it, so the polling loop below sees either no record or a complete one.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << record << ".part\" && mv \"" << record
                        << ".part\" \"" << record << "\"\n";
  // Without the execute bit, the PATH search could not start the script.
  chmod(script.c_str(), 0755);
  const char* savedPath = std::getenv("PATH");
  const std::string oldPath = savedPath ? savedPath : "";
  // The folder goes first so that the script wins over an installed xdg-open. The old entries stay
  // because the script needs mv.
  setenv("PATH", (bin.path() + ":" + oldPath).c_str(), 1);

  struct Case {
    const char* url;
    std::string received;
  };
  // The leading "1|" is the argument count. Store links arrive as their web addresses, since the
  // desktop opener is given an https link in place of the store scheme.
  const Case cases[] = {
      // A shell would have run the substitutions; the opener must see them as written.
      {"https://example.org/?q=$(id);echo&a=`id`", "1|https://example.org/?q=$(id);echo&a=`id`"},
      {"market://details?id=com.thrumbo.game", "1|https://play.google.com/store/apps/details?id=com.thrumbo.game"},
      {"itms-apps://apps.apple.com/app/id123", "1|https://apps.apple.com/app/id123"},
  };
  for (const Case& c : cases) {
    // Removes the record of the previous case; otherwise the loop would read that one at once.
    std::filesystem::remove(record);
    EXPECT_TRUE(Application::OpenURL(c.url)) << c.url;
    std::string received;
    // OpenURL returns without waiting for the script to finish, so the record is polled for up to
    // 200 × 10 ms, about 2 s. A file that is not there yet reads as empty.
    for (int i = 0; i < 200 && received.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      received = Storage::ReadAllText(record).value_or("");
    }
    EXPECT_EQ(received, c.received) << c.url;
  }
  int zombies = ZombieChildren();
  // A child may be collected a little after it ends, so zombies get the same 2 s to disappear.
  for (int i = 0; i < 200 && zombies > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    zombies = ZombieChildren();
  }
  EXPECT_EQ(zombies, 0);
  setenv("PATH", oldPath.c_str(), 1);
}

TEST_F(ServicesApplicationTest, AMissingSystemOpenerIsOneWarning) {
  const char* savedPath = std::getenv("PATH");
  const std::string oldPath = savedPath ? savedPath : "";
  TestSupport::TempDataDir empty;
  // The PATH holds just an empty folder, so no opener can be found. It is restored before the
  // checks.
  setenv("PATH", empty.path().c_str(), 1);
  LogCapture log;
  EXPECT_FALSE(Application::OpenURL("https://example.org"));
  setenv("PATH", oldPath.c_str(), 1);
  const auto lines = log.Lines();
  // Only warnings are counted, so lines of other levels don't matter.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.level == LogLevel::Warning; }),
            1);
}

// ---- network reachability ----

TEST_F(ServicesApplicationTest, ReachabilityOverrideWinsAndAutoGoesBackToTheRealCheck) {
  // Taken before any override as the value to return to; the comparison at the end assumes the
  // machine's network state stays the same meanwhile.
  const NetworkReachability real = Application::internetReachability();
  for (NetworkReachability value : EnumValues<NetworkReachability>()) {
    Application::SetReachabilityOverride(value);
    EXPECT_EQ(Application::internetReachability(), value);
    EXPECT_EQ(Application::reachabilityOverride(), value);
  }
  Application::SetReachabilityOverride(std::nullopt);
  EXPECT_FALSE(Application::reachabilityOverride().has_value());
  EXPECT_EQ(Application::internetReachability(), real);
}

// The column line that opens the kernel's IPv4 route table. Its fields must not be taken for a
// route.
constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(ServicesReachability, DefaultRoutesAreReadFromTheKernelTables) {
  struct Case {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    std::vector<std::string> expected;
  };
  const std::string v6Default =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     wlan0\n";
  // Also has an all-zero destination, but its flags lack the lowest bit, which marks a route as
  // up. It must not add lo to the result.
  const std::string v6Reject =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
  // A default route has destination and mask zero and counts when its up flag is set: flags 0003
  // pass, 0002 do not. An interface found in both tables is listed once, and malformed lines are
  // skipped without an error.
  const Case cases[] = {
      {"ipv4 default",
       std::string(kRouteHeader) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n" +
           "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       "",
       {"eth0"}},
      {"subnet route only",
       std::string(kRouteHeader) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       "",
       {}},
      {"default route down",
       std::string(kRouteHeader) + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
       "",
       {}},
      {"ipv6 only", std::string(kRouteHeader), v6Default + v6Reject, {"wlan0"}},
      {"both, no duplicates",
       std::string(kRouteHeader) + "wlan0\t00000000\t010200C0\t0003\t0\t600\t0\t00000000\t0\t0\t0\n",
       v6Default,
       {"wlan0"}},
      {"empty tables", "", "", {}},
      {"garbage", "nonsense\n\n\t\t\n", "short line\n", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::DefaultRouteInterfaces(c.ipv4, c.ipv6), c.expected) << c.name;
  }
}

TEST(ServicesReachability, TheRouteInterfaceMustBeUpAndRunning) {
  using detail::InterfaceState;
  struct Case {
    const char* name;
    std::vector<std::string> routes;
    // The three flags in each entry are up, running and loopback, as the rows show: an unplugged
    // cable is up but not running.
    std::vector<InterfaceState> interfaces;
    NetworkReachability expected;
  };
  const InterfaceState lo{"lo", true, true, true};
  // A route counts only if its interface is in the list, up and running; a dead first route must
  // not hide a working second one. wwan0 and eth0 have the same flags here, so the name alone
  // makes the difference between carrier and local network.
  const Case cases[] = {
      {"ethernet up", {"eth0"}, {lo, {"eth0", true, true, false}}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"no route", {}, {lo, {"eth0", true, true, false}}, NetworkReachability::NotReachable},
      {"cable out", {"eth0"}, {lo, {"eth0", true, false, false}}, NetworkReachability::NotReachable},
      {"interface down", {"eth0"}, {{"eth0", false, false, false}}, NetworkReachability::NotReachable},
      {"route to a vanished interface", {"eth1"}, {{"eth0", true, true, false}}, NetworkReachability::NotReachable},
      {"mobile broadband",
       {"wwan0"},
       {{"wwan0", true, true, false}},
       NetworkReachability::ReachableViaCarrierDataNetwork},
      {"second route works",
       {"eth0", "wlan0"},
       {{"eth0", true, false, false}, {"wlan0", true, true, false}},
       NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detail::ClassifyReachability(c.routes, c.interfaces), c.expected) << c.name;
  }
}

}  // namespace
