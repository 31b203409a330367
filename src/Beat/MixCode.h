#pragma once
// MixCode — a stage mix as a short text the player can copy and paste: "TB1N-AsBmCp----------1-7".
//
//   "TB1"          the format
//   theme          N (normal), C (Christmas), X (Christmas horror), H (horror)
//   "-"
//   7 slot pairs   the character as a letter (A = 0 … T = 19), then its state: p plays, m muted, s solo,
//                  z solo and muted; an empty slot is "--"
//   "-" check      one letter or digit (base 32) summing the text before it, so a mistyped code is refused
//
//   Encode(mix)                       the code
//   Decode(text, characters, why)     the mix, or nothing with why: wrong length or format, an unknown theme,
//                                     character or state, a character past `characters`, a character on two
//                                     slots, two solos, a wrong check. Spaces around the code are ignored.
#include <optional>
#include <string>
#include <string_view>

#include "Beat/StageMix.h"

namespace Thrumbo::MixCode {

inline constexpr int kMaxCharacters = 26;

std::string Encode(const StageMix& mix);
std::optional<StageMix> Decode(std::string_view text, int characters, std::string* why = nullptr);

}  // namespace Thrumbo::MixCode
