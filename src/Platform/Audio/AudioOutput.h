#pragma once
// AudioOutput — the engine's one mix: the mixer, the device it plays on, the WAV render, and the
// per-frame hand-over. Frame thread only.
//
//   AudioOutput::Open(device)        null device = headless (the frame times drive the mix); the desktop
//                                    driver passes an SdlAudioDevice (falls back to null if it will not start).
//                                    Also registers the clip loader and the hand-over system (once).
//   AudioOutput::Close()             stops the device and finishes the WAV file
//   AudioOutput::RenderTo(file)      from now on every rendered frame is also written to this WAV (--audio-out)
//   AudioOutput::Mixer()             the mixer (opens the null device if nothing is open)
//   AudioOutput::ScheduleSample()    the output sample a sound asked for now starts on (below); inside a
//                                    BarGrid::OnBar scope, the bar's sample
//   AudioOutput::MeantSample()       the same, never snapped to a bar
//   AudioOutput::GameTimeHeld()      the time scale was 0 at the last hand-over (bound sources hold)
//   AudioOutput::SampleAt(realTime)  the device clock: engine real seconds to output samples
//   AudioOutput::Epoch()             counts Open calls: voices made before the last Open are gone
//   AudioOutput::HandOver()          the LateUpdate step: publishes the frame's commands, advances the device,
//                                    writes the WAV; runs by itself once opened
//
// Where a sound starts: at the time the game meant, not the time the frame came round. Inside a resumed
// timed sequence that is the sequence's logical time (the frame's real time minus Time::lateness()),
// elsewhere the frame's real time; plus kOutputLatencySeconds, so the sample is still ahead of the device.
// Every sound asked for at the same meant time starts on the same sample; a bar-long loop restarted by
// the bar grid (BarGrid.h) lands exactly where it already is.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/Mixer.h"

namespace Engine::AudioOutput {

void Open(std::unique_ptr<Audio::AudioDevice> device = nullptr);
void Close();
bool IsOpen();
const char* DeviceName();

bool RenderTo(const std::filesystem::path& file);  // false (logged) when the file cannot be made
void StopRender();

Audio::Mixer& Mixer();
int64_t ScheduleSample();
int64_t MeantSample();
bool GameTimeHeld();
int64_t SampleAt(double realTime);
void HandOver();
uint64_t Epoch();

}  // namespace Engine::AudioOutput
