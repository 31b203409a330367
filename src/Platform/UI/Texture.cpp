/*
 * Builds textures from a file path or from raw RGBA bytes, and reads a PNG's size from its first
 * 24 bytes. The path overload of ReadPngSize only loads those bytes and hands them to the span
 * overload, which does the checking.
 */
#include "Platform/UI/Texture.h"

#include <atomic>
#include <fstream>

namespace Engine::UI {
namespace {
// Starts at 1, so 0 is not handed out as an id; atomic, so textures made on several threads still
// get different ids.
std::atomic<uint64_t> gNextTextureId{1};

// Each byte is widened before the shift; as an int, a first byte of 0x80 or more would shift into
// the sign bit.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height), id_(gNextTextureId++) {}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, int width, int height) {
  auto t = std::make_shared<Texture>(width, height);
  t->file_ = std::move(file);
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  auto t = std::make_shared<Texture>(width, height);
  // Pads with zeros or cuts, so the buffer matches the size: 2×2 always holds 16 bytes. A negative
  // side counts as 0.
  rgba.resize(size_t(std::max(0, width)) * size_t(std::max(0, height)) * 4, 0);
  t->pixels_ = std::move(rgba);
  return t;
}

void Texture::UpdatePixels(int width, int height, std::vector<uint8_t> rgba) {
  width_ = width;
  height_ = height;
  rgba.resize(size_t(std::max(0, width)) * size_t(std::max(0, height)) * 4, 0);
  pixels_ = std::move(rgba);
  ++version_;
}

// A PNG opens with an 8-byte signature and then the IHDR chunk: length, "IHDR", width, height (big-endian).
std::optional<std::pair<int, int>> Texture::ReadPngSize(std::span<const uint8_t> b) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature 8, chunk length 4, "IHDR" 4, width 4 and height 4 make 24, hence the offsets 12, 16
  // and 20 below.
  if (b.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (b[i] != kSignature[i]) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  uint32_t w = BigEndian32(&b[16]), h = BigEndian32(&b[20]);
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
  return std::pair<int, int>{int(w), int(h)};
}

std::optional<std::pair<int, int>> Texture::ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  uint8_t header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (in.gcount() != sizeof header) return std::nullopt;
  return ReadPngSize(std::span<const uint8_t>(header, sizeof header));
}

}  // namespace Engine::UI
