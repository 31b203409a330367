/*
 * Owns the single mixer, the device that plays it and the optional WAV file, held together in one
 * State. Callers reach the mixer through Mixer(), which opens the null device when nothing is
 * open, and stamp their requests with ScheduleSample(). Once a frame HandOver publishes those
 * requests, advances the device and moves captured samples to the file. A threaded device passes
 * its samples through a ring; the null device is given WriteToFile instead.
 */
#include "Platform/Audio/AudioOutput.h"

#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Audio/WavFileWriter.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"

namespace Engine::AudioOutput {
namespace {

// Roughly five seconds of stereo: the frame thread drains it every frame.
constexpr size_t kCaptureFloats = size_t{1} << 19;

struct State {
  std::unique_ptr<Audio::Mixer> mixer;
  std::unique_ptr<Audio::AudioDevice> device;
  std::unique_ptr<Audio::detail::SpscRing<float>> capture;
  std::vector<float> drain;
  Audio::WavFileWriter wav;
  bool gameHeld = false;
  uint64_t reportedOverruns = 0;
  bool systemAdded = false;
  uint64_t epoch = 0;
};

State& S() {
  static State state;
  return state;
}

void WriteToFile(const float* frames, int count) {
  if (S().wav.isOpen()) S().wav.Write(frames, count);
}

void DrainCapture() {
  State& s = S();
  if (!s.capture) return;
  for (size_t got; (got = s.capture->Pop(s.drain.data(), s.drain.size())) > 0;)
    WriteToFile(s.drain.data(), static_cast<int>(got / 2));
  const uint64_t overruns = s.mixer->CaptureOverruns();
  if (overruns != s.reportedOverruns) {
    s.reportedOverruns = overruns;
    Log::Warning("Audio: the WAV render fell behind the sound card; samples are missing from the file");
  }
}

}  // namespace

void Open(std::unique_ptr<Audio::AudioDevice> device) {
  Close();
  State& s = S();
  AudioClip::RegisterLoader();
  if (!s.systemAdded) {
    s.systemAdded = true;
    Runtime::AddSystem(FramePhase::LateUpdate, 100, "Audio", [] { HandOver(); });
  }
  s.mixer = std::make_unique<Audio::Mixer>();
  // The game's mixer layout: everything goes through Master; music and effects have a group each.
  s.mixer->AddGroup("Music", Audio::kMasterGroup);
  s.mixer->AddGroup("SoundFX", Audio::kMasterGroup);
  s.mixer->SetListenerVolume(AudioListener::volume(), 0);
  s.mixer->SetListenerPause(AudioListener::pause(), 0);
  // A new mixer hasn't been told that game time is stopped. Clearing this makes the next HandOver
  // report it again if the time scale is still 0.
  s.gameHeld = false;
  s.reportedOverruns = 0;
  // Voice ids from the previous mixer become stale; AudioSource compares this number before
  // reusing one.
  ++s.epoch;

  if (device && !device->Start(*s.mixer, Time::frameUnscaledTime())) {
    Log::Warning(Log::Format("Audio: the {0} device did not start; the mix runs without sound", device->name()));
    device.reset();
  }
  if (!device) {
    device = std::make_unique<Audio::NullAudioDevice>(WriteToFile);
    device->Start(*s.mixer, Time::frameUnscaledTime());
  }
  s.device = std::move(device);
  if (s.device->threaded()) {
    s.capture = std::make_unique<Audio::detail::SpscRing<float>>(kCaptureFloats);
    s.drain.resize(8192);
    s.mixer->SetCapture(s.capture.get());
  }
}

void Close() {
  State& s = S();
  // The device stops first so that no more samples arrive, then what was captured is written
  // before the file closes. The mixer goes last because the device was started on it.
  if (s.device) s.device->Stop();
  DrainCapture();
  s.wav.Close();
  s.device.reset();
  s.capture.reset();
  s.mixer.reset();
}

bool IsOpen() { return S().device != nullptr; }
const char* DeviceName() { return S().device ? S().device->name() : "none"; }

bool RenderTo(const std::filesystem::path& file) {
  // Open calls Close, which closes the WAV, so the output must be up before the file is opened.
  if (!IsOpen()) Open();
  return S().wav.Open(file, Audio::kOutputRate, Audio::kOutputChannels);
}

void StopRender() {
  DrainCapture();
  S().wav.Close();
}

Audio::Mixer& Mixer() {
  if (!IsOpen()) Open();
  return *S().mixer;
}

int64_t SampleAt(double realTime) {
  if (!IsOpen()) Open();
  return S().device->SampleAt(realTime);
}

int64_t MeantSample() { return SampleAt(Time::frameUnscaledTime() - Time::lateness() + Audio::kOutputLatencySeconds); }

int64_t ScheduleSample() {
  int64_t bar = 0;
  return BarGrid::InScope(bar) ? bar : MeantSample();
}

bool GameTimeHeld() { return S().gameHeld; }

void HandOver() {
  State& s = S();
  if (!s.device) return;
  const bool held = Time::timeScale() <= 0;
  if (held != s.gameHeld) {
    s.gameHeld = held;
    // The change is queued before Publish, so it goes out in this hand-over, and the mixer and the
    // bar grid are given the same sample.
    const int64_t at = MeantSample();
    s.mixer->SetGameTimeHeld(held, at);
    BarGrid::GameTimeHeld(held, at);
  }
  s.mixer->Publish();
  s.device->Advance(Time::frameUnscaledTime());
  DrainCapture();
}

uint64_t Epoch() { return S().epoch; }

}  // namespace Engine::AudioOutput
