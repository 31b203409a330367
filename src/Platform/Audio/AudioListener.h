#pragma once
// AudioListener — the ears of the scene. The desktop mix is 2D, so what matters are the statics:
//
//   AudioListener::volume() / SetVolume(0–1)   output volume of everything (the ad layer sets 0 under an ad)
//   AudioListener::pause() / SetPause(bool)    holds every source where it is; unpausing continues from there
//   AudioListener::GetSpectrumData(out, 0)     spectrum of the whole mix, channel 0 (see Spectrum.h)
//
// Changes take effect on the sample the frame's sounds start on, with a short ramp.
#include <span>

#include "Platform/Engine/Component.h"

namespace Engine {

class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
  // out.size() bins, a power of two 64 … 8192; false (zeros) otherwise or for a channel other than 0.
  static bool GetSpectrumData(std::span<float> out, int channel = 0);
};

}  // namespace Engine
