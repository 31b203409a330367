#pragma once
// CommandLine — the flags of the thrumbo executable, parsed into one record.
//   Parse(argc, argv)   answers the options, or an error text for a bad or unknown flag
//   Usage()             the --help text
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Thrumbo {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool deviceId = false;
  bool headless = false;
  int64_t frames = -1;
  double frameSeconds = 1.0 / 60.0;
  double frameJitter = 0.0;
  std::optional<uint32_t> seed;  // none: the game's random source is seeded by the system
  bool fixedStep = false;
  std::string dataDir;
  std::string resourcesDir;
  std::string now;
  std::string network = "auto";  // online | offline | auto
  std::string consent;  // ask | accept | decline | not-required | update-error | form-error | reset; "" default
  std::string scene = "SPL";
  std::string theme = "normal";  // normal | christmas | horror | christmas-horror
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string screenshot;
  int64_t screenshotFrame = -1;
  std::string inputScript;
  std::string audioOut;
  int recordBars = 0;     // --record-bars: 4, 8 or 16 (0: none)
  std::string recordOut;  // --record-out FILE.wav
  bool noAudio = false;
  std::string remoteConfig;
  std::string ads = "simulated";  // simulated | networks
  std::string adScript;
  bool printRemote = false;
  bool checkContent = false;

  std::string error;  // set when parsing failed
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace Thrumbo
