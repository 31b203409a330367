#pragma once
// Render — turns score parts into sound.
//
//   Renderer(soundfont)                   FluidSynth over a General MIDI soundfont, offline; each part is
//                                         rendered alone, so that no reverb tail of one part reaches another
//   RenderPart(part, mode, song, notes, frames)  one part's notes into `frames` frames (tails included)
//   RenderLoop(score, mode, song)         every part of a character, folded to the loop's exact length and
//                                         mixed to the common loudness of the loops
//   LoopFrames(mode)                      the loop's exact frame count (the bar the stage restarts at)
//   FramesAt(beat, mode)                  frame of a beat position
//
// Part kinds: "drums" and "inst" are played by the synthesiser, "voice" by espeak-ng (a syllable sung on
// each note: synthesised once, its pitch measured, then resampled to every note), "synth" by small code
// instruments (zap, blip, hiss, riser, drop, wind, creak, pop, tick, thump).
#include <string>
#include <vector>

#include "Dsp.h"
#include "Score.h"

typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_hashtable_t fluid_settings_t;

namespace Content {

constexpr double kLoopLoudness = -26.0;  // LUFS every character loop is mixed to: eight together stay under full scale
constexpr size_t kTailFrames = 5 * kRate;  // how long the tails of a loop's last notes may ring
constexpr double kCeiling = 0.841;         // -1.5 dBFS (room for the codec): no loop, effect or music peak goes above

class Renderer {
 public:
  explicit Renderer(std::string soundfont);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  Stereo RenderPart(const Part& part, const std::string& mode, const ModeInfo& info, const std::vector<Note>& notes,
                    size_t frames);
  Stereo RenderLoop(const Score& score, const std::string& mode, const Song& song);
  // Every part of a score in one mode, notes shifted by `offsetBeats`, unnormalised, `frames` long.
  Stereo RenderScore(const Score& score, const std::string& mode, const Song& song, double offsetBeats, size_t frames);

 private:
  Stereo RenderFluid(const Part& part, const std::string& mode, const ModeInfo& info, const std::vector<Note>& notes,
                     size_t frames);
  Stereo RenderVoice(const Part& part, const std::string& mode, const ModeInfo& info, const std::vector<Note>& notes,
                     size_t frames);
  Stereo RenderSynth(const Part& part, const std::string& mode, const ModeInfo& info, const std::vector<Note>& notes,
                     size_t frames);
  fluid_synth_t* Synth();
  std::string soundfont_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int font_ = -1;
};

size_t LoopFrames(const ModeInfo& mode);
size_t FramesAt(double beat, const ModeInfo& mode);
// One code instrument note, mono, `seconds` long plus its own decay.
std::vector<float> SynthNote(const std::string& kind, double hz, double seconds, int velocity, uint32_t seed);

}  // namespace Content
