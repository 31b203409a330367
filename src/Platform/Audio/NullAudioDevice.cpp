/*
 * Drives the mixer from the engine's clock: Start pins that clock to the mixer's frame count,
 * SampleAt turns a time into an output frame, and Advance renders up to it, passing each block to
 * the sink if one is set.
 */
#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioDevice.h"

namespace Engine::Audio {

bool NullAudioDevice::Start(Mixer& mixer, double realTimeNow) {
  mixer_ = &mixer;
  lastTime_ = realTimeNow;
  // Makes SampleAt(realTimeNow) equal the frames already rendered, so starting owes no backlog.
  offset_ = static_cast<double>(mixer.RenderedFrames()) - realTimeNow * kOutputRate;
  return true;
}

int64_t NullAudioDevice::SampleAt(double realTime) const {
  return static_cast<int64_t>(std::llround(realTime * kOutputRate + offset_));
}

void NullAudioDevice::Advance(double frameRealTime) {
  if (!mixer_) return;
  // The engine's clock starts again at 0 after a reset: keep the mix going from where it is.
  if (frameRealTime < lastTime_) offset_ = static_cast<double>(mixer_->RenderedFrames()) - frameRealTime * kOutputRate;
  lastTime_ = frameRealTime;
  const int64_t target = SampleAt(frameRealTime);
  for (int64_t left = target - mixer_->RenderedFrames(); left > 0;) {
    // 10000 frames due go out as 4096, 4096 and 1808.
    const int n = static_cast<int>(std::min<int64_t>(left, 4096));
    mixer_->Render(buffer_, n);
    if (sink_) sink_(buffer_, n);
    left -= n;
  }
}

}  // namespace Engine::Audio
