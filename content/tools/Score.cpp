/*
 * Reads the song and score text files and expands patterns into timed notes. LoadSong fills the
 * modes with tempo, key and chords; LoadScore stores each part's options and its pattern tokens as
 * plain text. ExpandPart brings the two together, so a bad token in a pattern shows up only there.
 * Option and Number supply the settings, and errors are reported as exceptions.
 */
#include "Score.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Content {
namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// A '#' starts a comment only at the beginning of a word, so a sharp as in F#m survives.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) {
    if (w[0] == '#') break;
    out.push_back(w);
  }
  return out;
}

std::string Join(const std::vector<std::string>& w, size_t from) {
  std::string s;
  for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
  return s;
}

// Reads a letter and its accidentals from position i and leaves i behind them, so the caller can
// go on with the octave or chord quality. Returns 0 to 11 with C as 0, or -1 with i unmoved. Bb is
// 11 - 1 = 10, and Cb wraps from -1 to 11.
int PitchClass(const std::string& s, size_t& i) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (i >= s.size() || s[i] < 'A' || s[i] > 'G') return -1;
  int pc = base[s[i] - 'A'];
  ++i;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += (s[i++] == '#') ? 1 : -1;
  return (pc + 12) % 12;
}

// Reads ROOT, QUALITY and an optional length in beats: F#m7:2 gives root 6, tones 3, 7 and 10, and
// 2 beats. The tones are semitones above the root; the root itself is left out and put back by
// ExpandPart.
Chord ParseChord(const std::string& text, const std::string& file, int line) {
  Chord c;
  std::string sym = text;
  auto colon = sym.find(':');
  if (colon != std::string::npos) {
    c.beats = std::stod(sym.substr(colon + 1));
    sym = sym.substr(0, colon);
  }
  size_t i = 0;
  c.root = PitchClass(sym, i);
  if (c.root < 0) Fail(file, line, "bad chord " + text);
  std::string q = sym.substr(i);
  if (q == "")
    c.tones = {4, 7};
  else if (q == "m")
    c.tones = {3, 7};
  else if (q == "7")
    c.tones = {4, 7, 10};
  else if (q == "m7")
    c.tones = {3, 7, 10};
  else if (q == "maj7")
    c.tones = {4, 7, 11};
  else if (q == "dim")
    c.tones = {3, 6};
  else if (q == "sus4")
    c.tones = {5, 7};
  else if (q == "sus2")
    c.tones = {2, 7};
  else
    Fail(file, line, "unknown chord quality " + q);
  return c;
}

// Places a pitch class at the MIDI note nearest to the centre (ties go down).
int Nearest(int pc, int center) {
  int best = 0, bestDist = 99;
  // The scan goes upwards and replaces the best only when strictly closer, which keeps the lower
  // of two equals: class 6 around 60 finds 54 before 66. The class must be 0 to 11, or nothing
  // matches and 0 comes back.
  for (int n = center - 12; n <= center + 12; ++n) {
    if (((n % 12) + 12) % 12 != pc) continue;
    int d = std::abs(n - center);
    if (d < bestDist) best = n, bestDist = d;
  }
  return best;
}

// Compares the distance above the tonic, folded into one octave. In D major, 61 is (61 - 2) mod 12
// = 11, the leading note, so it belongs.
bool InScale(int pitch, const ModeInfo& m) {
  int rel = ((pitch - m.tonic) % 12 + 12) % 12;
  for (int s : m.scale)
    if (s == rel) return true;
  return false;
}

// Mixes the bits so that neighbouring inputs give unrelated results. Being a pure function, it
// makes every render of a score vary in the same way.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

// The reference points into the song, so the song must outlive it.
const ModeInfo& Song::Mode(const std::string& name) const {
  auto it = modes.find(name);
  if (it == modes.end()) throw std::runtime_error("song has no mode " + name);
  return it->second;
}

// Looks in the mode's section first, then in the part's own options, then uses the fallback.
std::string Part::Option(const std::string& mode, const std::string& key, const std::string& fallback) const {
  auto m = modes.find(mode);
  if (m != modes.end()) {
    auto it = m->second.options.find(key);
    if (it != m->second.options.end()) return it->second;
  }
  auto it = options.find(key);
  return it != options.end() ? it->second : fallback;
}

// A key written without a value counts as missing and gives the fallback.
double Part::Number(const std::string& mode, const std::string& key, double fallback) const {
  std::string v = Option(mode, key, "");
  return v.empty() ? fallback : std::stod(v);
}

Song LoadSong(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Song song;
  ModeInfo* mode = nullptr;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    auto w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "mode") {
      // Naming a mode again reopens the same entry. at() throws when the name is missing, so the
      // plain index below it is valid.
      mode = &song.modes[w.at(1)];
      mode->name = w[1];
      continue;
    }
    if (!mode) Fail(path, n, "expected 'mode NAME' first");
    if (w[0] == "tempo")
      mode->tempo = std::stod(w.at(1));
    else if (w[0] == "beats")
      mode->beats = std::stoi(w.at(1));
    else if (w[0] == "seconds")
      mode->seconds = std::stod(w.at(1));
    else if (w[0] == "key") {
      size_t i = 0;
      mode->tonic = PitchClass(w.at(1), i);
      std::string s = w.at(2);
      if (s == "major")
        mode->scale = {0, 2, 4, 5, 7, 9, 11};
      else if (s == "minor")
        mode->scale = {0, 2, 3, 5, 7, 8, 10};
      else if (s == "harmonic")
        mode->scale = {0, 2, 3, 5, 7, 8, 11};
      else
        Fail(path, n, "unknown scale " + s);
    } else if (w[0] == "chords") {
      // Chords are appended, so a long progression can span several lines.
      for (size_t i = 1; i < w.size(); ++i) mode->chords.push_back(ParseChord(w[i], path, n));
    } else if (w[0] == "reverb") {
      mode->reverbRoom = std::stod(w.at(1));
      mode->reverbLevel = std::stod(w.at(2));
    } else {
      Fail(path, n, "unknown song line " + w[0]);
    }
  }
  for (auto& [name, m] : song.modes) {
    double total = 0;
    for (auto& c : m.chords) total += c.beats;
    // chordAt relies on the chords covering the loop exactly. The tolerance allows for lengths
    // that are not exact in binary, such as thirds of a beat.
    if (std::abs(total - m.beats) > 1e-9)
      throw std::runtime_error(path + ": chords of " + name + " do not fill the loop");
  }
  return song;
}

// Reads line by line with two cursors, the current part and its open mode section. An option
// belongs to the section if one is open, otherwise to the whole part. Option names are not checked
// here.
Score LoadScore(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Score score;
  Part* part = nullptr;
  PartMode* mode = nullptr;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    auto w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "character")
      score.character = w.at(1);
    else if (w[0] == "sound")
      score.sound = Join(w, 1);
    else if (w[0] == "part") {
      score.parts.push_back({});
      // Taken anew for each part, since growing the list may move the earlier ones.
      part = &score.parts.back();
      part->name = w.at(1);
      part->kind = w.at(2);
      if (part->kind != "drums" && part->kind != "inst" && part->kind != "voice" && part->kind != "synth")
        Fail(path, n, "unknown part kind " + part->kind);
      // Options that follow belong to the new part, not to the last section of the previous one.
      mode = nullptr;
    } else if (!part) {
      Fail(path, n, "expected 'part NAME KIND' before " + w[0]);
    } else if (w[0] == "normal" || w[0] == "horror") {
      mode = &part->modes[w[0]];
    } else if (w[0] == "pattern") {
      if (!mode) Fail(path, n, "pattern outside a mode section");
      // Several pattern lines in one section form a single long pattern.
      mode->tokens.insert(mode->tokens.end(), w.begin() + 1, w.end());
    } else {
      (mode ? mode->options : part->options)[w[0]] = Join(w, 1);
    }
  }
  if (score.character.empty()) throw std::runtime_error(path + ": no character line");
  return score;
}

// Adds up token lengths in sixteenths and returns beats, without looking at pitches. A length
// stays in force until the next slash, so c1/2 c3 r/8 is 2 + 2 + 8 = 12 sixteenths, or 3 beats.
// This must read lengths the same way as ExpandPart.
double PatternBeats(const std::vector<std::string>& tokens) {
  double steps = 4, total = 0;
  for (const auto& tok : tokens) {
    if (tok == "|") continue;
    auto slash = tok.find('/');
    if (slash != std::string::npos) {
      std::string d = tok.substr(slash + 1);
      while (!d.empty() && (d.back() == '!' || d.back() == '?')) d.pop_back();
      steps = std::stod(d);
    }
    total += steps;
  }
  return total / 4.0;
}

Chord ParseChordSymbol(const std::string& text) { return ParseChord(text, "chord", 0); }

// The numbers follow the General MIDI percussion map and its common extensions. Unknown names give
// -1.
int DrumNote(const std::string& name) {
  static const std::map<std::string, int> drums = {
      {"kick", 36},       {"kick2", 35},      {"rim", 37},          {"snare", 38},      {"clap", 39},
      {"esnare", 40},     {"ftom", 41},       {"chat", 42},         {"ftom2", 43},      {"phat", 44},
      {"ltom", 45},       {"ohat", 46},       {"mtom", 47},         {"mtom2", 48},      {"crash", 49},
      {"htom", 50},       {"ride", 51},       {"china", 52},        {"bell", 53},       {"tamb", 54},
      {"splash", 55},     {"cowbell", 56},    {"crash2", 57},       {"vibra", 58},      {"ride2", 59},
      {"bongo_hi", 60},   {"bongo_lo", 61},   {"conga_mute", 62},   {"conga_hi", 63},   {"conga_lo", 64},
      {"timbale_hi", 65}, {"timbale_lo", 66}, {"agogo_hi", 67},     {"agogo_lo", 68},   {"cabasa", 69},
      {"maracas", 70},    {"whistle", 71},    {"whistle_long", 72}, {"guiro", 73},      {"guiro_long", 74},
      {"claves", 75},     {"block_hi", 76},   {"block_lo", 77},     {"cuica_mute", 78}, {"cuica", 79},
      {"tri_mute", 80},   {"tri", 81},        {"shaker", 82},       {"jingle", 83},     {"chimes", 84},
      {"castanet", 85},   {"surdo_mute", 86}, {"surdo", 87},        {"sticks", 31},     {"click", 33},
      {"metro", 34},      {"scratch", 29},    {"scratch2", 30},     {"slap", 28},       {"highq", 27}};
  auto it = drums.find(name);
  return it == drums.end() ? -1 : it->second;
}

// Plays the pattern once, checks that it fits the loop a whole number of times, then repeats it at
// later offsets. A part without a section for this mode gives no notes.
std::vector<Note> ExpandPart(const Part& part, const std::string& modeName, const Song& song) {
  const ModeInfo& mode = song.Mode(modeName);
  auto pm = part.modes.find(modeName);
  if (pm == part.modes.end()) return {};
  const auto& tokens = pm->second.tokens;
  const int center = static_cast<int>(part.Number(modeName, "center", 60));
  const double gate = part.Number(modeName, "gate", part.kind == "drums" ? 1.0 : 0.9);
  const int baseVel = static_cast<int>(part.Number(modeName, "velocity", 90));
  const int humanize = static_cast<int>(part.Number(modeName, "humanize", 6));
  const bool nearest = part.Option(modeName, "voicing", "stack") == "nearest";
  const int transpose = static_cast<int>(part.Number(modeName, "transpose", 0));
  const double loopBeats = mode.beats;
  const std::string where = part.name + " (" + modeName + ")";

  // Finds the chord sounding at a beat. The small tolerance gives a beat that rounding left just
  // short of a boundary to the next chord; beats past the end get the last one. The mode must have
  // at least one chord.
  auto chordAt = [&](double beat) -> const Chord& {
    double t = 0;
    for (auto& c : mode.chords) {
      if (beat < t + c.beats - 1e-9) return c;
      t += c.beats;
    }
    return mode.chords.back();
  };

  // Tries three readings in turn: c or d with a digit for a chord tone or scale degree, a capital
  // letter for a named note, and then a drum name. Drums such as clap pass the first test because
  // a letter follows.
  auto pitchOf = [&](const std::string& pitchText, double beat) -> int {
    size_t i = 0;
    int p = 0;
    if (pitchText.size() >= 2 && (pitchText[0] == 'c' || pitchText[0] == 'd') &&
        std::isdigit(static_cast<unsigned char>(pitchText[1]))) {
      int k = pitchText[1] - '0';
      i = 2;
      if (pitchText[0] == 'c') {
        const Chord& ch = chordAt(beat);
        std::vector<int> tones = {0};
        tones.insert(tones.end(), ch.tones.begin(), ch.tones.end());
        // A triad gets its octave as fourth tone: 0, 4, 7, 12. Higher numbers repeat the pattern
        // an octave up, so c5 is 16 and c6 is 19.
        if (tones.size() < 4) tones.push_back(12);
        while (static_cast<int>(tones.size()) < k) tones.push_back(tones[tones.size() - 4 + 1] + 12);
        if (k < 1) throw std::runtime_error(where + ": bad chord tone " + pitchText);
        int semis = tones[k - 1];
        // Nearest voicing places each tone around the centre on its own; stacked voicing places
        // the root and builds upwards. For the fifth of F major around 60, the first gives 60, the
        // second 65 + 7 = 72.
        if (nearest)
          p = Nearest((ch.root + semis) % 12, center) + (semis / 12) * 12;
        else
          p = Nearest(ch.root, center) + semis;
      } else {
        if (k < 1 || k > 7) throw std::runtime_error(where + ": bad degree " + pitchText);
        // In C major around 60, d5 becomes 55, which is closer than 67.
        p = Nearest((mode.tonic + mode.scale[k - 1]) % 12, center);
      }
      // Marks apply from left to right: plus and minus move an octave, ^ and v move to the next
      // scale note up or down, so ^ on E in C major gives F.
      for (; i < pitchText.size(); ++i) {
        char c = pitchText[i];
        if (c == '+')
          p += 12;
        else if (c == '-')
          p -= 12;
        else if (c == '^') {
          do ++p;
          while (!InScale(p, mode));
        } else if (c == 'v') {
          do --p;
          while (!InScale(p, mode));
        } else
          throw std::runtime_error(where + ": bad pitch " + pitchText);
      }
      return p + transpose;
    }
    int pc = PitchClass(pitchText, i);
    if (pc >= 0) {
      int octave = std::stoi(pitchText.substr(i));
      // C4 is (4 + 1) * 12 + 0 = 60.
      return (octave + 1) * 12 + pc + transpose;
    }
    // Drum notes are not transposed, since the number selects an instrument.
    int d = DrumNote(pitchText);
    if (d < 0) throw std::runtime_error(where + ": unknown pitch or drum " + pitchText);
    return d;
  };

  // One pass over the pattern starting at `offset` beats; chord tones are taken from the chord under
  // each note, so a short pattern that repeats follows the progression on every repeat.
  auto expandOnce = [&](double offset, std::vector<Note>& notes) -> double {
    // Holds indices, because `notes` may move its elements while it grows.
    std::vector<size_t> last;  // notes of the previous token, for ties
    double beat = 0;
    double steps = 4;  // current duration, in sixteenths
    uint32_t index = 0;
    for (const auto& tok : tokens) {
      if (tok == "|") continue;
      std::string body = tok;
      int vel = baseVel;
      while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
        // Marks add up: two exclamation marks raise the velocity by 50.
        vel += body.back() == '!' ? 25 : -35;
        body.pop_back();
      }
      auto slash = body.find('/');
      if (slash != std::string::npos) {
        steps = std::stod(body.substr(slash + 1));
        body = body.substr(0, slash);
      }
      const double len = steps / 4.0;
      ++index;
      if (body == "r") {
        // Clearing the list means that a tie after a rest extends nothing.
        last.clear();
      } else if (body == "~") {
        // The gate scales the tied length too, so at gate 0.9 two tied beats last 1.8. The list is
        // kept, so further ties go on extending the same notes.
        for (size_t k : last) notes[k].length += len * gate;
      } else {
        last.clear();
        // Token position and repeat offset both enter the seed, so repeats differ from each other
        // while all notes of one chord share a velocity.
        const uint32_t seed = Hash(index * 2654435761U + static_cast<uint32_t>(offset * 16));
        // With humanize 6 the remainder is 0 to 12, so the change is -6 to 6.
        const int h = humanize ? static_cast<int>(seed % (2 * humanize + 1)) - humanize : 0;
        size_t start = 0;
        while (start <= body.size()) {
          size_t dot = body.find('.', start);
          std::string pitchText = body.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
          if (!pitchText.empty()) {
            Note note;
            note.beat = offset + beat;
            note.length = len * gate;
            note.pitch = pitchOf(pitchText, offset + beat);
            // The minimum is 1 because MIDI treats a note-on with velocity 0 as a note-off.
            note.velocity = std::max(1, std::min(127, vel + h));
            last.push_back(notes.size());
            notes.push_back(note);
          }
          if (dot == std::string::npos) break;
          start = dot + 1;
        }
      }
      // Time advances by the full length; the gate shortens only the sound.
      beat += len;
    }
    return beat;
  };

  std::vector<Note> notes;
  const double patternBeats = expandOnce(0, notes);
  // An empty pattern has no length, and the division below needs one.
  if (patternBeats <= 0) return {};
  const double reps = loopBeats / patternBeats;
  if (std::abs(reps - std::round(reps)) > 1e-9)
    throw std::runtime_error(where + ": pattern of " + std::to_string(patternBeats) +
                             " beats does not divide the loop");
  // Starts at 1 since the first pass is already in `notes`: a pattern of 4 beats in a loop of 16
  // runs three more times, at 4, 8 and 12.
  for (int r = 1; r < static_cast<int>(std::round(reps)); ++r) expandOnce(r * patternBeats, notes);
  return notes;
}

}  // namespace Content
