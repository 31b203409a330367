#pragma once
// Texture — an image the renderer can draw, known by size everywhere and by pixels only where drawn.
//
//   Texture::FromFile(file, w, h)     an encoded image file (PNG); the renderer decodes it when first drawn
//   Texture::FromPixels(w, h, rgba)   straight-alpha RGBA8 pixels, top row first (glyph atlases, made images)
//   width(), height()                 pixels
//   id()                              unique per texture, for renderer caches
//   version()                         goes up whenever the pixels change (UpdatePixels), so caches re-upload
//   ReadPngSize(bytes)                the size in a PNG's header, without decoding (headless needs sizes too)
//
// Textures are shared (std::shared_ptr) and live as long as a sprite or the resource store holds them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine::UI {

class Texture {
 public:
  static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  uint32_t version() const { return version_; }
  const std::filesystem::path& file() const { return file_; }     // empty for pixel textures
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // empty for file textures
  bool smooth = true;                                             // bilinear filtering (false: nearest)

  // Replaces the pixels (same size or new size); bumps the version.
  void UpdatePixels(int width, int height, std::vector<uint8_t> rgba);
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  void MarkChanged() { ++version_; }

  static std::optional<std::pair<int, int>> ReadPngSize(std::span<const uint8_t> bytes);
  static std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);

  Texture(int width, int height);

 private:
  int width_ = 0, height_ = 0;
  uint64_t id_ = 0;
  uint32_t version_ = 1;
  std::filesystem::path file_;
  std::vector<uint8_t> pixels_;
};

}  // namespace Engine::UI
