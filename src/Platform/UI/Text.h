#pragma once
// Text — a UTF-8 label laid out in its rectangle.
//
//   text, font, fontSize (canvas units), lineSpacing (× the font's line height), color
//   alignment                   TextAnchor: where the block of lines sits in the rectangle
//   horizontalOverflow          Wrap: lines break at spaces (long words at any letter) to fit the width;
//                               Overflow: lines only break at '\n'
//   verticalOverflow            Truncate: lines that do not fit the height are dropped; Overflow: all kept
//   resizeTextForBestFit        picks the largest size in resizeTextMinSize–resizeTextMaxSize that fits
//   Layout()                    the lines as they will be drawn (size used, line ranges and widths)
//   preferredWidth() / preferredHeight()   unwrapped width and the height of the lines at fontSize
//
// Glyphs are rasterised at the canvas's pixel size (fontSize × scale factor) so scaled canvases stay
// sharp. Outline and Shadow components beside the text draw its outline. Without a font, a non-empty label
// logs once and draws nothing; invalid UTF-8 shows as U+FFFD.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutGroup.h"

namespace Engine::UI {

class Font;

struct TextLine {
  size_t first = 0;  // index into the decoded code points
  size_t count = 0;
  float width = 0;  // canvas units
};

struct TextLayout {
  int fontSize = 0;
  float lineHeight = 0;  // canvas units, spacing applied
  float ascent = 0;
  std::vector<char32_t> codepoints;
  std::vector<TextLine> lines;  // after truncation
  float width = 0;              // widest line
  float height = 0;             // lines × line height
};

class Text : public Graphic {
 public:
  enum class HorizontalWrap { Wrap, Overflow };
  enum class VerticalWrap { Truncate, Overflow };

  std::string text;
  std::shared_ptr<const Font> font;
  int fontSize = 14;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  TextLayout Layout() const;
  float preferredWidth() const;
  float preferredHeight() const;

  void PopulateMesh(MeshBuilder& mesh) const override;

 private:
  TextLayout LayoutAt(int size, float pixelScale, const std::vector<char32_t>& cps, Vec2 box, bool wrap) const;
  float PixelScale() const;
  mutable bool warnedNoFont_ = false;
};

// UTF-8 to code points; a malformed sequence becomes U+FFFD and decoding goes on after it.
std::vector<char32_t> DecodeUtf8(const std::string& text);

}  // namespace Engine::UI
