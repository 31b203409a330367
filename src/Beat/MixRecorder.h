#pragma once
// MixRecorder — records the next N bars of the stage's loops into a WAV (and FLAC) file.
//
//   Record(bars)        arms: on the next bar the mixer's state is copied on that bar's sample, and a worker
//                       renders the bars offline from the copy (MixRender) and writes the files into the
//                       music folder (xdg-user-dir MUSIC, else the data folder), named from the date and the
//                       characters on stage. A toast says where they went. The music is left out (the stage
//                       fades it to silence); every loop of the stage is in, muted ones as muted.
//   OnBar(sample)       the bar clock's hook, inside its bar scope, after the slots' restarts
//   busy()              armed or rendering
//   SetCommandLine(bars, file, afterFrame)   --record-bars / --record-out: once a frame past afterFrame finds
//                       characters on stage, records into `file` (its FLAC beside it)
//   CommandLineOutcome()  for the exit status: not asked, written, or failed / never started
//
// What is recorded equals the bars the device plays (the loops stay on their bars), sample for sample,
// as long as the stage does not change while they play (a mute pressed in the last 10 ms before the bar
// is still ramping: those few milliseconds agree to rounding). Being one bar's loops, the file's end runs into
// its start as one bar runs into the next.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "Platform/Audio/Mixer.h"
#include "Platform/Engine/Component.h"

namespace Thrumbo {

class GameBeatMenu;

class MixRecorder : public Engine::Component {
 public:
  enum class Outcome { NotAsked, Pending, Written, Failed };

  void Record(int bars);
  bool busy() const { return armed_ > 0 || snapshot_ || rendering_.valid(); }
  int64_t lastStart() const { return lastStart_; }                   // the bar sample the last recording began on
  const std::filesystem::path& lastFile() const { return target_; }  // once written
  static void OnBar(int64_t sample);

  static void SetCommandLine(int bars, std::filesystem::path file, int64_t afterFrame);
  static Outcome CommandLineOutcome();

  void Update() override;
  void OnDestroy() override;

 private:
  struct Result {
    std::filesystem::path path;
    std::string error;
  };
  void Take(int64_t sample);
  void Finish(const Result& result);
  static void Toast(const std::string& text);

  int armed_ = 0;
  int bars_ = 0;
  bool forCommandLine_ = false;
  int64_t barFrames_ = 0;
  int64_t asked_ = 0;
  int64_t lastStart_ = -1;        // the bar sample the snapshot was asked for
  std::filesystem::path target_;  // the command line's file; after a recording, where it went
  std::string stem_;
  std::filesystem::path dataFolder_;
  std::shared_ptr<Engine::Audio::Mixer::Snapshot> snapshot_;
  std::vector<Engine::Audio::VoiceId> voices_;
  std::future<Result> rendering_;
};

}  // namespace Thrumbo
