/*
 * Converts a stage mix to a fixed-length text and back. Both directions share the length
 * constants, the theme table and the check function, so a change to the layout must be made in
 * Encode and Decode together. Decode works from the outside in (spaces, length, separators, check,
 * theme, slots) and stops at the first failure with a reason.
 */
#include "Beat/MixCode.h"

#include <array>

namespace Thrumbo::MixCode {
namespace {

constexpr std::string_view kFormat = "TB1";
constexpr std::string_view kCheckDigits = "0123456789ABCDEFGHJKLMNPQRSTUVWX";
// With seven slots the body is 3 + 1 + 1 + 14 = 19 characters, and the whole code 21.
constexpr size_t kBodyLength = 3 + 1 + 1 + 2 * kMixSlots;  // before "-" and the check
constexpr size_t kLength = kBodyLength + 2;

constexpr std::array<std::pair<StateGame, char>, 4> kThemes{{{StateGame::Nomal, 'N'},
                                                             {StateGame::Christmas, 'C'},
                                                             {StateGame::ChristmasHorror, 'X'},
                                                             {StateGame::Horror, 'H'}}};

// Unsigned overflow wraps, which does not alter the result, since 32 divides the wrap modulus. For
// "TB": 84 * 31 + 66 = 2670, and 2670 % 32 = 14, which gives 'E'.
char Check(std::string_view body) {
  unsigned sum = 0;
  for (size_t i = 0; i < body.size(); ++i) sum = sum * 31 + static_cast<unsigned char>(body[i]);
  return kCheckDigits[sum % kCheckDigits.size()];
}

char StateLetter(const SlotMix& s) { return s.solo ? (s.mute ? 'z' : 's') : (s.mute ? 'm' : 'p'); }

// Lets each test in Decode refuse in one statement; why may be null.
std::optional<StageMix> Refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return std::nullopt;
}

}  // namespace

std::string Encode(const StageMix& mix) {
  std::string code(kFormat);
  // Stays in place for a theme that has no row in kThemes.
  char theme = 'N';
  for (const auto& [state, letter] : kThemes)
    if (state == mix.theme) theme = letter;
  code += theme;
  code += '-';
  for (const SlotMix& s : mix.slots) {
    // An index that has no letter is written as an empty slot, keeping the length fixed.
    if (s.character < 0 || s.character >= kMaxCharacters) {
      code += "--";
      continue;
    }
    // Character 2, muted, becomes "Cm".
    code += static_cast<char>('A' + s.character);
    code += StateLetter(s);
  }
  // Taken before the second '-' is added, so it covers exactly the kBodyLength characters that
  // Decode sums.
  const char check = Check(code);
  code += '-';
  code += check;
  return code;
}

std::optional<StageMix> Decode(std::string_view text, int characters, std::string* why) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  // Every fixed index below relies on this exact length.
  if (text.size() != kLength) return Refuse(why, "not the length of a mix code");
  if (text.substr(0, kFormat.size()) != kFormat || text[4] != '-' || text[kBodyLength] != '-')
    return Refuse(why, "not a mix code");
  if (Check(text.substr(0, kBodyLength)) != text[kBodyLength + 1]) return Refuse(why, "the check letter is wrong");
  StageMix mix;
  bool themeKnown = false;
  for (const auto& [state, letter] : kThemes)
    if (letter == text[3]) {
      mix.theme = state;
      themeKnown = true;
    }
  if (!themeKnown) return Refuse(why, "unknown theme");
  std::array<bool, kMaxCharacters> used{};
  int solos = 0;
  for (int i = 0; i < kMixSlots; ++i) {
    // Slot 2 reads positions 9 and 10; slot 6 ends at 18, the last of the body.
    const char c = text[5 + 2 * i], st = text[6 + 2 * i];
    if (c == '-' && st == '-') continue;
    // Keeps the index inside used[], whatever count the caller passes in characters.
    if (c < 'A' || c >= 'A' + kMaxCharacters) return Refuse(why, "unknown character");
    const int character = c - 'A';
    if (character >= characters) return Refuse(why, "no such character");
    if (used[character]) return Refuse(why, "a character on two slots");
    used[character] = true;
    SlotMix& s = mix.slots[i];
    s.character = character;
    switch (st) {
      case 'p':
        break;
      case 'm':
        s.mute = true;
        break;
      case 's':
        s.solo = true;
        break;
      case 'z':
        s.solo = s.mute = true;
        break;
      default:
        return Refuse(why, "unknown slot state");
    }
    // Solo and muted ('z') counts as a solo too.
    if (s.solo && ++solos > 1) return Refuse(why, "two solos");
  }
  return mix;
}

}  // namespace Thrumbo::MixCode
