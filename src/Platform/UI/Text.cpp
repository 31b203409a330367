/*
 * Lays out a string in a font and turns it into textured quads. The text is decoded to code
 * points, LayoutAt breaks them into lines at one font size, Layout picks the size and cuts surplus
 * lines, and PopulateMesh places the glyphs. Glyphs are requested in real pixels and their
 * measures divided by the pixel scale, so layout stays in the rectangle's units. The box comes
 * from the rectangle's cached size, which must have been resolved beforehand.
 */
#include "Platform/UI/Text.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/RectTransform.h"

namespace Engine::UI {

// Never fails: each byte that starts no valid sequence becomes U+FFFD and decoding resumes at the
// next byte, so one bad byte cannot swallow the text after it.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    bool ok = extra >= 0 && i + size_t(extra) < s.size();
    char32_t cp = 0;
    if (ok) {
      cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
      for (int k = 1; ok && k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2)
          ok = false;
        else
          cp = (cp << 6) | (cc & 0x3F);
      }
      // Overlong forms, surrogates and values past Unicode are malformed too.
      static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
      // C0 80 would decode to 0, below the two-byte minimum of 0x80, so it yields two U+FFFD
      // instead.
      if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

float Text::PixelScale() const {
  // A positive walk scale takes precedence over asking the canvas. Every other path also answers a
  // positive number, as the layout divides by it.
  if (walkPixelScale_ > 0) return walkPixelScale_;
  Canvas* c = canvas();
  if (!c) return 1.0f;
  Canvas* root = c->rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1.0f;
  return root->scaleFactor() > 0 ? root->scaleFactor() : 1.0f;
}

TextLayout Text::LayoutAt(int size, float pixelScale, const std::vector<char32_t>& cps, Vec2 box, bool wrap) const {
  TextLayout L;
  L.fontSize = size;
  L.codepoints = cps;
  if (!font || size <= 0) return L;
  FontBackend& backend = GetFontBackend();
  // Size 20 at scale 1.5 asks for 30-pixel glyphs; an advance of 15 pixels then counts as 10
  // units.
  int px = std::max(1, int(std::lround(size * pixelScale)));
  FontMetrics m = backend.Metrics(*font, px);
  L.lineHeight = m.lineHeight / pixelScale * lineSpacing;
  // Half of the line's spare height goes above the glyphs: line height 24, ascent 18 and descent 4
  // leave 2, so the baseline lies 19 pixels below the line's top.
  L.ascent = (m.ascent + (m.lineHeight - m.ascent - m.descent) * 0.5f) / pixelScale;
  std::vector<float> adv(cps.size());
  GlyphInfo g;
  for (size_t i = 0; i < cps.size(); ++i) {
    backend.Glyph(*font, cps[i], px, g);
    adv[i] = g.advance / pixelScale;
  }
  size_t start = 0;
  float pen = 0;
  long lastSpace = -1;
  float widthAtSpace = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t cp = cps[i];
    if (cp == U'\n') {
      L.lines.push_back({start, i - start, pen});
      start = i + 1;
      pen = 0;
      lastSpace = -1;
      continue;
    }
    // A space never starts a wrap, so it may hang past the edge. Requiring i > start puts at least
    // one glyph on each wrapped line, however narrow the box.
    if (wrap && cp != U' ' && pen + adv[i] > box.x + 1e-3f && i > start) {
      if (lastSpace >= long(start)) {
        L.lines.push_back({start, size_t(lastSpace) - start, widthAtSpace});
        // The part after the space moves down with its width. With "ab cd", advances of 10 and a
        // box of 45, the d overflows at pen 40: the first line keeps width 20 and the pen becomes
        // 40 - 30 = 10, the width of c.
        pen -= widthAtSpace + adv[size_t(lastSpace)];
        start = size_t(lastSpace) + 1;
      } else {
        // With no space on the line the word itself is split before this glyph.
        L.lines.push_back({start, i - start, pen});
        start = i;
        pen = 0;
      }
      lastSpace = -1;
    }
    if (cp == U' ') {
      lastSpace = long(i);
      widthAtSpace = pen;
    }
    pen += adv[i];
  }
  // The last line has no break to close it; empty text therefore still gives one line.
  L.lines.push_back({start, cps.size() - start, pen});
  for (const auto& line : L.lines) L.width = std::max(L.width, line.width);
  L.height = float(L.lines.size()) * L.lineHeight;
  return L;
}

TextLayout Text::Layout() const {
  std::vector<char32_t> cps = DecodeUtf8(text);
  RectTransform* rt = rectTransform();
  Vec2 box = rt ? rt->cachedRect().size() : Vec2{0, 0};
  float scale = PixelScale();
  bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
  // A size fits when its lines stay inside the box both ways (a wrapped word longer than the width does not).
  auto fits = [&](const TextLayout& l) { return l.height <= box.y + 1e-3f && l.width <= box.x + 1e-3f; };
  TextLayout L;
  if (resizeTextForBestFit && font) {
    // Tolerates minimum and maximum given in the wrong order, and sizes below 1.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)),
        hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // The smallest size is the result when nothing larger fits, even if it overflows too.
    L = LayoutAt(lo, scale, cps, box, wrap);
    while (lo < hi) {
      // Rounds up so the search ends: with lo 10 and hi 11, rounding down would try 10 forever.
      int mid = (lo + hi + 1) / 2;
      TextLayout t = LayoutAt(mid, scale, cps, box, wrap);
      if (fits(t)) {
        lo = mid;
        L = std::move(t);
      } else {
        hi = mid - 1;
      }
    }
    if (L.fontSize != lo) L = LayoutAt(lo, scale, cps, box, wrap);
  } else {
    L = LayoutAt(fontSize, scale, cps, box, wrap);
  }
  if (verticalOverflow == VerticalWrap::Truncate && L.lineHeight > 0) {
    // Only whole lines stay: a box 50 high with lines of 20 keeps two, and one lower than a single
    // line keeps none.
    size_t keep = size_t(std::floor((box.y + 1e-3f) / L.lineHeight));
    if (L.lines.size() > keep) L.lines.resize(keep);
    // The widest line may have been cut, so the width is measured again.
    L.width = 0;
    for (const auto& line : L.lines) L.width = std::max(L.width, line.width);
    L.height = float(L.lines.size()) * L.lineHeight;
  }
  return L;
}

float Text::preferredWidth() const {
  if (!font) return 0;
  // Without wrapping only newlines break lines; best fit is ignored and fontSize used.
  return LayoutAt(fontSize, PixelScale(), DecodeUtf8(text), {1e9f, 1e9f}, false).width;
}

float Text::preferredHeight() const {
  if (!font) return 0;
  RectTransform* rt = rectTransform();
  Vec2 box = rt ? rt->cachedRect().size() : Vec2{1e9f, 1e9f};
  // Wraps at the current box width, so the answer changes with that width, but leaves the height
  // unbounded.
  return LayoutAt(fontSize, PixelScale(), DecodeUtf8(text), {box.x, 1e9f}, horizontalOverflow == HorizontalWrap::Wrap)
      .height;
}

void Text::PopulateMesh(MeshBuilder& mesh) const {
  if (text.empty()) return;
  if (!font) {
    if (!warnedNoFont_) {
      // The mesh is rebuilt every drawn frame, so the flag keeps the warning to one per text.
      warnedNoFont_ = true;
      Log::Warning(Log::Format("Text '{0}': no font; nothing drawn", name()));
    }
    return;
  }
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->cachedRect();
  if (!HasArea(r)) return;
  TextLayout L = Layout();
  if (L.lines.empty()) return;
  float scale = PixelScale();
  // The same rounding as in LayoutAt, so the glyphs drawn have the pixel size that was measured.
  int px = std::max(1, int(std::lround(L.fontSize * scale)));
  FontBackend& backend = GetFontBackend();
  int a = static_cast<int>(alignment);
  // The value is read as row * 3 + column: 5 gives row 1 and column 2, so 0.5 centres the block
  // vertically and 1 pushes each line to the right edge.
  float vAlign = (a / 3) * 0.5f, hAlign = (a % 3) * 0.5f;
  float top = r.yMax() - (r.height - L.height) * vAlign;
  GlyphInfo g;
  for (size_t k = 0; k < L.lines.size(); ++k) {
    const TextLine& line = L.lines[k];
    float baseline = top - float(k) * L.lineHeight - L.ascent;
    float pen = r.x + (r.width - line.width) * hAlign;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
      if (!backend.Glyph(*font, L.codepoints[i], px, g)) {
        backend.Glyph(*font, 0xFFFD, px, g);
      }
      // A glyph with no picture adds no quad but still advances the pen below.
      if (g.texture && g.quad.width > 0 && g.quad.height > 0) {
        float x0 = pen + g.quad.x / scale, y0 = baseline + g.quad.y / scale;
        float x1 = x0 + g.quad.width / scale, y1 = y0 + g.quad.height / scale;
        const Vec2 p[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        // Texture v grows downward while positions grow upward, so the bottom corners take
        // uvMax.y.
        const Vec2 uv[4] = {
            {g.uvMin.x, g.uvMax.y}, {g.uvMin.x, g.uvMin.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMax.x, g.uvMax.y}};
        mesh.SetTexture(g.texture);
        mesh.AddQuad(p, uv, color);
      }
      pen += g.advance / scale;
    }
  }
}

}  // namespace Engine::UI
