#pragma once
// MixRender — a recording of the stage rendered offline from the mixer's own state: no sound card in the
// way, so it is sample-exact and never drops a sample.
//
//   RenderBars(mixer, mains, start, barFrames, bars, sink)
//        `mixer` resumed from a snapshot taken on bar sample `start` (Mixer::Resume): restarts every main clip
//        on each following bar, as the stage does, and hands `sink` bars × barFrames frames of interleaved
//        stereo, a block at a time: the output from `start` on, frame for frame what the device plays then
//   RecordBars(mixer, mains, start, barFrames, bars, wav)
//        the same into a 48 kHz 32-bit float WAV at `wav` and a 24-bit FLAC beside it (".flac"), streamed
//        (16 bars are 59 MB as floats); "" when both are whole, else why
//   FileStem(when, names)     "thrumbo-mix-2027-01-03-1959-Drummer-Robot": only letters, digits and "-"
//   UniquePath(folder, stem)  folder/stem.wav, or stem-2.wav … when taken
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Audio/Mixer.h"
#include "Platform/Engine/DateTime.h"

namespace Thrumbo::MixRender {

using Sink = std::function<void(const float* frames, int count)>;
void RenderBars(Engine::Audio::Mixer& mixer, const std::vector<Engine::Audio::ResumedVoice>& mains, int64_t start,
                int64_t barFrames, int bars, const Sink& sink);
std::string RecordBars(Engine::Audio::Mixer& mixer, const std::vector<Engine::Audio::ResumedVoice>& mains,
                       int64_t start, int64_t barFrames, int bars, const std::filesystem::path& wav);
std::string FileStem(const Engine::DateTime& when, const std::vector<std::string>& names);
std::filesystem::path UniquePath(const std::filesystem::path& folder, const std::string& stem);

}  // namespace Thrumbo::MixRender
