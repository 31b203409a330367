#pragma once
// Score — the small text format of the music sources.
//
//   Song        the key, tempo, length and chord progression of each mode ("normal", "horror")
//   Score       a character's parts; each part has per-mode options and a pattern
//   LoadSong(path) / LoadScore(path)   parse a file; errors throw std::runtime_error with file:line
//   ExpandPart(part, mode, song)       the part's notes for one loop, in beats, with MIDI pitches
//
// Pitches in a pattern are written against the chord that sounds at the note's start (c1 root, c2 third,
// c3 fifth, c4 seventh or octave; ^ and v step to the scale note above or below), against the key (d1..d7),
// as note names (C4, F#3) or as drum names (kick, snare, ...). That is what keeps every loop of a mode on
// one progression: the same pattern follows the chords of whichever mode it is rendered in.
#include <map>
#include <string>
#include <vector>

namespace Content {

struct Chord {
  int root = 0;            // pitch class 0..11
  std::vector<int> tones;  // semitones above the root: third, fifth, seventh...
  double beats = 4;
};

struct ModeInfo {
  std::string name;
  double tempo = 100;         // beats per minute
  int beats = 16;             // loop length in beats
  double seconds = 0;         // exact loop length, when it is not a whole number of frames of the beats
  int tonic = 0;              // pitch class of the key
  std::vector<int> scale;     // seven semitone offsets from the tonic
  std::vector<Chord> chords;  // one pass through the progression fills the loop
  double reverbRoom = 0.4, reverbLevel = 0.5;
};

struct Song {
  std::map<std::string, ModeInfo> modes;
  const ModeInfo& Mode(const std::string& name) const;
};

struct PartMode {
  std::map<std::string, std::string> options;  // program, bank, gain, pan, reverb, chorus, center, gate, ...
  std::vector<std::string> tokens;             // the pattern, one token per note or rest
};

struct Part {
  std::string name;
  std::string kind;                            // drums | inst | voice | synth
  std::map<std::string, std::string> options;  // shared by both modes
  std::map<std::string, PartMode> modes;
  std::string Option(const std::string& mode, const std::string& key, const std::string& fallback) const;
  double Number(const std::string& mode, const std::string& key, double fallback) const;
};

struct Score {
  std::string character;
  std::string sound;  // one line: what the character sounds like
  std::vector<Part> parts;
};

struct Note {
  double beat = 0;    // start, in beats from the loop start
  double length = 1;  // sounding length in beats
  int pitch = 60;     // MIDI note
  int velocity = 90;  // 1..127
};

Song LoadSong(const std::string& path);
Score LoadScore(const std::string& path);
std::vector<Note> ExpandPart(const Part& part, const std::string& mode, const Song& song);
int DrumNote(const std::string& name);                        // -1 when unknown
double PatternBeats(const std::vector<std::string>& tokens);  // length of one pass of a pattern
Chord ParseChordSymbol(const std::string& text);              // "Am", "G7:4"

}  // namespace Content
