#pragma once
// Font — a TrueType font file from the resource store, and the metrics interface that measures it.
//
//   Font::Load("Fonts/DejaVuSans")     Resources/Fonts/DejaVuSans.ttf (loaded once, shared); missing or not
//                                      a font file: one log line, null
//   Font::FromFile(path)               a font outside the store (tools, fallbacks found at run time)
//   file()                             where it is read from
//
//   FontBackend                        measures and rasterises glyphs: ascent/descent/line height in pixels
//                                      at a pixel size, and a glyph's advance, quad and atlas texture. The
//                                      desktop layer installs one over its font library; without it a
//                                      simple fallback measures text (fixed proportions of the size) and
//                                      gives no glyph images, so text lays out headless but draws nothing.
//   SetFontBackend(backend) / GetFontBackend()
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Engine/Math.h"

namespace Engine::UI {

class Texture;

class Font {
 public:
  static std::shared_ptr<const Font> Load(const std::string& path);
  static std::shared_ptr<const Font> FromFile(const std::filesystem::path& file);
  static void RegisterLoader();

  const std::filesystem::path& file() const { return file_; }
  std::string name;

  explicit Font(std::filesystem::path file) : file_(std::move(file)) {}

 private:
  std::filesystem::path file_;
};

struct GlyphInfo {
  float advance = 0;  // pixels the pen moves on
  Rect quad;          // relative to the pen on the baseline, y up: x, y (bottom), width, height
  Vec2 uvMin{0, 0}, uvMax{0, 0};
  const Texture* texture = nullptr;  // null: nothing to draw (spaces, fallback metrics)
};

struct FontMetrics {
  float ascent = 0;      // above the baseline, pixels
  float descent = 0;     // below the baseline, positive, pixels
  float lineHeight = 0;  // baseline to baseline
};

class FontBackend {
 public:
  virtual ~FontBackend() = default;
  virtual FontMetrics Metrics(const Font& font, int pixelSize) = 0;
  // False when the glyph is unknown; advance is still filled where possible.
  virtual bool Glyph(const Font& font, char32_t codepoint, int pixelSize, GlyphInfo& out) = 0;
};

// Fixed proportions: advance 0.55 × size (spaces 0.3), ascent 0.8, descent 0.2, line 1.17.
class FallbackFontBackend : public FontBackend {
 public:
  FontMetrics Metrics(const Font& font, int pixelSize) override;
  bool Glyph(const Font& font, char32_t codepoint, int pixelSize, GlyphInfo& out) override;
};

void SetFontBackend(std::shared_ptr<FontBackend> backend);  // null: the fallback
FontBackend& GetFontBackend();

}  // namespace Engine::UI
