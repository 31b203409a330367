#pragma once
// Art — SVG to pixels, and the colour helpers of the character painter.
//
//   Rgb / ParseRgb("#RRGGBB") / Hex(c)   colours
//   Horror(c)          the same colour made eerie: drained, darkened and pulled toward a bruised violet-green
//   Shade(c, f)        darker (f < 1) or lighter (f > 1)
//   Canvas             an RGBA picture; Draw(svg, x, y, w, h) paints an SVG document into a rectangle;
//                      SavePng(path) writes straight-alpha PNG (deterministic: no time stamps)
//   SvgSize(svg)       the document's own size in pixels
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace Content {

struct Rgb {
  double r = 0, g = 0, b = 0;  // 0..1
};

Rgb ParseRgb(const std::string& hex);
std::string Hex(const Rgb& c);
Rgb Horror(const Rgb& c);
Rgb Shade(const Rgb& c, double f);
Rgb Mix(const Rgb& a, const Rgb& b, double t);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void Draw(const std::string& svg, double x, double y, double w, double h);
  void SavePng(const std::string& path);
  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_surface_t* Surface() const { return surface_; }  // for drawing with cairo directly (glyphs)

 private:
  int width_, height_;
  cairo_surface_t* surface_;
};

void SvgSize(const std::string& svg, double& width, double& height);

}  // namespace Content
