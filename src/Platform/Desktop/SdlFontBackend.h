#pragma once
// SdlFontBackend — the UI toolkit's font metrics and glyph images through SDL_ttf.
//
//   SdlFontBackend::Install()   TTF_Init and UI::SetFontBackend; false (logged once) when SDL_ttf fails,
//                               leaving the fallback metrics in place. Needs no video device.
//   Glyphs are rendered white (alpha coverage) once per font, pixel size and code point, and packed into
//   1024 × 1024 atlas textures (new pages as they fill); the text's colour comes from the vertex colours.
//   A font file that does not open logs once and measures with the fallback.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/UI/Font.h"
#include "Platform/UI/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::Desktop {

class SdlFontBackend : public UI::FontBackend {
 public:
  static bool Install();
  ~SdlFontBackend() override;

  UI::FontMetrics Metrics(const UI::Font& font, int pixelSize) override;
  bool Glyph(const UI::Font& font, char32_t codepoint, int pixelSize, UI::GlyphInfo& out) override;
  size_t atlasPages() const { return pages_.size(); }

 private:
  // One font file: its opened sizes and its glyphs by (pixel size, code point). Looked up by path, the
  // last one used first (labels draw many glyphs of one font in a row).
  struct Face {
    std::string path;
    bool failed = false;
    std::unordered_map<int, TTF_Font*> sizes;
    std::unordered_map<uint64_t, UI::GlyphInfo> glyphs;
  };
  Face& FaceOf(const UI::Font& font);
  TTF_Font* Open(Face& face, int pixelSize);
  bool Pack(int w, int h, int& x, int& y, size_t& page);

  std::vector<std::unique_ptr<Face>> faces_;
  Face* last_ = nullptr;
  std::vector<std::shared_ptr<UI::Texture>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  UI::FallbackFontBackend fallback_;
};

}  // namespace Engine::Desktop
