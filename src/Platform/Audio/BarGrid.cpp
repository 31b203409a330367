#include "Platform/Audio/BarGrid.h"

#include <cstdlib>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace Engine::BarGrid {
namespace {

struct State {
  int64_t barFrames = 0;
  int64_t origin = 0;
  uint64_t epoch = 0;   // the output the grid was started on; a new one has no grid
  int64_t heldAt = -1;  // sample game time halted on, -1 while it runs
  int scopes = 0;
  int64_t scopeSample = 0;
};

State& S() {
  static State state;
  return state;
}

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Between tests: no grid, no scope, no hold.
const int kReset = Runtime::AddResetHook("Bar grid", Runtime::kResetEngine, [] { S() = State{}; });

int64_t Nearest(int64_t sample) {
  const State& s = S();
  const int64_t n = FloorDiv(sample - s.origin + s.barFrames / 2, s.barFrames);
  return s.origin + n * s.barFrames;
}

}  // namespace

bool IsRunning() { return S().barFrames > 0 && S().epoch == AudioOutput::Epoch() && AudioOutput::IsOpen(); }

int64_t Start(int64_t barFrames) {
  State& s = S();
  if (barFrames <= 0) {
    Log::Error(Log::Format("BarGrid: a bar of {0} frames is no bar", barFrames));
    Stop();
    return AudioOutput::ScheduleSample();
  }
  // Inside a scope the grid starts on the scope's sample, so the bar's sounds are on bar 0.
  const int64_t origin = AudioOutput::ScheduleSample();
  s.barFrames = barFrames;
  s.origin = origin;
  s.epoch = AudioOutput::Epoch();
  s.heldAt = AudioOutput::GameTimeHeld() ? origin : -1;
  return origin;
}

void Stop() { S().barFrames = 0; }

int64_t BarFrames() { return IsRunning() ? S().barFrames : 0; }
int64_t Origin() { return IsRunning() ? S().origin : 0; }

int64_t NearestBar() {
  const int64_t now = AudioOutput::MeantSample();
  return IsRunning() ? Nearest(now) : now;
}

int64_t NextBar() {
  const int64_t now = AudioOutput::MeantSample();
  if (!IsRunning()) return now;
  const State& s = S();
  const int64_t n = FloorDiv(now - s.origin + s.barFrames - 1, s.barFrames);
  return s.origin + n * s.barFrames;
}

double SecondsToNextBar() {
  return Audio::FramesToSeconds(static_cast<double>(NextBar() - AudioOutput::MeantSample()));
}

OnBar::OnBar() {
  State& s = S();
  if (s.scopes > 0) {  // an inner scope keeps the outer one's bar
    sample_ = s.scopeSample;
    ++s.scopes;
    return;
  }
  const int64_t now = AudioOutput::MeantSample();
  sample_ = now;
  if (IsRunning()) {
    sample_ = Nearest(now);
    const int64_t off = now - sample_;
    if (std::llabs(off) > static_cast<int64_t>(kMaxDriftSeconds * Audio::kOutputRate)) {
      Log::Info(Log::Format("BarGrid: a bar came {0} ms off the grid; the grid starts again on it",
                            off * 1000 / Audio::kOutputRate));
      s.origin = now;
      sample_ = now;
    }
  }
  s.scopeSample = sample_;
  s.scopes = 1;
}

OnBar::~OnBar() { --S().scopes; }

bool InScope(int64_t& sample) {
  if (S().scopes <= 0) return false;
  sample = S().scopeSample;
  return true;
}

void GameTimeHeld(bool held, int64_t sample) {
  State& s = S();
  if (held) {
    s.heldAt = sample;
  } else if (s.heldAt >= 0) {
    if (s.barFrames > 0) s.origin += sample - s.heldAt;  // the grid stood still for exactly the held samples
    s.heldAt = -1;
  }
}

}  // namespace Engine::BarGrid
