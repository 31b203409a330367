// The sound-effect step: one effect of the recipe file, its layers mixed, trimmed and levelled.
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AudioFile.h"
#include "Commands.h"
#include "Render.h"

namespace Content {

int CommandEffect(const Args& args) {
  Renderer renderer(args.Get("soundfont"));
  const std::string name = args.Get("name");
  std::ifstream in(args.Get("recipes"));
  if (!in) throw std::runtime_error("cannot read " + args.Get("recipes"));
  std::vector<Part> layers;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w, effect;
    words >> w >> effect;
    if (w != "effect" || effect != name) continue;
    Part part;
    part.name = name + " layer " + std::to_string(layers.size() + 1);
    words >> part.kind;
    bool inPattern = false;
    while (words >> w) {
      if (w == ":")
        inPattern = true;
      else if (inPattern)
        part.modes["fx"].tokens.push_back(w);
      else if (auto eq = w.find('='); eq != std::string::npos)
        part.options[w.substr(0, eq)] = w.substr(eq + 1);
      else
        throw std::runtime_error(name + ": expected option=value, got " + w);
    }
    layers.push_back(part);
  }
  if (layers.empty()) throw std::runtime_error("no recipe for effect " + name);

  const bool loop = layers[0].Number("fx", "loop", 0) != 0;
  double beats = 0;
  for (auto& p : layers) beats = std::max(beats, PatternBeats(p.modes["fx"].tokens));
  Stereo mix;
  size_t cycle = 0;
  for (auto& part : layers) {
    Song song;
    ModeInfo& mode = song.modes["fx"];
    mode.name = "fx";
    mode.tempo = part.Number("fx", "tempo", 120);
    mode.tonic = 0;
    mode.scale = {0, 2, 4, 5, 7, 9, 11};
    // One pass of the pattern is the "loop" the notes are laid in; pad shorter layers with rest.
    const double own = PatternBeats(part.modes["fx"].tokens);
    const double pad = beats * 60.0 / mode.tempo;  // seconds of the longest layer at this layer's tempo
    (void)pad;
    mode.beats = static_cast<int>(std::ceil(own));
    if (std::abs(own - mode.beats) > 1e-9)
      part.modes["fx"].tokens.push_back("r/" + std::to_string((mode.beats - own) * 4));
    Chord chord = ParseChordSymbol(part.Option("fx", "chord", "C"));
    chord.beats = mode.beats;
    mode.chords = {chord};
    mode.reverbRoom = 0.5;
    mode.reverbLevel = 0.5;
    auto notes = ExpandPart(part, "fx", song);
    const size_t frames = FramesAt(own, mode) + 3 * kRate;
    cycle = std::max(cycle, FramesAt(own, mode));
    mix.Mix(renderer.RenderPart(part, "fx", mode, notes, frames), 1.0);
  }
  if (loop) {
    FoldTail(mix, cycle);
  } else {
    // Trim what has died away (60 dB below the peak) and let the last few milliseconds fade.
    size_t end = mix.Frames();
    const double floor = DbToGain(-60) * std::max(Peak(mix), 1e-9);
    while (end > 1 && std::fabs(mix.l[end - 1]) < floor && std::fabs(mix.r[end - 1]) < floor) --end;
    mix.Resize(std::min(mix.Frames(), end + kRate / 100));
    FadeEdges(mix, 0, 0.01);
  }
  const double peak = Peak(mix);
  if (peak > 0) mix.Scale(DbToGain(layers[0].Number("fx", "peak", -3)) / peak);
  WriteOgg(args.Get("out"), mix);
  return 0;
}

}  // namespace Content
