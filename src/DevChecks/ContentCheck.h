#pragma once
// ContentCheck — is a generated Resources/ folder complete enough for the game to rely on?
//
//   CheckContent(root)      every problem found, one line each naming the file (empty: complete):
//                           - every "AudioTable" entry (every eSoundName member but None, and BGM) names
//                             clips that exist;
//                           - every character loop is 48 kHz stereo of exactly its bar (460 800 frames
//                             normal, 329 136 horror), never above full scale, joins its start without a
//                             jump bigger than its own largest step, and keeps to its mode's key (C major,
//                             A harmonic minor) — the beat makers (characters 0-3) play unpitched drums;
//                           - the home music is at least 60 s;
//                           - every picture and skeleton the character, question and item tables name
//                             exists, and every character skeleton loads with skins S0-S3 and animations
//                             idle, animation (whole beats at 100 BPM) and animation2 (whole beats at
//                             140 BPM); the default skeleton has skin "default" and animation "idle";
//                             an atlas's regions lie inside it (checked without overflow) and its size is
//                             its picture's;
//                           - every sound named decodes (a damaged or truncated file, or a header claiming an
//                             absurd rate, is a problem, never an abort);
//                           - table entries are records of the right types and ranges: question sounds,
//                             item types, screen types and pool names the game knows; an empty table, one of
//                             nulls, -1 or the largest int everywhere, or a table that is a folder or not an
//                             object, is a problem named with its file.
//   CheckContentAndLog(root)  the same, each problem logged as an error; true when complete
//                             (what `thrumbo --check-content` runs)
//
// Reads files only; it does not touch the resource store's cache.
#include <filesystem>
#include <string>
#include <vector>

namespace Thrumbo {

std::vector<std::string> CheckContent(const std::filesystem::path& root);
bool CheckContentAndLog(const std::filesystem::path& root);

}  // namespace Thrumbo
