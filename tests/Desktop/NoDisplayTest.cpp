// Without a display the window driver refuses at once, running no frame, instead of going on with a window
// nobody sees; a video driver named in SDL_VIDEODRIVER is still taken as asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "Platform/Desktop/Desktop.h"
#include "Platform/Engine/Runtime.h"

namespace {

// Sets or clears environment variables for one test and puts them back after.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(NoDisplayTest, TheWindowDriverRefusesAtOnceWithoutADisplay) {
  Engine::Runtime::ResetAll();
  Environment env;
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", "");
  env.Set("SDL_VIDEODRIVER", nullptr);
  int asked = 0;
  Engine::Desktop::DesktopOptions options;
  options.hidden = true;
  options.frames = 3;
  options.stopWhen = [&asked] {
    ++asked;
    return false;
  };
  EXPECT_FALSE(Engine::Desktop::RunWindowed(options));
  EXPECT_EQ(asked, 0);  // not one frame ran
}

}  // namespace
