#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioDevice.h"

namespace Engine::Audio {

bool NullAudioDevice::Start(Mixer& mixer) {
  mixer_ = &mixer;
  anchored_ = false;
  return true;
}

int64_t NullAudioDevice::SampleAt(double realTime) const {
  if (!anchored_) return mixer_ ? mixer_->RenderedFrames() + SecondsToFrames(realTime - lastTime_) : 0;
  return static_cast<int64_t>(std::llround(realTime * kOutputRate + offset_));
}

void NullAudioDevice::Advance(double frameRealTime) {
  if (!mixer_) return;
  // The engine's clock starts again at 0 after a reset: keep the mix going from where it is.
  if (!anchored_ || frameRealTime < lastTime_) {
    offset_ = static_cast<double>(mixer_->RenderedFrames()) - frameRealTime * kOutputRate;
    anchored_ = true;
  }
  lastTime_ = frameRealTime;
  const int64_t target = SampleAt(frameRealTime);
  for (int64_t left = target - mixer_->RenderedFrames(); left > 0;) {
    const int n = static_cast<int>(std::min<int64_t>(left, 4096));
    mixer_->Render(buffer_, n);
    if (sink_) sink_(buffer_, n);
    left -= n;
  }
}

}  // namespace Engine::Audio
