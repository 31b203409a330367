#include "App/GameApp.h"

#include <iostream>

#include "Ads/AdsServices.h"
#include "Beat/MixRecorder.h"
#include "DevChecks/CheckScenes.h"
#include "DevChecks/ContentCheck.h"
#include "FirebaseServices/PrintRemote.h"
#include "Flow/ModeSelect.h"
#include "Foundation/Random.h"
#include "Foundation/SaveData/SaveRecovery.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/InputScript.h"
#include "Platform/Desktop/SdlAudioDevice.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/FrameDriver.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/StopSignals.h"
#include "Platform/Engine/Storage.h"
#include "Platform/Tween/Manager.h"
#include "Platform/Vendors/AdSim/AdSim.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/Consent/Consent.h"
#include "Platform/Vendors/Firebase/App.h"
#include "Platform/Vendors/Firebase/RemoteConfig.h"
#include "Platform/Web/WebRequest.h"
#include "Scenes/SceneRegistry.h"

namespace Thrumbo {
namespace {

// A scene opened directly (--scene GamePlayBeat) finds the theme and mode the home screen would have set.
void ApplyTheme(const std::string& theme) {
  const bool horror = theme == "horror" || theme == "christmas-horror";
  GameData::stateSelect = theme == "christmas"          ? StateGame::Christmas
                          : theme == "horror"           ? StateGame::Horror
                          : theme == "christmas-horror" ? StateGame::ChristmasHorror
                                                        : StateGame::Nomal;
  Flow::SelectMode(horror ? AnalyticID::GameModeName::beat_horror : AnalyticID::GameModeName::beat_normal);
}

// How the consent stand-in answers. Unattended runs never wait on a form nobody can answer.
void ApplyConsent(const CommandLine& o) {
  using Vendors::Consent::DesktopMode;
  namespace Consent = Vendors::Consent;
  // Headless, scripted or frame-counted runs have nobody to answer a form.
  const bool unattended = o.headless || !o.inputScript.empty() || o.frames >= 0;
  DesktopMode mode = unattended ? DesktopMode::NotRequired : DesktopMode::Ask;
  if (o.consent.empty() && unattended)
    Engine::Log::Info("Consent: unattended run without --consent; the consent platform answers not-required");
  if (o.consent == "ask" || o.consent == "reset") mode = DesktopMode::Ask;
  if (o.consent == "accept") mode = DesktopMode::Accept;
  if (o.consent == "decline") mode = DesktopMode::Decline;
  if (o.consent == "not-required") mode = DesktopMode::NotRequired;
  if (o.consent == "update-error") mode = DesktopMode::UpdateError;
  if (o.consent == "form-error") mode = DesktopMode::FormError;
  // An answer given on the command line is asked for again, so it is the one recorded.
  if (o.consent == "reset" || o.consent == "accept" || o.consent == "decline") Consent::ConsentInformation::Reset();
  Consent::Desktop::SetMode(mode);
}

// --ads networks: the platform answers as a phone, so the ad facade drives the network managers and their
// stand-ins draw their own ads.
bool ApplyAds(const CommandLine& o) {
  Vendors::AdSim::SetHeadless(o.headless);
  if (o.ads == "networks") {
    Engine::Application::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Korvel::Ads::UseAdNetworks(true);
  }
  std::string error;
  if (!o.adScript.empty() && !Vendors::AdSim::LoadScriptFile(o.adScript, &error)) {
    std::cerr << "thrumbo: bad value '" << o.adScript << "' for option '--ad-script' (" << error << ")\n";
    return false;
  }
  return true;
}

bool ApplyServices(const CommandLine& o) {
  if (!o.dataDir.empty()) Engine::Storage::SetDataPath(o.dataDir);
  if (!o.resourcesDir.empty()) Engine::Resources::SetRoot(o.resourcesDir);
  if (o.network == "online") {
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  } else if (o.network == "offline") {
    Engine::Application::SetReachabilityOverride(Engine::NetworkReachability::NotReachable);
  }
  ApplyConsent(o);
  if (!o.remoteConfig.empty()) Vendors::Firebase::SetRemoteConfigUrl(o.remoteConfig);
  if (!ApplyAds(o)) return false;
  // Stepped frames outrun the completion thread and the web workers; waiting for them each frame keeps
  // headless runs repeatable.
  if (o.headless) Vendors::Firebase::SetLockstepCompletions(true);
  if (o.headless) Engine::Web::SetLockstep(true);
  if (!o.now.empty() && !Engine::Calendar::FixStartInstant(o.now)) {
    std::cerr << "thrumbo: bad value '" << o.now << "' for option '--now' (expected ISO-8601)\n";
    return false;
  }
  return true;
}

// A script that cannot be read, or has a bad line, would replay nothing while the run looks like it went well.
bool CheckInputScript(const CommandLine& o) {
  if (o.inputScript.empty()) return true;
  std::string why;
  auto text = Engine::Files::ReadRegular(o.inputScript, Engine::Files::kInputScriptCap, &why);
  if (text && Engine::Desktop::InputScript::Parse(*text, &why)) return true;
  std::cerr << "thrumbo: bad value '" << o.inputScript << "' for option '--input-script' (" << why << ")\n";
  return false;
}

// Headless runs and --no-audio mix on the null device, paced by the frames; the window plays on the sound card.
bool OpenAudio(const CommandLine& o) {
  if (o.headless || o.noAudio) {
    Engine::AudioOutput::Open();
  } else {
    Engine::AudioOutput::Open(std::make_unique<Engine::Desktop::SdlAudioDevice>());
  }
  return o.audioOut.empty() || Engine::AudioOutput::RenderTo(o.audioOut);
}

// Worker threads stop first, while everything their jobs use is still there.
void Shutdown() {
  Engine::Runtime::Quit();
  Engine::Web::Shutdown();
  Vendors::Firebase::Shutdown();
  Engine::PlayerPrefs::Save();
  Engine::Runtime::Reset();
  Engine::AudioOutput::Close();
  // Last: the objects torn down above may still report; the writer then puts it all on disk and ends.
  Vendors::AnalyticsLog::Shutdown();
}

}  // namespace

int RunGame(const CommandLine& o) {
  // First of all, so a signal at any moment of the run ends it soon (cleanly where a frame loop runs).
  Engine::StopSignals::Install();
  if (o.version) {
    std::cout << Engine::Application::version() << "\n";
    return 0;
  }
  if (!ApplyServices(o)) return 2;
  // Before anything reads the device id: which of its two copies opens the profile decides.
  Korvel::SaveData::SaveRecovery::InstallDeviceIdCheck();
  if (o.deviceId) {
    std::cout << Engine::SystemInfo::deviceUniqueIdentifier() << "\n";
    return 0;
  }

  if (o.checkContent) {
    bool complete = CheckContentAndLog(Engine::Resources::Root());
    std::cout << (complete ? "Content is complete: " : "Content is incomplete: ") << Engine::Resources::Root().string()
              << "\n";
    return complete ? 0 : 1;
  }

  RegisterAllScenes();
  DevChecks::RegisterCheckScenes();
  if (o.printRemote) {
    Engine::AudioOutput::Open();
    int code = PrintRemoteConfig();
    Shutdown();
    return code;
  }
  if (!Engine::SceneManager::IsRegistered(o.scene)) {
    std::cerr << "thrumbo: no scene named '" << o.scene << "'\n";
    return 2;
  }

  if (!CheckInputScript(o)) return 2;

  if (!OpenAudio(o)) {
    Engine::AudioOutput::Close();
    return 1;
  }

  Engine::Desktop::DesktopOptions desktop;
  desktop.width = o.windowWidth;
  desktop.height = o.windowHeight;
  desktop.fullscreen = o.fullscreen;
  desktop.title = Engine::Application::productName();
  desktop.icon = (Engine::Resources::Root() / "Images/App/Icon.png").string();
  desktop.minWidth = 800;  // the landscape screens stay readable down to this
  desktop.minHeight = 450;
  desktop.screenshot = o.screenshot;
  desktop.screenshotFrame = o.screenshotFrame;
  desktop.inputScript = o.inputScript;
  desktop.frames = o.frames;
  if (o.fixedStep) desktop.fixedStep = o.frameSeconds;
  desktop.stopWhen = [] { return Engine::StopSignals::StopRequested(); };

  // One seed makes a scripted run repeat: the quiz draws, shuffles and shakes all come from it.
  if (o.seed) {
    Korvel::Random::InitState(*o.seed);
    Tween::Manager::SetRandomSeed(*o.seed);
  }
  ApplyTheme(o.theme);
  if (o.recordBars > 0) {
    // From the first frame after the script's last line (placing the characters) on.
    int64_t after = -1;
    if (!o.inputScript.empty())
      if (auto script = Engine::Desktop::InputScript::Load(o.inputScript)) after = script->lastFrame();
    MixRecorder::SetCommandLine(o.recordBars, o.recordOut, after);
  }
  Engine::Log::Info(Engine::Log::Format("Thrumbo {0} starting in scene {1}", Engine::Application::version(), o.scene));
  Engine::SceneManager::LoadScene(o.scene);
  int code = 0;
  if (o.headless) {
    Engine::FrameDriverOptions driver;
    driver.frames = o.frames;
    driver.frameSeconds = o.frameSeconds;
    driver.jitter = o.frameJitter;
    driver.seed = o.seed.value_or(1);
    driver.stopWhen = desktop.stopWhen;
    Engine::Desktop::RunHeadless(desktop, driver);
  } else if (!Engine::Desktop::RunWindowed(desktop)) {
    std::cerr << "thrumbo: no window could be opened (is a display available?); use --headless to run without one\n";
    code = 1;
  }
  if (Engine::StopSignals::StopRequested()) {
    Engine::Log::Info(
        Engine::Log::Format("Stopping on signal {0}: saving and closing", Engine::StopSignals::StopSignal()));
    // Before the workers are joined (a web request may take a moment to give up): the stop's grace may
    // run out while they are, and what the player did is on disk by then.
    Engine::Runtime::Quit();
    Engine::PlayerPrefs::Save();
    Vendors::AnalyticsLog::Flush();
  }
  if (const int failed = Engine::Desktop::FailedScreenshots(); failed > 0 && code == 0) {
    std::cerr << "thrumbo: " << failed << (failed == 1 ? " screenshot" : " screenshots") << " could not be written\n";
    code = 1;
  }
  Shutdown();  // a recording still being written is finished with the stage
  const auto recorded = MixRecorder::CommandLineOutcome();
  if (o.recordBars > 0 && recorded != MixRecorder::Outcome::Written && code == 0) {
    std::cerr << "thrumbo: no recording was written to " << o.recordOut
              << (recorded == MixRecorder::Outcome::Failed ? " (see the log)\n"
                                                           : " (no bar began with characters on stage)\n");
    code = 1;
  }
  return code;
}

}  // namespace Thrumbo
