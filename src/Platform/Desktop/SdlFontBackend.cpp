/*
 * Turns font files into line metrics and glyph pictures for the UI. A glyph request finds its face
 * by path, then the glyph in that face's cache; on a miss the font is opened at the wanted size,
 * and the glyph is rendered, packed into an atlas page and remembered. The packing position is
 * shared by all faces and belongs to the newest page. Fonts that do not open are answered by the
 * fallback backend.
 */
#include "Platform/Desktop/SdlFontBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "Platform/Engine/Log.h"

namespace Engine::Desktop {
namespace {
constexpr int kPage = 1024;
constexpr int kPad = 1;  // keeps bilinear sampling from bleeding between glyphs
}  // namespace

// The first call decides for the whole process: later calls return its result, so a failed start
// is neither retried nor logged again.
bool SdlFontBackend::Install() {
  static bool installed = false, tried = false;
  if (tried) return installed;
  tried = true;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(Log::Format("Fonts: SDL_ttf did not start: {0}", TTF_GetError()));
    return false;
  }
  UI::SetFontBackend(std::make_shared<SdlFontBackend>());
  installed = true;
  return true;
}

SdlFontBackend::~SdlFontBackend() {
  // Once SDL_ttf has shut down, its fonts can no longer be closed through it.
  if (TTF_WasInit() == 0) return;
  for (auto& face : faces_)
    for (auto& [size, f] : face->sizes)
      if (f) TTF_CloseFont(f);
}

// Finds or creates the face for a path. Faces are held by pointer, so last_ and returned
// references stay valid when the vector grows.
SdlFontBackend::Face& SdlFontBackend::FaceOf(const UI::Font& font) {
  const std::string& path = font.file().native();
  if (last_ && last_->path == path) return *last_;
  for (auto& face : faces_)
    if (face->path == path) return *(last_ = face.get());
  faces_.push_back(std::make_unique<Face>());
  faces_.back()->path = path;
  return *(last_ = faces_.back().get());
}

// One failure marks the whole face, so other sizes are not tried and the error is logged once.
// Sizes opened earlier are still found, because the lookup comes first.
TTF_Font* SdlFontBackend::Open(Face& face, int size) {
  if (auto it = face.sizes.find(size); it != face.sizes.end()) return it->second;
  if (face.failed) return nullptr;
  TTF_Font* f = TTF_OpenFont(face.path.c_str(), size);
  if (!f) {
    face.failed = true;
    Log::Error(Log::Format("Fonts: '{0}' does not open: {1}", face.path, TTF_GetError()));
    return nullptr;
  }
  face.sizes[size] = f;
  return f;
}

UI::FontMetrics SdlFontBackend::Metrics(const UI::Font& font, int size) {
  TTF_Font* f = Open(FaceOf(font), size);
  if (!f) return fallback_.Metrics(font, size);
  // SDL_ttf gives the descent as a negative number below the baseline; -5 becomes 5 here.
  return {float(TTF_FontAscent(f)), float(-TTF_FontDescent(f)), float(TTF_FontLineSkip(f))};
}

// Shelf packing: glyphs fill a row left to right; a row as tall as its tallest glyph; a new page when full.
bool SdlFontBackend::Pack(int w, int h, int& x, int& y, size_t& page) {
  // A glyph too big for an empty page would not fit any page. With the padding, 1023 pixels is the
  // largest side.
  if (w + kPad > kPage || h + kPad > kPage) return false;
  if (pages_.empty()) {
    pages_.push_back(UI::Texture::FromPixels(kPage, kPage, {}));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  // A 30-pixel glyph at x = 1000 would need 1031 columns, so it starts a new row below the tallest
  // glyph of this one.
  if (shelfX_ + w + kPad > kPage) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kPad;
    shelfHeight_ = 0;
  }
  // Earlier pages are not filled further, but they stay in the list because cached glyphs point at
  // them.
  if (shelfY_ + h + kPad > kPage) {
    pages_.push_back(UI::Texture::FromPixels(kPage, kPage, {}));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  x = shelfX_;
  y = shelfY_;
  page = pages_.size() - 1;
  shelfX_ += w + kPad;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

bool SdlFontBackend::Glyph(const UI::Font& font, char32_t cp, int size, UI::GlyphInfo& out) {
  Face& face = FaceOf(font);
  // Size in the upper half, code point in the lower, so one character at two sizes gets two
  // entries.
  uint64_t key = (uint64_t(uint32_t(size)) << 32) | uint64_t(cp);
  if (auto it = face.glyphs.find(key); it != face.glyphs.end()) {
    out = it->second;
    return true;
  }
  TTF_Font* f = Open(face, size);
  if (!f) return fallback_.Glyph(font, cp, size, out);
  out = {};
  // The output is already cleared, so a character the font lacks leaves no stale quad behind; it
  // is not cached.
  if (!TTF_GlyphIsProvided32(f, Uint32(cp))) return false;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance);
  out.advance = float(advance);
  // Blanks need an advance but no picture, so they take no atlas space.
  if (cp != U' ' && cp != U'\t') {
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, Uint32(cp), SDL_Color{255, 255, 255, 255});
    // Converted so that the fourth byte of each pixel is the alpha copied below.
    SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    int x = 0, y = 0;
    size_t page = 0;
    // If rendering or packing fails, the glyph keeps its advance and is cached without a texture,
    // so the text still spaces correctly.
    if (s && s->w > 0 && s->h > 0 && Pack(s->w, s->h, x, y, page)) {
      UI::Texture& atlas = *pages_[page];
      auto& px = atlas.mutablePixels();
      SDL_LockSurface(s);
      for (int row = 0; row < s->h; ++row) {
        const Uint8* src = static_cast<const Uint8*>(s->pixels) + row * s->pitch;
        // For x = 10, y = 2 the first row starts at (2 * 1024 + 10) * 4 = 8232 bytes.
        Uint8* dst = px.data() + (size_t(y + row) * kPage + size_t(x)) * 4;
        for (int col = 0; col < s->w; ++col) {
          dst[col * 4 + 0] = 255;
          dst[col * 4 + 1] = 255;
          dst[col * 4 + 2] = 255;
          dst[col * 4 + 3] = src[col * 4 + 3];
        }
      }
      SDL_UnlockSurface(s);
      // The page may already be on the graphics side, and SdlRenderer uploads it again only when
      // its version differs.
      atlas.MarkChanged();
      // The rendered cell's top is the font's ascent above the baseline; its left edge is the pen.
      float ascent = float(TTF_FontAscent(f));
      // With an ascent of 20 and a cell 25 high, the quad runs from -5 to 20 around the baseline.
      out.quad = {0, ascent - float(s->h), float(s->w), float(s->h)};
      out.uvMin = {float(x) / kPage, float(y) / kPage};
      out.uvMax = {float(x + s->w) / kPage, float(y + s->h) / kPage};
      out.texture = pages_[page].get();
    }
    if (s) SDL_FreeSurface(s);
  }
  face.glyphs[key] = out;
  return true;
}

}  // namespace Engine::Desktop
