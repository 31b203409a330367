/*
 * Plays a mixer through SDL and tells the frame thread which sample belongs to which moment. SDL's
 * audio thread runs Callback, which renders a buffer and then publishes the frame count together
 * with the time as one stamp. Advance reads that stamp on the frame thread, projects it to the
 * present and feeds the offset to the clock that SampleAt asks. Stop closes the device before it
 * drops the mixer, since the callback uses the mixer without a check.
 */
#include "Platform/Desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "Platform/Engine/Log.h"

namespace Engine::Desktop {
namespace {

// Callback and Advance subtract these times from each other, so both need this one monotonic
// clock; a wall clock could jump.
int64_t NowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Closing waits for a running callback, so the callback cannot touch members that are already
// destroyed.
SdlAudioDevice::~SdlAudioDevice() { Stop(); }

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* d = static_cast<SdlAudioDevice*>(self);
  // A stereo float frame takes 8 bytes, so a 4096-byte buffer asks for 512 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * Audio::kOutputChannels);
  d->mixer_->Render(reinterpret_cast<float*>(stream), frames);
  // Relaxed is enough for this load because the callback is the sole writer of the sequence.
  const uint32_t seq = d->stampSeq_.load(std::memory_order_relaxed);
  d->stampSeq_.store(seq + 1, std::memory_order_relaxed);
  // Keeps the odd sequence number visible before the new values; without the fence a reader could
  // see new data under the old even number.
  std::atomic_thread_fence(std::memory_order_release);
  d->stampRendered_.store(d->mixer_->RenderedFrames(), std::memory_order_relaxed);
  d->stampNanos_.store(NowNanos(), std::memory_order_relaxed);
  d->stampSeq_.store(seq + 2, std::memory_order_release);
  d->callbacks_.fetch_add(1, std::memory_order_relaxed);
}

// Makes at most eight attempts and never blocks. On false the outputs may hold a mixed pair and
// must not be used; that is also the answer while no stamp has been written.
bool SdlAudioDevice::ReadStamp(int64_t& rendered, int64_t& nanos) const {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const uint32_t before = stampSeq_.load(std::memory_order_acquire);
    if (before & 1) continue;
    rendered = stampRendered_.load(std::memory_order_relaxed);
    nanos = stampNanos_.load(std::memory_order_relaxed);
    // Keeps the two data loads ahead of the second look at the sequence, which proves that no
    // write came between.
    std::atomic_thread_fence(std::memory_order_acquire);
    if (stampSeq_.load(std::memory_order_relaxed) == before) return before != 0;
  }
  return false;
}

bool SdlAudioDevice::Start(Audio::Mixer& mixer, double realTimeNow) {
  Stop();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Log::Format("Audio: no SDL audio: {0}", SDL_GetError()));
    return false;
  }
  // Set before the device opens, so the pointer is in place before any callback can run.
  mixer_ = &mixer;
  SDL_AudioSpec want{};
  want.freq = Audio::kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = Audio::kOutputChannels;
  want.samples = static_cast<Uint16>(bufferFrames_);
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if the card differs
  if (device_ == 0) {
    Log::Warning(Log::Format("Audio: cannot open the sound card: {0}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixer_ = nullptr;
    return false;
  }
  // The offset is samples minus real time in samples: with 0 frames rendered at 2 s and 48,000 Hz
  // it is -96,000. The device is still paused here, so the frame count is not moving.
  clock_.Start(static_cast<double>(mixer.RenderedFrames()) - realTimeNow * Audio::kOutputRate);
  Log::Info(
      Log::Format("Audio: {0} at {1} Hz, {2} frames a buffer", SDL_GetCurrentAudioDriver(), have.freq, have.samples));
  // SDL opens devices paused; callbacks begin with this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Stop() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a callback in progress
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  mixer_ = nullptr;
}

// A stamp of 48,000 frames taken 5 ms ago gives 48,240 now at 48 kHz. Without a usable stamp this
// frame's measurement is skipped and the clock keeps its estimate.
void SdlAudioDevice::Advance(double frameRealTime) {
  int64_t rendered = 0, nanos = 0;
  if (!ReadStamp(rendered, nanos)) return;
  const double now =
      static_cast<double>(rendered) + static_cast<double>(NowNanos() - nanos) * 1e-9 * Audio::kOutputRate;
  clock_.Measure(now - frameRealTime * Audio::kOutputRate);
}

int64_t SdlAudioDevice::SampleAt(double realTime) const { return clock_.SampleAt(realTime); }

}  // namespace Engine::Desktop
