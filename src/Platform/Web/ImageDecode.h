#pragma once
// ImageDecode — turns downloaded bytes into pixels, refusing anything that is not a plain PNG or JPEG.
//
//   Web::DecodeImage(bytes [, limits] [, &why])   straight-alpha RGBA8 pixels, top row first; nullopt with why:
//                                  not PNG or JPEG by its first bytes, larger than the limits (read from the
//                                  header, before any pixel is decoded), or damaged anywhere (a damaged JPEG is
//                                  refused, not shown half grey)
//   Web::SniffImage(bytes)          which format the first bytes announce
//
// Decoding happens in memory only; nothing is written to disk. Safe to call from any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::Web {

struct ImageLimits {
  int maxWidth = 2048;
  int maxHeight = 2048;
};

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
};

enum class ImageFormat { Unknown, Png, Jpeg };

ImageFormat SniffImage(std::span<const std::uint8_t> bytes);
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {},
                                        std::string* why = nullptr);

}  // namespace Engine::Web
