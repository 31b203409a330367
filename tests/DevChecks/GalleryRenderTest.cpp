// The gallery drawn to a PNG: offscreen with the software renderer, and in a real window under a
// virtual X display (skipped when Xvfb cannot be started). Each picture must not be blank and must show
// the gallery's button where its layout puts it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "DevChecks/UIGallery.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/UI.h"

// POSIX leaves it to the program to declare this. It is passed to the spawn below so that Xvfb
// gets this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Thrumbo::DevChecks::GalleryLayout;

// A decoded picture: four bytes per pixel, rows from the top down with no padding between them.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Does no range check, so callers keep x and y inside the picture. In a picture 1280 wide, pixel
  // (2, 1) starts at byte (1280 + 2) * 4 = 5128. The cast comes first so that the product is
  // worked out in size_t and not in int.
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }
};

class GalleryRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::ResetAll();
    Engine::UI::Install();
    // Tests of this class can share one process, so the scene is registered just the first time.
    if (!Engine::SceneManager::IsRegistered("GalleryUnderTest"))
      Engine::SceneManager::Register("GalleryUnderTest", [](Engine::Scene&) { Thrumbo::DevChecks::BuildGallery(); });
    // The process id keeps test processes running side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("thrumbo-gallery-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    Engine::Runtime::ResetAll();
    // With an error code given, a failed removal is ignored instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The button's centre and a point just left of it, in picture pixels (y down).
  static std::pair<std::pair<int, int>, std::pair<int, int>> ButtonProbe(const Picture& p) {
    Engine::GameObject* button = nullptr;
    for (auto* rt : Engine::FindObjectsOfType<Engine::UI::RectTransform>())
      if (rt->gameObject()->name() == "Button") button = rt->gameObject();
    EXPECT_NE(button, nullptr);
    Engine::Vec2 c[4];
    button->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    // Corners are in screen pixels, so they are scaled in case the picture has another size.
    // Corners 0 and 2 are opposite, which makes their average the centre. Screen y runs up and
    // rows run down: at 720 high, a centre at y 355 lies on row 365.
    float sx = float(p.width) / Engine::Screen::width(), sy = float(p.height) / Engine::Screen::height();
    int cx = int((c[0].x + c[2].x) * 0.5f * sx), cy = int(p.height - (c[0].y + c[2].y) * 0.5f * sy);
    int ox = int((c[0].x - 12) * sx);
    return {{cx, cy}, {ox, cy}};
  }

  // A failed ASSERT in here leaves this helper alone; the test that called it carries on.
  static void ExpectGallery(const Picture& p) {
    ASSERT_GT(p.width, 0);
    std::set<uint32_t> colours;
    size_t notBackground = 0;
    // The bottom left pixel serves as the sample of the background colour.
    const uint8_t* corner = p.At(0, p.height - 1);
    // Looking at every third pixel both ways keeps this quick: 427 * 240 = 102480 samples for 1280
    // x 720. At least a fifth, about 20448, must differ from the background.
    for (int y = 0; y < p.height; y += 3)
      for (int x = 0; x < p.width; x += 3) {
        const uint8_t* px = p.At(x, y);
        colours.insert(uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2]);
        if (std::abs(px[0] - corner[0]) + std::abs(px[1] - corner[1]) + std::abs(px[2] - corner[2]) > 24)
          ++notBackground;
      }
    EXPECT_GT(colours.size(), 50u) << "the picture is nearly uniform";
    EXPECT_GT(notBackground, size_t(p.width / 3) * size_t(p.height / 3) / 5) << "most of the picture is background";

    auto [centre, outside] = ButtonProbe(p);
    Engine::Color want = GalleryLayout::kButtonColor;
    // The label sits in the middle of the button: probe its face a little above the label.
    const uint8_t* face = p.At(centre.first, std::max(0, centre.second - int(GalleryLayout::kButton.height * 0.35f)));
    EXPECT_NEAR(face[0], want.r * 255, 12) << "button red";
    EXPECT_NEAR(face[1], want.g * 255, 12) << "button green";
    EXPECT_NEAR(face[2], want.b * 255, 12) << "button blue";
    // The face checks allow a difference of 12 per channel, 36 in all, so a pixel more than 60
    // away cannot count as button-coloured.
    const uint8_t* o = p.At(outside.first, outside.second);
    EXPECT_GT(
        std::abs(o[0] - int(want.r * 255)) + std::abs(o[1] - int(want.g * 255)) + std::abs(o[2] - int(want.b * 255)),
        60)
        << "left of the button is not button-coloured";
  }

  // THRUMBO_KEEP_PICTURES=DIR keeps the pictures for a person to look at.
  static Picture Load(const fs::path& file) {
    // The copy is made before decoding, so a picture that cannot be read is kept as well. An empty
    // variable counts as unset, and a copy that fails, for instance because the folder does not
    // exist, does not fail the test.
    if (const char* keep = std::getenv("THRUMBO_KEEP_PICTURES"); keep && *keep) {
      std::error_code ec;
      fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing, ec);
    }
    Picture p;
    EXPECT_TRUE(Engine::Desktop::ReadPng(file.string(), p.width, p.height, p.rgba)) << file;
    return p;
  }

  fs::path dir;
};

TEST_F(GalleryRenderTest, OffscreenPictureShowsTheWidgetsWhereTheLayoutPutsThem) {
  fs::path shot = dir / "offscreen.png";
  // The temporary stream closes at the end of the statement, so the script is complete before
  // RunHeadless opens it. The tap comes 15 frames ahead of the picture, and the 21 frames asked
  // for below reach the screenshot line.
  std::ofstream(dir / "script.txt") << "# one click on the button, then a picture\n"
                                    << "5 tap 180 365\n"
                                    << "20 screenshot " << shot.string() << "\n";
  Engine::SceneManager::LoadScene("GalleryUnderTest");
  Engine::Desktop::DesktopOptions o;
  o.inputScript = (dir / "script.txt").string();
  o.frames = 21;
  EXPECT_EQ(Engine::Desktop::RunHeadless(o), 21);
  ASSERT_TRUE(fs::exists(shot));
  Picture p = Load(shot);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
  ExpectGallery(p);
  // The scripted tap reached the button through the pointer path.
  bool clicked = false;
  // The exact text matters: a tap delivered twice would read "Clicks: 2" and fail.
  for (auto* t : Engine::FindObjectsOfType<Engine::UI::Text>())
    if (t->gameObject()->name() == "ClickCount") clicked = t->text == "Clicks: 1";
  EXPECT_TRUE(clicked);
}

// Starts Xvfb, which picks a free display itself and tells its number on a pipe once it is ready;
// stops it (by its own pid) when done.
class VirtualDisplay {
 public:
  // Returns true only once the server has reported its display number. With no pipe, no Xvfb, an
  // early exit or ten seconds of silence it returns false and leaves no child behind.
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Xvfb is told the descriptor by number. This works because a descriptor from pipe() stays
    // open, under the same number, in the spawned program.
    std::string writeEnd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",      "-displayfd", writeEnd.c_str(), "-screen", "0", "1280x720x24",
                          "-nolisten", "tcp",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own copy of the write end: otherwise, if Xvfb died, read would
    // never see the end of the pipe and the loop would wait out its deadline.
    close(fds[1]);
    if (rc != 0) {
      // After a failed spawn the pid has no defined value; zero keeps Stop from signalling some
      // other process.
      pid_ = 0;
      close(fds[0]);
      return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A read may bring only part of the number, so the loop collects until the newline. The 100 ms
    // poll lets it look at the deadline while nothing arrives.
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[32];
      ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, size_t(n));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
      Stop();
      return false;
    }
    // "99" and a newline become ":99", the form DISPLAY takes.
    display_ = ":" + number.substr(0, number.find('\n'));
    return true;
  }
  void Stop() {
    // The test for a positive pid matters, as kill with 0 would signal this process's own group.
    // Waiting afterwards reaps the child, and clearing the pid makes a second Stop, such as the
    // destructor's, do nothing.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    pid_ = 0;
  }
  ~VirtualDisplay() { Stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

TEST_F(GalleryRenderTest, WindowUnderVirtualDisplayShowsTheGallery) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no virtual X display could be started";
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  std::string oldDisplay = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  setenv("DISPLAY", x.display().c_str(), 1);
  // These are set before RunWindowed because SDL reads them when it starts up and creates its
  // renderer.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // No GL driver to load (and leak when it is unloaded) on a virtual display: draw in software.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  fs::path shot = dir / "window.png";
  Engine::SceneManager::LoadScene("GalleryUnderTest");
  Engine::Desktop::DesktopOptions o;
  o.frames = 30;
  o.screenshot = shot.string();
  o.screenshotFrame = 25;
  bool ran = Engine::Desktop::RunWindowed(o);
  // The variables are put back ahead of the assertions, since a failing ASSERT returns at once and
  // would leave them set for later tests.
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  if (oldDisplay.empty())
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", oldDisplay.c_str(), 1);
  ASSERT_TRUE(ran);
  ASSERT_TRUE(fs::exists(shot));
  Picture p = Load(shot);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
  ExpectGallery(p);
}

// A scene that turns the screen to portrait once it runs, as the home scene does.
class TurnsPortrait : public Engine::Component {
 public:
  void Start() override { Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait); }
};

// Checks only the shape of the picture, not its widgets: the scene is the gallery plus one object
// that turns the screen.
TEST_F(GalleryRenderTest, WindowTurnsWhenTheGameTurnsTheScreen) {
  VirtualDisplay x;
  if (!x.Start()) GTEST_SKIP() << "no virtual X display could be started";
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  if (!Engine::SceneManager::IsRegistered("PortraitUnderTest"))
    Engine::SceneManager::Register("PortraitUnderTest", [](Engine::Scene&) {
      Thrumbo::DevChecks::BuildGallery();
      Engine::GameObject::Create("Turner")->AddComponent<TurnsPortrait>();
    });
  Engine::SceneManager::LoadScene("PortraitUnderTest");
  fs::path shot = dir / "portrait.png";
  Engine::Desktop::DesktopOptions o;
  o.frames = 12;
  o.screenshot = shot.string();
  bool ran = Engine::Desktop::RunWindowed(o);
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_RENDER_DRIVER");
  unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
  ASSERT_TRUE(ran);
  Picture p = Load(shot);
  EXPECT_GT(p.height, p.width) << "the window stayed landscape";
  // The game's idea of the screen must match the pixels really drawn, which shows that the window
  // and Screen turned together.
  EXPECT_EQ(Engine::Screen::width(), p.width);
  EXPECT_EQ(Engine::Screen::height(), p.height);
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
}

}  // namespace
