#pragma once
// Audio — the engine's sound: the module's public face. Include this, or the one header you need.
//
//   AudioClip       decoded, resampled (48 kHz) sound data; Resources::Load<AudioClip>("Sounds/x")   AudioClip.h
//   AudioSource     component: clip, Play/Stop/Pause/UnPause, PlayOneShot, loop, volume, pitch, mute,
//                   time, mixer group, playOnAwake, bindToGameTime, spectrum                        AudioSource.h
//   AudioMixer      the game's mixer: "Master" → "Music", "SoundFX"; SetFloat/GetFloat in decibels    AudioMixer.h
//   AudioListener   global volume 0–1, global pause, spectrum of the mix                             AudioListener.h
//   AudioOutput     open/close the output, --audio-out WAV render, the per-frame hand-over          AudioOutput.h
//   BarGrid         the bar clock in output samples: restarts at a bar land on its exact sample       BarGrid.h
//   Mixer           the engine-independent core: voices on the output sample clock, groups, taps      Mixer.h
//   AudioDevice     where the mix goes: NullAudioDevice here, SdlAudioDevice in Platform/Desktop     AudioDevice.h
//   SpectrumAnalyzer, Resample, WavFileWriter, the format constants                  Spectrum.h Resampler.h …
//
// Threads. Everything here runs on the frame thread, except Mixer::Render, which runs on the audio device's
// thread (the SDL callback) or, headless, inside the frame's hand-over. Render takes no lock and allocates
// nothing: the frame thread queues commands and publishes them once a frame through a single-producer
// single-consumer ring; the audio side answers through atomics (voice status, spectrum taps, the clock).
// Clips stay alive while the mixer lives, so the audio side never frees memory.
//
// Timing. A command carries the output sample it takes effect on: the time the game meant (for a resumed
// timed sequence, its logical time) plus a fixed output latency, through the device's clock. Sounds asked
// for at one moment start on one sample; bar-long loops restarted on the bar grid continue untouched; a jump
// crossfades over a few milliseconds; stops, pauses and parameter changes ramp. The time scale never changes
// pitch; a source bound to game time holds while the time scale is 0.
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/Spectrum.h"
