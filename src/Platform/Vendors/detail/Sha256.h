#pragma once
// Sha256 — the SHA-256 digest, for ids the stand-ins derive one way from the device identifier, so the
// identifier itself (the save files' key) never reaches what they write.
//
//   Sha256Hex(text)                       64 lowercase hex digits
//   DerivedId(purpose, deviceId, digits)  the first `digits` hex digits of Sha256Hex(purpose + ":" + deviceId);
//                                         each purpose gives an id unrelated to the others'
#include <cstddef>
#include <string>
#include <string_view>

namespace Vendors::detail {

std::string Sha256Hex(std::string_view text);
std::string DerivedId(std::string_view purpose, std::string_view deviceId, size_t digits = 32);

}  // namespace Vendors::detail
