#pragma once
// SourceSpectrum — the spectrum of what one source plays now, worked out on the frame thread from the
// source's own clip, so that it is the same on every run: headless, windowed, under --audio-out.
//
//   SourceSpectrum(source, out)   out.size() bins (a power of two, 64 … 8192); false (zeros) otherwise
//
// The window is the 2 × bins samples of the clip's channel 0 that end at the source's position at this
// frame's real time (AudioOutput::SampleAt of the frame's time), counted from the output sample its last
// Play was meant for, at its pitch, wrapping when it loops; samples before the start or past the end of a
// clip that does not loop count as silence. Scaled by the source's volume, then analysed as Spectrum.h
// says: a full-scale sine at volume 1 reads 1.0 in its bin. A source that is not playing (stopped,
// paused, muted, disabled) reads zeros. One-shots, groups and the listener are not part of it: it shows
// the source, not the mix.
#include <span>

namespace Engine {
class AudioSource;
}

namespace Engine::Audio {

bool SourceSpectrum(const AudioSource& source, std::span<float> out);

}  // namespace Engine::Audio
