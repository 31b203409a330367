// The music steps: character loops, the home music, and a listening mix.
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "AudioFile.h"
#include "Commands.h"
#include "Render.h"

namespace Content {

int CommandLoops(const Args& args) {
  // One renderer serves both modes, so the soundfont is opened once per run.
  Renderer renderer(args.Get("soundfont"));
  const Song song = LoadSong(args.Get("song"));
  const Score score = LoadScore(args.Get("score"));
  const std::string out = args.Get("out");
  for (const char* mode : {"normal", "horror"}) {
    const Stereo loop = renderer.RenderLoop(score, mode, song);
    const std::string suffix = std::string(mode) == "normal" ? "BeatNormal" : "BeatHorror";
    WriteOgg(out + "/" + score.character + suffix + ".ogg", loop);
    // The empty default makes "wav" optional; the WAV copy is written from the same rendered loop
    // as the OGG.
    if (!args.Get("wav", "").empty()) WriteWav(args.Get("wav") + "/" + score.character + suffix + ".wav", loop);
  }
  return 0;
}

// The home music: sections of one loop length each, every section a set of characters playing their
// normal parts, rendered as one continuous performance and folded so the whole piece loops.
int CommandBgm(const Args& args) {
  Renderer renderer(args.Get("soundfont"));
  const Song song = LoadSong(args.Get("song"));
  const ModeInfo& info = song.Mode("normal");
  std::ifstream in(args.Get("arrangement"));
  if (!in) throw std::runtime_error("cannot read " + args.Get("arrangement"));
  std::vector<std::vector<std::string>> sections;
  // Loudness target in LUFS, used unless the arrangement has a "master" line; the last such line
  // wins.
  double master = -16;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    words >> w;
    if (w == "section") {
      // A section is added even when no names follow, which gives one loop length in which no new
      // notes start. A word beginning with '#' ends the list.
      sections.emplace_back();
      while (words >> w && w[0] != '#') sections.back().push_back(w);
    } else if (w == "master") {
      words >> master;
    }
  }
  if (sections.empty()) throw std::runtime_error("arrangement has no sections");
  const double beatsPerSection = info.beats;
  const size_t total = FramesAt(beatsPerSection * sections.size(), info);
  std::map<std::string, std::vector<size_t>> plays;  // character -> sections it plays in
  for (size_t i = 0; i < sections.size(); ++i)
    for (auto& c : sections[i]) plays[c].push_back(i);

  // The extra tail gives the last notes room to ring out; FoldTail below adds it back onto the
  // start.
  Stereo mix(total + kTailFrames);
  for (auto& [name, where] : plays) {
    std::string lower = name;
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(ch));
    const Score score = LoadScore(args.Get("scores") + "/" + lower + ".score");
    // The same gain the character's own loop gets, so the home music is balanced like the stage.
    Stereo solo = renderer.RenderScore(score, "normal", song, 0, LoopFrames(info) + kTailFrames);
    // Folded before measuring, so the loudness is that of the loop as it sounds when repeating.
    FoldTail(solo, LoopFrames(info));
    const double loud = Loudness(solo);
    // Loudness reports -100 for silence, and a gain computed from that would be enormous, so a
    // silent solo keeps gain 1.
    const double gain = loud > -99 ? DbToGain(kLoopLoudness - loud) : 1.0;
    for (const auto& part : score.parts) {
      // The part is expanded once and its notes are copied to each section it plays in. With 32
      // beats per section, a character in sections 0 and 2 gets copies starting at beats 0 and 64.
      auto once = ExpandPart(part, "normal", song);
      std::vector<Note> notes;
      for (size_t s : where)
        for (auto n : once) n.beat += s * beatsPerSection, notes.push_back(n);
      if (notes.empty()) continue;
      mix.Mix(renderer.RenderPart(part, "normal", info, notes, mix.Frames()), gain);
    }
  }
  // The fold comes before levelling because the added tail raises the level at the start. The
  // final `true` lets the limiter treat the piece as a ring, keeping the wrap continuous.
  FoldTail(mix, total);
  Normalize(mix, master, kCeiling, true);
  WriteOgg(args.Get("out"), mix);
  return 0;
}

// Sums several sound files into one WAV, for listening and measuring.
int CommandMix(const Args& args) {
  std::string list = args.Get("in");
  Stereo mix;
  size_t start = 0;
  while (start < list.size()) {
    // Splits at commas: for "a.ogg,b.ogg" the first path runs from 0 to 5 and the next starts at
    // 6. A trailing comma ends the loop without an empty path.
    size_t comma = list.find(',', start);
    std::string path = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::vector<float> inter(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(f, inter.data(), info.frames);
    sf_close(f);
    Stereo s(static_cast<size_t>(info.frames));
    for (size_t i = 0; i < s.Frames(); ++i) {
      s.l[i] = inter[i * info.channels];
      // A mono file feeds both sides; channels beyond the second are dropped.
      s.r[i] = inter[i * info.channels + (info.channels > 1 ? 1 : 0)];
    }
    const int repeats = std::stoi(args.Get("repeat", "2"));
    // Each file starts at frame 0 and is laid end to end `repeats` times: a 48000-frame loop goes
    // in at 0 and at 48000.
    for (int k = 0; k < repeats; ++k) mix.Mix(s, 1.0, k * s.Frames());
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::printf("mix: %zu frames, loudness %.1f LUFS, peak %.3f\n", mix.Frames(), Loudness(mix), Peak(mix));
  WriteWav(args.Get("out"), mix);
  return 0;
}

}  // namespace Content
