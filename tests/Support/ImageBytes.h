#pragma once
// Small encoded images made in memory, for tests of image decoding and downloads.
//
//   PngBytes(w, h, colour)          an RGBA PNG of one colour (r, g, b, a)
//   GreyPngBytes(w, h, level)       an 8-bit grey PNG without alpha
//   JpegBytes(w, h, r, g, b)        a baseline JPEG of one colour (quality 95)
#include <cstdint>
#include <string>

namespace TestSupport {

std::string PngBytes(int width, int height, std::uint32_t rgba = 0x10a0f0ff);
std::string GreyPngBytes(int width, int height, std::uint8_t level);
std::string JpegBytes(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace TestSupport
