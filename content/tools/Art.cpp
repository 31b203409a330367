/*
 * Converts colours between "#RRGGBB" text and 0..1 channels, derives tints from them, and renders
 * SVG text through librsvg onto a cairo surface. Horror chains the other helpers: Mix toward grey
 * and two tints, then Shade. A Canvas owns its surface until destruction, and successive Draw
 * calls accumulate on it until SavePng writes the result. Bad input and failed rendering or
 * writing end in std::runtime_error.
 */
#include "Art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "AudioFile.h"

namespace Content {

Rgb ParseRgb(const std::string& hex) {
  unsigned v = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%06x", &v) != 1)
    throw std::runtime_error("bad colour " + hex);
  // For "#4E5A3C" the top byte is 0x4E = 78, so red becomes 78 / 255, about 0.306.
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::string Hex(const Rgb& c) {
  // Clamping first holds a channel to two hex digits, so seven characters and the terminator fill
  // buf exactly.
  auto to = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", to(c.r), to(c.g), to(c.b));
  return buf;
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Shade(const Rgb& c, double f) {
  // Up to 1 the factor scales toward black; above 1 the excess is the share of white, so f = 1.25
  // takes 0.4 to 0.55.
  if (f <= 1) return {c.r * f, c.g * f, c.b * f};
  return Mix(c, {1, 1, 1}, f - 1);
}

Rgb Horror(const Rgb& c) {
  const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  Rgb drained = Mix(c, {grey, grey, grey}, 0.55);
  Rgb bruise = Mix(drained, ParseRgb("#4E5A3C"), 0.25);
  bruise = Mix(bruise, ParseRgb("#3B2A4A"), 0.2);
  return Shade(bruise, 0.92);
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::~Canvas() { cairo_surface_destroy(surface_); }

void Canvas::Draw(const std::string& svg, double x, double y, double w, double h) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string what = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("bad SVG: " + what);
  }
  cairo_t* cr = cairo_create(surface_);
  RsvgRectangle viewport{x, y, w, h};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  // The handle and context are released before the result is tested, so the throw below leaks
  // neither.
  g_object_unref(handle);
  if (!ok) {
    std::string what = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("cannot render SVG: " + what);
  }
}

void Canvas::SavePng(const std::string& path) {
  MakeParentDirs(path);
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void SvgSize(const std::string& svg, double& width, double& height) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string what = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("bad SVG: " + what);
  }
  gdouble w = 0, h = 0;
  const bool known = rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h);
  g_object_unref(handle);
  if (!known) throw std::runtime_error("SVG has no size in pixels");
  // The outputs are assigned only on success; after a throw the caller's values are unchanged.
  width = w, height = h;
}

}  // namespace Content
