/*
 * Takes one recording at a time through three stages, each marked by a member: armed_ above zero,
 * snapshot_ set, rendering_ valid. Record or a pending command-line request arms it, the bar hook
 * lets Take ask the mixer for a snapshot on that bar, and Update polls the snapshot and later the
 * worker's future once a frame. Finish reports the result and makes the recorder free again for a
 * command-line or a player's request. The command-line request is kept outside the component, so
 * it can be set before a recorder exists and its outcome read after one is gone.
 */
#include "Beat/MixRecorder.h"

#include "Audio/AudioObjectController.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/MixRender.h"
#include "Beat/StageMix.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UserDirs.h"

namespace Thrumbo {
namespace {

// `started` tells a request still waiting for characters from one already armed: both are Pending,
// and without it Update would arm the same request again.
struct CommandLine {
  int bars = 0;
  std::filesystem::path file;
  int64_t afterFrame = -1;
  bool started = false;
  MixRecorder::Outcome outcome = MixRecorder::Outcome::NotAsked;
};

// A function-local static is built on first use, so the request is ready whatever order the
// program's static objects are set up in.
CommandLine& Asked() {
  static CommandLine asked;
  return asked;
}

// The constant is there for its initialiser, which registers the hook at program start. A reset
// puts the defaults back, so the outcome reads NotAsked again.
const int kReset =
    Engine::Runtime::AddResetHook("MixRecorder", Engine::Runtime::kResetServices, [] { Asked() = CommandLine{}; });

// Asks the desktop's tool (a process): on the worker, never in a frame.
std::filesystem::path MusicFolder(const std::filesystem::path& dataFolder) {
  if (auto music = Engine::UserDirs::UserDir("MUSIC")) return *music;
  return dataFolder;
}

}  // namespace

void MixRecorder::SetCommandLine(int bars, std::filesystem::path file, int64_t afterFrame) {
  Asked() = CommandLine{bars, std::move(file), afterFrame, false, MixRecorder::Outcome::Pending};
}

MixRecorder::Outcome MixRecorder::CommandLineOutcome() { return Asked().outcome; }

void MixRecorder::Toast(const std::string& text) {
  Korvel::EventDispatcher::PostEvent(Korvel::EventID::ShowToast, nullptr, {text});
}

void MixRecorder::Record(int bars) {
  if (busy()) {
    Toast("A recording is on its way");
    return;
  }
  GameBeatMenu* menu = GameBeatMenu::Instance();
  if (!menu || Capture(*menu).Empty()) {
    Toast("Put a character on the stage first");
    return;
  }
  // Arming stores just the count. The stage was captured above as a test; what gets recorded is
  // what stands there when the bar begins, captured anew in Take.
  armed_ = bars;
  Toast(Engine::Log::Format("Recording {0} bars from the next bar", bars));
}

void MixRecorder::OnBar(int64_t sample) {
  if (auto* recorder = Engine::FindObjectOfType<MixRecorder>(); recorder && recorder->armed_ > 0)
    recorder->Take(sample);
}

// Gathers on the bar all that the later stages need from the scene, because the worker must not
// touch scene objects. Without a menu it returns still armed, and Update then calls the recording
// off.
void MixRecorder::Take(int64_t sample) {
  GameBeatMenu* menu = GameBeatMenu::Instance();
  if (!menu) return;
  const StageMix mix = Capture(*menu);
  voices_.clear();
  for (int i = 0; i < kMixSlots; ++i) {
    Engine::Ref<CharacterBeatUIController> slot;
    if (!menu->listCharacterBeatUIControl.TryGetValue(i, slot) || !slot || !slot->HaveBeat()) continue;
    if (!slot->audioObjectController) continue;
    if (Engine::AudioSource* source = slot->audioObjectController->AudioSource()) voices_.push_back(source->voice());
  }
  // bars_ keeps the count so that Update can arm again after a late snapshot; armed_ goes to zero
  // so the next bar does not ask for a second one.
  bars_ = armed_;
  armed_ = 0;
  barFrames_ = Engine::BarGrid::BarFrames();
  // An empty target tells the worker to choose a free name in the music folder from stem_.
  target_ = forCommandLine_ ? Asked().file : std::filesystem::path{};
  stem_ = MixRender::FileStem(Engine::Calendar::Now(), Names(*menu, mix));
  dataFolder_ = Engine::Application::persistentDataPath();
  asked_ = sample;
  snapshot_ = Engine::AudioOutput::Mixer().TakeSnapshot(sample);
  Engine::Log::Info(Engine::Log::Format("Record: {0} bars from sample {1}", bars_, sample));
}

void MixRecorder::Update() {
  CommandLine& asked = Asked();
  // The comparison is strict: with afterFrame 120 the first frame that can arm is 121, and with
  // the default of -1 frame 0 already can. While the stage is empty the request stays pending and
  // is tried again next frame.
  if (asked.outcome == Outcome::Pending && !asked.started && !busy() &&
      static_cast<int64_t>(Engine::Time::frameCount()) > asked.afterFrame) {
    GameBeatMenu* menu = GameBeatMenu::Instance();
    if (menu && !Capture(*menu).Empty()) {
      asked.started = true;
      forCommandLine_ = true;
      armed_ = asked.bars;
    }
  }

  // The bar clock stops with the last character: nothing would ever be recorded.
  if (armed_ > 0) {
    GameBeatMenu* menu = GameBeatMenu::Instance();
    if (!menu || Capture(*menu).Empty()) {
      armed_ = 0;
      Toast("Recording called off: the stage is empty");
      if (forCommandLine_) Asked().outcome = Outcome::Failed;
      forCommandLine_ = false;
    }
  }

  if (snapshot_ && Engine::Audio::Mixer::SnapshotTaken(*snapshot_)) {
    // The snapshot leaves the member before anything else, so this block runs once per snapshot,
    // also when the late branch arms again.
    auto snapshot = std::move(snapshot_);
    snapshot_.reset();
    const int64_t start = Engine::Audio::Mixer::SnapshotSample(*snapshot);
    std::vector<Engine::Audio::ResumedVoice> mains;
    std::unique_ptr<Engine::Audio::Mixer> offline = Engine::AudioOutput::Mixer().Resume(*snapshot, voices_, &mains);
    if (start != asked_ || !offline) {
      // Taken late (the bar's sample had passed): the next bar instead, so the file starts on a bar.
      armed_ = bars_;
    } else {
      lastStart_ = start;
      const int bars = bars_;
      const int64_t barFrames = barFrames_;
      // The worker gets copies or moved values and reads no member, so the component may change
      // meanwhile. The future has to be kept: one from std::async waits in its destructor, and a
      // dropped one would stall this frame for the whole render.
      rendering_ =
          std::async(std::launch::async, [offline = std::move(offline), mains = std::move(mains), start, barFrames,
                                          bars, target = target_, stem = stem_, data = dataFolder_]() mutable {
            if (target.empty()) target = MixRender::UniquePath(MusicFolder(data), stem);
            return Result{target, MixRender::RecordBars(*offline, mains, start, barFrames, bars, target)};
          });
    }
  }

  // A wait of zero seconds only asks whether the worker is done. get() leaves the future invalid,
  // so busy() no longer counts it when Finish runs.
  if (rendering_.valid() && rendering_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    Finish(rendering_.get());
}

void MixRecorder::Finish(const Result& result) {
  // The path comes back from the worker because target_ was empty if the name was chosen there.
  target_ = result.path;
  const bool ok = result.error.empty();
  if (ok) {
    Engine::Log::Info(Engine::Log::Format("Record: written to {0}", result.path.string()));
    Toast("Mix saved to " + result.path.string());
  } else {
    Engine::Log::Error("Record: " + result.error);
    Toast("The mix could not be saved");
  }
  // Clearing the flag afterwards sends the next recording to the music folder instead of the
  // command line's file.
  if (forCommandLine_) Asked().outcome = ok ? Outcome::Written : Outcome::Failed;
  forCommandLine_ = false;
}

// get() blocks until the worker returns, and Finish still stores the command-line outcome, which
// outlives this component.
void MixRecorder::OnDestroy() {
  // The files are finished even when the stage goes while they are written.
  if (rendering_.valid()) Finish(rendering_.get());
}

}  // namespace Thrumbo
