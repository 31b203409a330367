/*
 * Turns the description of a cut-out character into SVG pictures of its parts and the skeleton
 * they hang on. LoadLook reads a Look from JSON, MakeRig places bones and slots from its
 * measurements, Paint draws the parts for one skin, and SvgDocument wraps a single part as a
 * complete SVG. Bones use y up, while pictures use y down with their own bone at the origin, so
 * heights change sign between the two. The slot names given by Paint have to match those in
 * MakeRig, and the slot order there, not the order of painting, decides what covers what. Nothing
 * is kept between calls.
 */
#include "Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Content {
namespace {

std::string F(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative value such as -0.001 prints as "-0.00" and is trimmed to "-0"; this makes it
  // the same text as a true zero.
  if (s == "-0") s = "0";
  return s;
}

// Colours of one skin: horror skins pass every colour through Horror().
struct Palette {
  // Only colours passed through the call operator change with the skin. The constants below and
  // the literals written straight into the SVG look the same in both.
  bool horror = false;
  std::string operator()(const Rgb& c) const { return Hex(horror ? Horror(c) : c); }
  std::string operator()(const std::string& hex) const { return (*this)(ParseRgb(hex)); }
};

const char* kInk = "#2B1D2E";     // outlines and pupils
const char* kSocket = "#12080F";  // horror eye sockets and mouths
const char* kGlow = "#FF3B2F";    // horror irises

// Half-height of the body's outline above its centre at horizontal offset x (y up).
double TopAt(const Look& L, double x) {
  // Used by Top to find where ears and hair meet the body. An x beyond the body's edge is clamped
  // to the edge. For a round body with a = 100 and b = 80, x = 60 gives u = 0.6, k = 0.8 and a
  // height of 64.
  const double a = L.width / 2, b = L.height / 2;
  const double u = std::clamp(x / a, -1.0, 1.0);
  // The rounded corners are ignored here: a square body counts as full height across its whole
  // width.
  if (L.shape == "square") return b;
  // An upright pill is a half circle of radius a on straight sides. With a = 60, b = 100 and x =
  // 36 the height is 40 + 48 = 88.
  if (L.shape == "pill") return std::abs(u) < 0.0001 ? b : b - a + a * std::sqrt(std::max(0.0, 1 - u * u));
  double k = std::sqrt(std::max(0.0, 1 - u * u));
  // Drop and tri narrow towards the top, so the ellipse is pulled in: k = 0.8 becomes about 0.61.
  // The other curved shapes use the plain ellipse as an approximation of their outline.
  if (L.shape == "drop" || L.shape == "tri") k = std::pow(k, 2.2);
  return b * k;
}

// Returns the closed body outline centred on the origin, y down. Body uses it as clip, fill and
// stroke, and Silhouette uses it as well. The shape name is checked here, with an exception for
// one it does not know; TopAt does no such check. A new shape needs a branch here and, if an
// ellipse fits it badly, one in TopAt.
std::string BodyPath(const Look& L) {
  const double a = L.width / 2, b = L.height / 2;
  std::ostringstream p;
  const std::string& s = L.shape;
  if (s == "round" || s == "cloud") {
    if (s == "cloud") {
      // A ring of outward bulges.
      const int n = 9;
      p << "M";
      // Runs to n inclusive: ten points at 40 degree steps, the last landing on the first so that
      // the ninth bulge closes the ring.
      for (int i = 0; i <= n; ++i) {
        double t = -M_PI / 2 + 2 * M_PI * i / n;
        // The points lie on 0.92 of the half size. Neighbours are about 0.63 a apart, so an arc
        // radius of 0.36 a is just large enough to span them; a radius under half that distance
        // would be scaled up by the SVG renderer. Sweep flag 1 follows the clockwise walk and
        // turns the bulges outward, to roughly 1.05 a.
        double x = a * 0.92 * std::cos(t), y = b * 0.92 * std::sin(t);
        if (i == 0)
          p << F(x) << "," << F(y);
        else
          p << " A" << F(a * 0.36) << "," << F(b * 0.36) << " 0 0 1 " << F(x) << "," << F(y);
      }
      p << "Z";
      return p.str();
    }
    // Two half ellipses, because an SVG arc whose start and end coincide is not drawn at all.
    p << "M" << F(-a) << ",0 A" << F(a) << "," << F(b) << " 0 1 1 " << F(a) << ",0 A" << F(a) << "," << F(b)
      << " 0 1 1 " << F(-a) << ",0Z";
    return p.str();
  }
  if (s == "square" || s == "pill") {
    // Corner radius: for a = 100 and b = 80 a square gets 30.4 and a pill the full 80, which
    // leaves no straight piece on its short sides.
    const double r = s == "pill" ? std::min(a, b) : std::min(a, b) * 0.38;
    // Walks clockwise from the left end of the top edge: a straight line and a quarter arc for
    // each side.
    p << "M" << F(-a + r) << "," << F(-b) << " H" << F(a - r) << " A" << F(r) << "," << F(r) << " 0 0 1 " << F(a) << ","
      << F(-b + r) << " V" << F(b - r) << " A" << F(r) << "," << F(r) << " 0 0 1 " << F(a - r) << "," << F(b) << " H"
      << F(-a + r) << " A" << F(r) << "," << F(r) << " 0 0 1 " << F(-a) << "," << F(b - r) << " V" << F(-b + r) << " A"
      << F(r) << "," << F(r) << " 0 0 1 " << F(-a + r) << "," << F(-b) << "Z";
    return p.str();
  }
  // Adds one Bezier segment in units of the half width and half height, so the number tables below
  // describe proportions and stretch with the body. Here y = -1 is the top and y = 1 the bottom.
  auto c = [&](double x1, double y1, double x2, double y2, double x, double y) {
    p << " C" << F(x1 * a) << "," << F(y1 * b) << " " << F(x2 * a) << "," << F(y2 * b) << " " << F(x * a) << ","
      << F(y * b);
  };
  // Egg, pear, drop and tri start at the top centre, run down the right side and come back up the
  // left with mirrored numbers. Changing one side alone makes the body lopsided.
  if (s == "egg") {
    p << "M0," << F(-b);
    c(0.75, -1, 1, -0.1, 1, 0.35), c(1, 0.85, 0.5, 1, 0, 1), c(-0.5, 1, -1, 0.85, -1, 0.35),
        c(-1, -0.1, -0.75, -1, 0, -1);
  } else if (s == "pear") {
    p << "M0," << F(-b);
    c(0.6, -1, 0.62, -0.3, 0.82, 0.2), c(1.02, 0.7, 0.72, 1, 0, 1), c(-0.72, 1, -1.02, 0.7, -0.82, 0.2),
        c(-0.62, -0.3, -0.6, -1, 0, -1);
  } else if (s == "drop") {
    // The first control point lies well below the start, so the two sides meet in a point at the
    // top. The egg keeps its control points at y = -1 there, which makes a smooth crown.
    p << "M0," << F(-b);
    c(0.3, -0.62, 1, -0.15, 1, 0.35), c(1, 0.82, 0.55, 1, 0, 1), c(-0.55, 1, -1, 0.82, -1, 0.35),
        c(-1, -0.15, -0.3, -0.62, 0, -1);
  } else if (s == "tri") {
    p << "M0," << F(-b);
    c(0.45, -1, 1, 0.35, 1, 0.72), c(1, 1, 0.62, 1, 0, 1), c(-0.62, 1, -1, 1, -1, 0.72), c(-1, 0.35, -0.45, -1, 0, -1);
  } else if (s == "bean") {
    // The one deliberately uneven shape: it starts left of the centre, and its two sides use
    // different numbers.
    p << "M" << F(-0.1 * a) << "," << F(-b);
    c(0.7, -1.05, 1.02, -0.4, 0.96, 0.2), c(0.9, 0.8, 0.45, 1, -0.05, 1), c(-0.7, 1, -1.02, 0.6, -0.98, 0.05),
        c(-0.95, -0.55, -0.75, -0.95, -0.1, -1);
  } else {
    throw std::runtime_error("unknown body shape " + s);
  }
  p << "Z";
  return p.str();
}

// Bundles a fragment with its slot, region and box. The box is in the bone's space with y down and
// becomes the viewBox in SvgDocument, so it has to include stroke widths: whatever sticks out of
// it is cut off.
PartPicture Picture(const std::string& slot, const std::string& region, double x0, double y0, double x1, double y1,
                    std::string svg) {
  return {slot, region, x0, y0, x1, y1, std::move(svg)};
}

// ---- Body -------------------------------------------------------------------------------------------

PartPicture Body(const Look& L, const Palette& P, const std::string& region) {
  const double a = L.width / 2, b = L.height / 2;
  // The same path serves three times: as clip for the markings, as fill and as the final stroke.
  // Markings can therefore be placed roughly, since the clip trims what crosses the edge.
  const std::string path = BodyPath(L);
  // Shaded first and then passed through the palette, so the horror outline is derived from the
  // darkened colour.
  const std::string outline = P(Shade(L.color, 0.5));
  // The shading is clear up to 55 percent of the gradient's radius and darkens from there to the
  // rim, more strongly on horror skins.
  std::ostringstream s;
  s << "<defs><clipPath id='bc'><path d='" << path << "'/></clipPath>"
    << "<radialGradient id='shade' cx='0.4' cy='0.35' r='0.75'><stop offset='0.55' stop-color='#000' stop-opacity='0'/>"
    << "<stop offset='1' stop-color='#000' stop-opacity='" << (P.horror ? "0.45" : "0.18")
    << "'/></radialGradient></defs>";
  s << "<path d='" << path << "' fill='" << P(L.color) << "'/>";
  s << "<g clip-path='url(#bc)'>";
  // The belly sits low: its lower edge is at 0.42 b + 0.48 b = 0.9 b, just above the bottom of the
  // body.
  s << "<ellipse cx='0' cy='" << F(b * 0.42) << "' rx='" << F(a * 0.58) << "' ry='" << F(b * 0.48) << "' fill='"
    << P(L.belly) << "'/>";
  if (L.pattern == "spots") {
    // Each row holds x and y as fractions of the half size, and a radius as a fraction of the full
    // width. On a body 200 wide the first spot is centred at x = -62 with radius 22.
    const double spots[][3] = {
        {-0.62, -0.35, 0.11}, {0.55, -0.5, 0.08}, {0.7, 0.05, 0.1}, {-0.75, 0.25, 0.07}, {0.15, -0.75, 0.07}};
    for (auto& sp : spots)
      s << "<circle cx='" << F(sp[0] * a) << "' cy='" << F(sp[1] * b) << "' r='" << F(sp[2] * L.width) << "' fill='"
        << P(L.accent) << "' opacity='0.55'/>";
  } else if (L.pattern == "stripes") {
    // Seven bands from -0.9 b to 0.9 b. The control point is 16 higher than the ends, so each band
    // bows upward by 8 in the middle.
    for (int i = -3; i <= 3; ++i)
      s << "<path d='M" << F(-a) << "," << F(i * b * 0.3) << " Q0," << F(i * b * 0.3 - 16) << " " << F(a) << ","
        << F(i * b * 0.3) << "' stroke='" << P(L.accent) << "' stroke-width='9' fill='none' opacity='0.4'/>";
  }
  // The rectangle is 10 units larger than the body on each side. The gradient is scaled to this
  // rectangle, so its size shifts the shading too, and the clip cuts it to the body.
  s << "<rect x='" << F(-a - 10) << "' y='" << F(-b - 10) << "' width='" << F(2 * a + 20) << "' height='"
    << F(2 * b + 20) << "' fill='url(#shade)'/>";
  if (P.horror) {
    // Stitches across one side, a sewn-on patch and a crack: the same creature, badly mended.
    s << "<path d='M" << F(-a * 0.75) << "," << F(-b * 0.2) << " Q" << F(-a * 0.45) << "," << F(b * 0.15) << " "
      << F(-a * 0.15) << "," << F(b * 0.62) << "' stroke='" << kSocket << "' stroke-width='4' fill='none'/>";
    // Places six stitches at t = 1/12, 3/12 and so on to 11/12, using the Bezier formula with the
    // same three points as the seam drawn above. If the seam is moved, these numbers have to move
    // with it or the stitches leave the line. With a = 100 the first one is centred at x = -70.
    for (int i = 0; i < 6; ++i) {
      double t = (i + 0.5) / 6.0;
      double x = (1 - t) * (1 - t) * (-a * 0.75) + 2 * t * (1 - t) * (-a * 0.45) + t * t * (-a * 0.15);
      double y = (1 - t) * (1 - t) * (-b * 0.2) + 2 * t * (1 - t) * (b * 0.15) + t * t * (b * 0.62);
      s << "<path d='M" << F(x - 9) << "," << F(y - 5) << " L" << F(x + 9) << "," << F(y + 5) << "' stroke='" << kSocket
        << "' stroke-width='3.5' stroke-linecap='round'/>";
    }
    // Both sides of the patch are measured from the half width, so it keeps its proportions on
    // tall and flat bodies.
    s << "<rect x='" << F(a * 0.2) << "' y='" << F(b * 0.05) << "' width='" << F(a * 0.5) << "' height='" << F(a * 0.42)
      << "' rx='5' transform='rotate(12 " << F(a * 0.45) << "," << F(b * 0.25) << ")' fill='" << P(Shade(L.belly, 0.8))
      << "' stroke='" << kSocket << "' stroke-width='3' stroke-dasharray='7 5'/>";
    s << "<path d='M" << F(a * 0.15) << "," << F(-b * 0.98) << " l-8,22 l12,10 l-10,24' stroke='" << kSocket
      << "' stroke-width='4' fill='none' stroke-linejoin='round'/>";
  }
  s << "</g>";
  // Drawn outside the clipped group and after it: inside, the outer half of the stroke would be
  // cut away. It also covers the edge of the markings.
  s << "<path d='" << path << "' fill='none' stroke='" << outline << "' stroke-width='6' stroke-linejoin='round'/>";
  // The shine is left out on horror skins, whose surface stays dull.
  if (!P.horror)
    s << "<ellipse cx='" << F(-a * 0.42) << "' cy='" << F(-b * 0.55) << "' rx='" << F(a * 0.2) << "' ry='"
      << F(b * 0.12) << "' transform='rotate(-30 " << F(-a * 0.42) << "," << F(-b * 0.55)
      << ")' fill='#FFFFFF' opacity='0.4'/>";
  // The margin of 12 holds the outer half of the 6-unit outline and the slight overshoot of some
  // shapes.
  return Picture("body", region, -a - 12, -b - 12, a + 12, b + 12, s.str());
}

// ---- Face -------------------------------------------------------------------------------------------

PartPicture Eyes(const Look& L, const Palette& P, const std::string& region) {
  // A body 200 wide gets eye radius 20 and an offset of 38 from the middle. On one 100 wide the
  // radius stays at the minimum of 14, so small characters keep readable eyes.
  const double er = std::max(14.0, L.width * 0.1), gap = L.width * 0.19;
  std::ostringstream s;
  const std::string ink = kInk;
  // Draws one eye of radius r at (x, 0). The horror branch returns first, so dots, lids and lashes
  // do not appear on horror skins; only the number and size of the eyes, chosen further down,
  // still depend on the style.
  auto eye = [&](double x, double r) {
    if (P.horror) {
      s << "<ellipse cx='" << F(x) << "' cy='0' rx='" << F(r * 1.12) << "' ry='" << F(r * 1.25) << "' fill='" << kSocket
        << "'/>";
      // A blurred, half-transparent disc under the sharp iris produces the glow; it refers to the
      // filter defined below, which is written to the SVG before any eye.
      s << "<circle cx='" << F(x) << "' cy='" << F(r * 0.1) << "' r='" << F(r * 0.62) << "' fill='" << kGlow
        << "' opacity='0.45' filter='url(#glow)'/>";
      s << "<circle cx='" << F(x) << "' cy='" << F(r * 0.1) << "' r='" << F(r * 0.3) << "' fill='" << kGlow << "'/>";
      s << "<circle cx='" << F(x) << "' cy='" << F(r * 0.1) << "' r='" << F(r * 0.1) << "' fill='#FFE7C2'/>";
      return;
    }
    // Styles not named in this function fall through to the plain round eyes. No exception is
    // thrown for them, unlike for an unknown mouth, top or prop.
    if (L.eyes == "dots") {
      s << "<ellipse cx='" << F(x) << "' cy='0' rx='" << F(r * 0.5) << "' ry='" << F(r * 0.68) << "' fill='" << ink
        << "'/>";
      s << "<circle cx='" << F(x - r * 0.15) << "' cy='" << F(-r * 0.25) << "' r='" << F(r * 0.17) << "' fill='#FFF'/>";
      return;
    }
    s << "<ellipse cx='" << F(x) << "' cy='0' rx='" << F(r) << "' ry='" << F(r * 1.15) << "' fill='#FFFFFF' stroke='"
      << ink << "' stroke-width='4'/>";
    // The pupils move towards the nose by 0.18 r: with r = 20 the left eye at -38 has its pupil at
    // -34.4. A single eye at x = 0 looks straight ahead.
    const double px = x + (x < 0 ? r * 0.18 : x > 0 ? -r * 0.18 : 0);
    s << "<circle cx='" << F(px) << "' cy='" << F(r * 0.15) << "' r='" << F(r * 0.55) << "' fill='" << ink << "'/>";
    s << "<circle cx='" << F(px - r * 0.2) << "' cy='" << F(-r * 0.12) << "' r='" << F(r * 0.2) << "' fill='#FFF'/>";
    // The lid is half an ellipse in a slightly darker body colour. It is painted after the pupil
    // so that it covers the upper half of the eye.
    if (L.eyes == "sleepy")
      s << "<path d='M" << F(x - r * 1.1) << "," << F(-r * 0.05) << " A" << F(r * 1.1) << "," << F(r * 1.2) << " 0 0 1 "
        << F(x + r * 1.1) << "," << F(-r * 0.05) << "Z' fill='" << P(Shade(L.color, 0.9)) << "' stroke='" << ink
        << "' stroke-width='4'/>";
    // Three lashes, fanned out by the factor k: the left one leans left, the middle one stands
    // straight and the right one leans right.
    if (L.eyes == "lashes")
      for (int k = -1; k <= 1; ++k)
        s << "<path d='M" << F(x + k * r * 0.5) << "," << F(-r * 1.05) << " l" << F(k * 5) << ",-12' stroke='" << ink
          << "' stroke-width='4' stroke-linecap='round'/>";
  };
  // The filter area is three times the size of the disc in each direction; the default area is
  // much tighter and would cut the blur into a visible square.
  s << "<defs><filter id='glow' x='-1' y='-1' width='3' height='3'><feGaussianBlur stdDeviation='4'/></filter></defs>";
  // Half the width of the picture box. For a body 200 wide this is 38 + 32 = 70, while the round
  // eyes with their stroke end at 60.
  double half = gap + er * 1.6;
  if (L.eyes == "one") {
    // A single eye is 1.6 times larger to make up for the missing second one, and the box is
    // widened to suit.
    eye(0, er * 1.6);
    half = er * 2.2;
  } else if (L.eyes == "visor") {
    // The band covers both eye positions with room to spare: 76 + 52 = 128 wide and 30 high for a
    // body 200 wide.
    const double w = gap * 2 + er * 2.6, h = er * 1.5;
    if (P.horror) {
      s << "<rect x='" << F(-w / 2) << "' y='" << F(-h / 2) << "' width='" << F(w) << "' height='" << F(h) << "' rx='"
        << F(h / 2) << "' fill='" << kSocket << "'/>";
      // The horror visor is a dark slot with two smaller glowing eyes in it; the normal one shows
      // two glints and no eyes.
      eye(-gap, er * 0.7), eye(gap, er * 0.7);
      s << "<path d='M" << F(-w * 0.1) << "," << F(-h / 2) << " l8,14 l-10,8 l9," << F(h * 0.5)
        << "' stroke='#BBB' stroke-width='2' fill='none'/>";
    } else {
      s << "<rect x='" << F(-w / 2) << "' y='" << F(-h / 2) << "' width='" << F(w) << "' height='" << F(h) << "' rx='"
        << F(h / 2) << "' fill='#2A2F45' stroke='" << ink << "' stroke-width='4'/>";
      s << "<path d='M" << F(-w * 0.35) << "," << F(-h * 0.15) << " L" << F(-w * 0.15) << "," << F(-h * 0.15)
        << "' stroke='#9FE8FF' stroke-width='6' stroke-linecap='round' opacity='0.8'/>";
      s << "<path d='M" << F(w * 0.1) << "," << F(-h * 0.15) << " L" << F(w * 0.22) << "," << F(-h * 0.15)
        << "' stroke='#9FE8FF' stroke-width='6' stroke-linecap='round' opacity='0.6'/>";
    }
    half = w / 2 + 8;
  } else {
    eye(-gap, er), eye(gap, er);
  }
  // A visor has no streaks. For a single eye the x < 0 test lets just one of the two passes draw,
  // and the streak is then placed from the middle instead of from the gap.
  if (P.horror && L.eyes != "visor") {
    // Dark streaks running down from the eyes.
    for (double x : {-gap, gap})
      if (L.eyes != "one" || x < 0)
        s << "<path d='M" << F(L.eyes == "one" ? er * 0.4 : x + er * 0.3) << "," << F(er) << " q3,18 -2,34' stroke='"
          << kSocket << "' stroke-width='5' fill='none' stroke-linecap='round' opacity='0.85'/>";
  }
  return Picture("eyes", region, -half, -er * 2.2, half, er * 2.9, s.str());
}

PartPicture Mouth(const Look& L, const Palette& P, const std::string& region) {
  // The mouth is a fifth of the body's width but at least 34 units; nearly all its measurements
  // below are multiples of w.
  const double w = std::max(34.0, L.width * 0.2);
  std::ostringstream s;
  const std::string ink = kInk;
  // The cheeks belong to the mouth picture, so they move with the mouth bone, and the box at the
  // end has to be wide enough for them.
  if (!P.horror && L.cheeks)
    for (double x : {-L.width * 0.3, L.width * 0.3})
      s << "<ellipse cx='" << F(x) << "' cy='-6' rx='" << F(L.width * 0.07) << "' ry='" << F(L.width * 0.045)
        << "' fill='#FF6F91' opacity='0.45'/>";
  std::string m = L.mouth;
  // Horror skins replace the mouth: smile and cat become stitched, a beak stays a beak, and
  // whatever remains becomes jagged. An unknown name is therefore reported only when a non-horror
  // skin is painted. Stitched and jagged can also be asked for by name.
  if (P.horror) m = (m == "smile" || m == "cat") ? "stitched" : (m == "beak" ? "beak" : "jagged");
  if (m == "smile") {
    s << "<path d='M" << F(-w / 2) << ",-4 Q0," << F(w * 0.55) << " " << F(w / 2) << ",-4' stroke='" << ink
      << "' stroke-width='6' fill='none' stroke-linecap='round'/>";
  } else if (m == "cat") {
    // Two equal curves meeting at the origin form the cat's lip.
    s << "<path d='M" << F(-w / 2) << ",-2 Q" << F(-w / 4) << "," << F(w * 0.35) << " 0,0 Q" << F(w / 4) << ","
      << F(w * 0.35) << " " << F(w / 2) << ",-2' stroke='" << ink
      << "' stroke-width='5' fill='none' stroke-linecap='round'/>";
  } else if (m == "grin" || m == "tongue") {
    // Grin and tongue share the open mouth; the branch at the end adds either a row of teeth or a
    // tongue hanging over the lower lip.
    s << "<path d='M" << F(-w / 2) << ",-6 H" << F(w / 2) << " Q" << F(w / 2) << "," << F(w * 0.6) << " 0,"
      << F(w * 0.6) << " Q" << F(-w / 2) << "," << F(w * 0.6) << " " << F(-w / 2) << ",-6Z' fill='#6B1E2E' stroke='"
      << ink << "' stroke-width='4'/>";
    s << "<ellipse cx='0' cy='" << F(w * 0.42) << "' rx='" << F(w * 0.26) << "' ry='" << F(w * 0.14)
      << "' fill='#FF7A8A'/>";
    if (m == "grin")
      s << "<rect x='" << F(-w * 0.38) << "' y='-4' width='" << F(w * 0.76) << "' height='" << F(w * 0.16)
        << "' rx='3' fill='#FFF'/>";
    else
      s << "<path d='M" << F(-w * 0.16) << "," << F(w * 0.45) << " q" << F(w * 0.16) << "," << F(w * 0.5) << " "
        << F(w * 0.32) << ",0' fill='#FF7A8A' stroke='" << ink << "' stroke-width='3'/>";
  } else if (m == "o") {
    s << "<ellipse cx='0' cy='" << F(w * 0.15) << "' rx='" << F(w * 0.3) << "' ry='" << F(w * 0.36)
      << "' fill='#6B1E2E' stroke='" << ink << "' stroke-width='4'/>";
    s << "<ellipse cx='0' cy='" << F(w * 0.34) << "' rx='" << F(w * 0.17) << "' ry='" << F(w * 0.1)
      << "' fill='#FF7A8A'/>";
  } else if (m == "beak") {
    s << "<path d='M" << F(-w * 0.4) << ",-12 L" << F(w * 0.4) << ",-12 L0," << F(w * 0.55) << "Z' fill='"
      << P("#F5A623") << "' stroke='" << ink << "' stroke-width='4' stroke-linejoin='round'/>";
    if (P.horror)
      s << "<path d='M" << F(w * 0.1) << ",-12 l-6,14 l8,8' stroke='" << kSocket << "' stroke-width='3' fill='none'/>";
  } else if (m == "stitched") {
    s << "<path d='M" << F(-w * 0.6) << ",0 Q0," << F(w * 0.3) << " " << F(w * 0.6) << ",0' stroke='" << kSocket
      << "' stroke-width='5' fill='none' stroke-linecap='round'/>";
    // The stitches are 0.22 w apart and rise towards the corners to follow the sagging seam. The
    // square of i makes the drop parabolic: full at the middle and a third of it at the outermost
    // two.
    for (int i = -2; i <= 2; ++i)
      s << "<path d='M" << F(i * w * 0.22) << "," << F(-6 + w * 0.15 * (1 - (i * i) / 6.0)) << " l0,16' stroke='"
        << kSocket << "' stroke-width='4' stroke-linecap='round'/>";
  } else if (m == "jagged") {
    s << "<path d='M" << F(-w * 0.6) << ",-6 Q0,-12 " << F(w * 0.6) << ",-6 Q" << F(w * 0.45) << "," << F(w * 0.65)
      << " 0," << F(w * 0.62) << " Q" << F(-w * 0.45) << "," << F(w * 0.65) << " " << F(-w * 0.6) << ",-6Z' fill='"
      << kSocket << "'/>";
    // The upper teeth are one zigzag path. Six teeth share a width of 1.04 w, with tips
    // alternating between y = 8 and y = 13. For w = 60 each is 10.4 wide, so the first tip is at x
    // = -26 and the next gum point at -20.8.
    std::ostringstream teeth;
    teeth << "M" << F(-w * 0.52) << ",-6";
    for (int i = 0; i < 6; ++i)
      teeth << " L" << F(-w * 0.52 + (i + 0.5) * w * 1.04 / 6) << "," << F(8 + (i % 2) * 5) << " L"
            << F(-w * 0.52 + (i + 1) * w * 1.04 / 6) << ",-7";
    s << "<path d='" << teeth.str() << "Z' fill='#E8E0C8'/>";
    s << "<path d='M" << F(-w * 0.3) << "," << F(w * 0.6) << " L" << F(-w * 0.2) << "," << F(w * 0.42) << " L"
      << F(-w * 0.1) << "," << F(w * 0.6) << " M" << F(w * 0.12) << "," << F(w * 0.6) << " L" << F(w * 0.22) << ","
      << F(w * 0.44) << " L" << F(w * 0.32) << "," << F(w * 0.6) << "' fill='#E8E0C8'/>";
  } else {
    throw std::runtime_error("unknown mouth " + m);
  }
  // The outer edge of a cheek lies at 0.37 of the body's width, so 0.38 just contains it; for
  // narrow bodies the mouth itself sets the box.
  const double half = std::max(w * 0.7, L.width * 0.38);
  return Picture("mouth", region, -half, -24, half, w * 0.8 + 6, s.str());
}

// ---- Top (ears, antennae, hair): drawn behind the body, standing on its outline --------------------

PartPicture Top(const Look& L, const Palette& P, const std::string& region, double boneY) {
  const double a = L.width / 2;
  std::ostringstream s;
  // The picture belongs to the "top" bone, which sits boneY above the body's centre, so heights on
  // the body have to be converted by `base` below.
  const std::string ink = kInk, outline = P(Shade(L.color, 0.5));
  // y (down) of the body's outline at x, in this bone's space.
  auto base = [&](double x) { return -(TopAt(L, x) - boneY); };
  const std::string& t = L.top;
  // Upper edge of the box. Each feature pulls it up as far as it reaches, stroke included; the
  // start value guarantees a minimum height.
  double top = -40;
  if (t == "ears" || t == "cat" || t == "bunny" || t == "feathers") {
    for (int side : {-1, 1}) {
      // Adding 14 moves the root below the outline. The body is drawn in front of this part, so
      // the root disappears behind it and no gap shows.
      const double x = side * a * 0.55, y = base(x) + 14;
      if (t == "ears") {
        const double r = L.width * 0.15;
        s << "<circle cx='" << F(x) << "' cy='" << F(y - r * 0.8) << "' r='" << F(r) << "' fill='" << P(L.color)
          << "' stroke='" << outline << "' stroke-width='6'/>";
        s << "<circle cx='" << F(x) << "' cy='" << F(y - r * 0.8) << "' r='" << F(r * 0.55) << "' fill='" << P(L.belly)
          << "'/>";
        // The ear's centre is 0.8 r above the root, so its top is at y - 1.8 r; the further 6
        // units leave room for the outline.
        top = std::min(top, y - r * 1.8 - 6);
      } else if (t == "cat" || t == "feathers") {
        // Cat ears and feathers are the same triangle. The cat's tip is nearly above its root,
        // while the feather is taller, leans outward and takes the accent colour.
        const double h = L.width * (t == "cat" ? 0.3 : 0.36), w = L.width * 0.2;
        s << "<path d='M" << F(x - side * w * 0.8) << "," << F(y + 10) << " L"
          << F(x + side * w * (t == "cat" ? 0.1 : 0.6)) << "," << F(y - h) << " L" << F(x + side * w * 0.8) << ","
          << F(y + 10) << "Z' fill='" << P(t == "cat" ? L.color : L.accent) << "' stroke='" << outline
          << "' stroke-width='6' stroke-linejoin='round'/>";
        top = std::min(top, y - h - 6);
      } else {
        const double h = L.width * 0.55, w = L.width * 0.13;
        // Both ellipses turn by 10 degrees around the root of the ear, not around their own
        // centres, so outer and inner ear lean outward together.
        s << "<ellipse cx='" << F(x * 0.8) << "' cy='" << F(y - h / 2) << "' rx='" << F(w) << "' ry='" << F(h / 2)
          << "' transform='rotate(" << F(side * 10) << " " << F(x * 0.8) << "," << F(y) << ")' fill='" << P(L.color)
          << "' stroke='" << outline << "' stroke-width='6'/>";
        s << "<ellipse cx='" << F(x * 0.8) << "' cy='" << F(y - h / 2) << "' rx='" << F(w * 0.5) << "' ry='"
          << F(h * 0.36) << "' transform='rotate(" << F(side * 10) << " " << F(x * 0.8) << "," << F(y) << ")' fill='"
          << P(L.belly) << "'/>";
        top = std::min(top, y - h - 12);
      }
    }
  } else if (t == "antenna") {
    for (int side : {-1, 1}) {
      // The antenna has fixed dimensions and does not grow with the body. Its ball reaches y - 80
      // with its stroke, inside the y - 84 kept for the box.
      const double x = side * a * 0.3, y = base(x) + 10;
      s << "<path d='M" << F(x) << "," << F(y) << " Q" << F(x + side * 6) << "," << F(y - 40) << " " << F(x + side * 22)
        << "," << F(y - 62) << "' stroke='" << ink << "' stroke-width='5' fill='none' stroke-linecap='round'/>";
      s << "<circle cx='" << F(x + side * 22) << "' cy='" << F(y - 66) << "' r='12' fill='" << P(L.accent)
        << "' stroke='" << ink << "' stroke-width='4'/>";
      top = std::min(top, y - 84);
    }
  } else if (t == "horns") {
    for (int side : {-1, 1}) {
      // Each horn starts 12 units either side of x, bends outward and ends 56 above its root.
      const double x = side * a * 0.45, y = base(x) + 12;
      s << "<path d='M" << F(x - 12) << "," << F(y) << " Q" << F(x + side * 4) << "," << F(y - 50) << " "
        << F(x + side * 26) << "," << F(y - 56) << " Q" << F(x + side * 10) << "," << F(y - 30) << " " << F(x + 12)
        << "," << F(y) << "Z' fill='" << P("#F3E6C8") << "' stroke='" << ink
        << "' stroke-width='4' stroke-linejoin='round'/>";
      top = std::min(top, y - 62);
    }
  } else if (t == "tuft" || t == "crest") {
    const int n = t == "tuft" ? 3 : 5;
    for (int i = 0; i < n; ++i) {
      // Centres the locks on the body: three at -18, 0 and 18 for a tuft, five from -28 to 28 for
      // a crest. Each asks `base` for its own root height, so the row follows the curve of the
      // head.
      const double x = (i - (n - 1) / 2.0) * (t == "tuft" ? 18 : 14), y = base(x) + 10;
      // A tuft has heights 40, 52 and 40; a crest 30, 38, 46, 38 and 30. The middle one is the
      // tallest in both.
      const double h = t == "tuft" ? 40 + (i == 1 ? 12 : 0) : 46 - std::abs(i - 2) * 8;
      s << "<path d='M" << F(x - 12) << "," << F(y) << " Q" << F(x - 4) << "," << F(y - h * 0.6) << " "
        << F(x + (t == "tuft" ? (i - 1) * 10 : 6)) << "," << F(y - h) << " Q" << F(x + 6) << "," << F(y - h * 0.4)
        << " " << F(x + 12) << "," << F(y) << "Z' fill='" << P(L.accent) << "' stroke='" << ink
        << "' stroke-width='4' stroke-linejoin='round'/>";
      top = std::min(top, y - h - 6);
    }
  } else if (t == "leaf") {
    // One stem at the centre of the head with a larger leaf to the right and a smaller one to the
    // left, in fixed units.
    const double y = base(0) + 10;
    s << "<path d='M0," << F(y) << " Q-4," << F(y - 30) << " 4," << F(y - 48) << "' stroke='" << P("#3E8E41")
      << "' stroke-width='6' fill='none' stroke-linecap='round'/>";
    s << "<path d='M4," << F(y - 44) << " Q30," << F(y - 80) << " 56," << F(y - 56) << " Q30," << F(y - 34) << " 4,"
      << F(y - 44) << "Z' fill='" << P("#6CCB5F") << "' stroke='" << ink << "' stroke-width='4'/>";
    s << "<path d='M2," << F(y - 38) << " Q-22," << F(y - 66) << " -44," << F(y - 44) << " Q-22," << F(y - 26) << " 2,"
      << F(y - 38) << "Z' fill='" << P("#6CCB5F") << "' stroke='" << ink << "' stroke-width='4'/>";
    top = std::min(top, y - 84);
  } else if (t != "none") {
    throw std::runtime_error("unknown top " + t);
  }
  return Picture("top", region, -a - 30, top, a + 30, base(a * 0.2) + 30, s.str());
}

// ---- Limbs ------------------------------------------------------------------------------------------

PartPicture Arm(const Look& L, const Palette& P, const std::string& slot, const std::string& region, int side) {
  std::ostringstream s;
  // The shoulder is the origin and the hand is at 20 outward and 54 down. MakeRig hangs a
  // hand-held prop at the same point of the right arm, (20, -54) with y up, so the two have to
  // change together.
  const double hx = side * 20, hy = 54;
  // The outline is a thicker line underneath: 30 wide in the dark colour, then 19 in the body
  // colour, which leaves a rim of 5.5 on each side.
  s << "<path d='M0,0 L" << F(hx) << "," << F(hy) << "' stroke='" << P(Shade(L.color, 0.5))
    << "' stroke-width='30' stroke-linecap='round'/>";
  s << "<path d='M0,0 L" << F(hx) << "," << F(hy) << "' stroke='" << P(L.color)
    << "' stroke-width='19' stroke-linecap='round'/>";
  s << "<circle cx='" << F(hx) << "' cy='" << F(hy) << "' r='14' fill='" << P(L.belly) << "' stroke='"
    << P(Shade(L.color, 0.5)) << "' stroke-width='5'/>";
  // The box follows the side: x runs from -42 to 22 for the left arm and from -22 to 42 for the
  // right.
  return Picture(slot, region, std::min(0.0, hx) - 22, -22, std::max(0.0, hx) + 22, hy + 22, s.str());
}

PartPicture Leg(const Look& L, const Palette& P, const std::string& slot, const std::string& region, int side) {
  std::ostringstream s;
  // The origin is on the ground. The body's lowest point is L.legs above it, and the extra 24
  // carries the leg up behind the body, which is drawn over it, so no gap opens while the body
  // moves.
  const double h = L.legs + 24;
  s << "<rect x='-13' y='" << F(-h) << "' width='26' height='" << F(h) << "' rx='12' fill='" << P(Shade(L.color, 0.85))
    << "' stroke='" << P(Shade(L.color, 0.5)) << "' stroke-width='5'/>";
  // The foot is shifted 8 outward, so the two feet point apart; with its stroke it ends 7 below
  // the bone, inside the box's 8.
  s << "<ellipse cx='" << F(side * 8) << "' cy='-8' rx='24' ry='13' fill='" << P(L.accent) << "' stroke='" << kInk
    << "' stroke-width='4'/>";
  return Picture(slot, region, -36, -h - 6, 36, 8, s.str());
}

// ---- Christmas --------------------------------------------------------------------------------------

PartPicture Hat(const Look& L, bool horror, const std::string& region) {
  // The hat's scale: 124 for a body 200 wide, but never above 130, so a wide character does not
  // get a giant hat. The origin is the middle of the brim.
  const double hw = std::min(L.width * 0.62, 130.0);
  std::ostringstream s;
  // The hat takes no palette: its horror colours are chosen by hand and do not pass through
  // Horror().
  const std::string red = horror ? "#5B1414" : "#E2312D", fur = horror ? "#8E8677" : "#FFFFFF";
  s << "<path d='M" << F(-hw * 0.5) << ",-8 Q" << F(-hw * 0.2) << "," << F(-hw * 1.1) << " " << F(hw * 0.55) << ","
    << F(-hw * 0.85) << " Q" << F(hw * 0.3) << "," << F(-hw * 0.4) << " " << F(hw * 0.5) << ",-8Z' fill='" << red
    << "' stroke='" << kInk << "' stroke-width='5' stroke-linejoin='round'/>";
  if (horror) {
    s << "<path d='M" << F(-hw * 0.1) << "," << F(-hw * 0.45) << " l10,6 l-4,10 l12,2' stroke='" << kSocket
      << "' stroke-width='3' fill='none'/>";
    s << "<circle cx='" << F(hw * 0.05) << "' cy='" << F(-hw * 0.3) << "' r='6' fill='" << kSocket << "'/>";
  }
  // Fur band: torn along its lower edge on the horror hat.
  if (horror) {
    std::ostringstream edge;
    // The band's upper edge is drawn to the right, then eight teeth lead back to the left along
    // the lower edge. Their tips alternate between y = 2 and y = 14 around the base line at 6,
    // giving an uneven tear.
    edge << "M" << F(-hw * 0.62) << ",-22 H" << F(hw * 0.62) << " V6";
    for (int i = 0; i < 8; ++i)
      edge << " L" << F(hw * 0.62 - (i + 0.5) * hw * 1.24 / 8) << "," << F(i % 2 ? 14 : 2) << " L"
           << F(hw * 0.62 - (i + 1) * hw * 1.24 / 8) << ",6";
    s << "<path d='" << edge.str() << "Z' fill='" << fur << "' stroke='" << kInk << "' stroke-width='4'/>";
  } else {
    s << "<rect x='" << F(-hw * 0.62) << "' y='-22' width='" << F(hw * 1.24) << "' height='30' rx='15' fill='" << fur
      << "' stroke='" << kInk << "' stroke-width='4'/>";
  }
  // The bobble is drawn last so that it covers the tip of the cap.
  s << "<circle cx='" << F(hw * 0.58) << "' cy='" << F(-hw * 0.86) << "' r='16' fill='" << fur << "' stroke='" << kInk
    << "' stroke-width='4'/>";
  return Picture("hat", region, -hw * 0.7, -hw * 1.15, hw * 0.85, 22, s.str());
}

PartPicture Collar(bool horror, const std::string& region) {
  std::ostringstream s;
  // Fixed in size for every character, and coloured directly for the two variants like the hat.
  const std::string bow = horror ? "#4A1212" : "#D81E3A", bell = horror ? "#7A6A3A" : "#F7C933";
  s << "<path d='M0,0 L-30,-16 Q-38,0 -30,16Z M0,0 L30,-16 Q38,0 30,16Z' fill='" << bow << "' stroke='" << kInk
    << "' stroke-width='4' stroke-linejoin='round'/>";
  s << "<circle cx='0' cy='0' r='8' fill='" << bow << "' stroke='" << kInk << "' stroke-width='4'/>";
  s << "<circle cx='0' cy='22' r='13' fill='" << bell << "' stroke='" << kInk << "' stroke-width='4'/>";
  s << "<path d='M-6,26 H6' stroke='" << kInk << "' stroke-width='3' stroke-linecap='round'/>";
  if (horror) s << "<path d='M-30,16 l4,10 M28,14 l-2,12' stroke='" << kSocket << "' stroke-width='3'/>";
  return Picture("collar", region, -42, -24, 42, 40, s.str());
}

// ---- Props: one per character, tied to its sound ----------------------------------------------------

PartPicture Prop(const Look& L, const Palette& P, const std::string& region) {
  std::ostringstream s;
  const std::string ink = kInk;
  const std::string& k = L.prop;
  // Each prop sets its own box. The default remains for "none", which still returns an empty
  // picture, so the "prop" slot has a region on each rig that Paint draws parts for.
  double x0 = -40, y0 = -60, x1 = 40, y1 = 40;
  // The shared look of most prop pieces: a fill taken through the palette and a 4-unit ink
  // outline. It returns attributes only, so the caller has to close the tag.
  auto st = [&](const std::string& fill) {
    return "fill='" + P(fill) + "' stroke='" + ink + "' stroke-width='4' stroke-linejoin='round'";
  };
  if (k == "bongos") {
    // The left drum has radius 26 and the right one 22, like a real pair with one larger head.
    for (int i : {-1, 1}) {
      const double cx = i * 30, r = i < 0 ? 26 : 22;
      s << "<path d='M" << F(cx - r) << ",-10 L" << F(cx - r * 0.8) << ",34 H" << F(cx + r * 0.8) << " L" << F(cx + r)
        << ",-10Z' " << st("#B5651D") << "/>";
      s << "<ellipse cx='" << F(cx) << "' cy='-10' rx='" << F(r) << "' ry='9' " << st("#F3DDB3") << "/>";
      s << "<path d='M" << F(cx - r * 0.9) << ",10 H" << F(cx + r * 0.9) << "' stroke='" << P("#7A3E12")
        << "' stroke-width='5'/>";
    }
    x0 = -62, y0 = -24, x1 = 62, y1 = 40;
  } else if (k == "metronome") {
    s << "<path d='M-22,40 L-10,-40 H10 L22,40Z' " << st("#9C6B3C") << "/>";
    s << "<path d='M-14,30 L-6,-24 H6 L14,30Z' fill='" << P("#F0D9A8") << "'/>";
    s << "<path d='M0,28 L14,-34' stroke='" << ink << "' stroke-width='4' stroke-linecap='round'/>";
    s << "<rect x='7' y='-16' width='12' height='10' rx='2' fill='" << P("#D9A441") << "' stroke='" << ink
      << "' stroke-width='3'/>";
    x0 = -30, y0 = -48, x1 = 30, y1 = 48;
  } else if (k == "sticks") {
    // Each stick is drawn twice, 12 wide in ink and 6 wide in wood, because a stroked line cannot
    // have an outline of its own. The maraca, harp, handbell and microphone use the same trick.
    for (int i : {-1, 1})
      s << "<path d='M0,10 L" << F(i * 22) << ",-62' stroke='" << ink
        << "' stroke-width='12' stroke-linecap='round'/><path d='M0,10 L" << F(i * 22) << ",-62' stroke='"
        << P("#E9C48A") << "' stroke-width='6' stroke-linecap='round'/>";
    x0 = -34, y0 = -72, x1 = 34, y1 = 20;
  } else if (k == "maraca") {
    s << "<path d='M0,8 L-6,50' stroke='" << ink
      << "' stroke-width='12' stroke-linecap='round'/><path d='M0,8 L-6,50' stroke='" << P("#C98B4B")
      << "' stroke-width='6' stroke-linecap='round'/>";
    s << "<ellipse cx='4' cy='-24' rx='24' ry='32' " << st("#E8483B") << "/>";
    s << "<path d='M-16,-34 Q4,-24 24,-34 M-18,-14 Q4,-4 26,-14' stroke='" << P("#FFD23F")
      << "' stroke-width='5' fill='none'/>";
    x0 = -30, y0 = -62, x1 = 34, y1 = 60;
  } else if (k == "doublebass" || k == "ebass") {
    // Both basses share neck, head and strings. The flag selects the wood, the body's shape, the
    // sound holes and the lower edge of the box.
    const bool e = k == "ebass";
    const std::string wood = e ? "#D7263D" : "#8B4A1F";
    s << "<rect x='-5' y='-110' width='10' height='100' " << st("#3B2416") << "/>";
    s << "<rect x='-9' y='-124' width='18' height='18' rx='4' " << st("#3B2416") << "/>";
    if (e)
      s << "<path d='M-26,-20 Q-34,-40 -16,-34 Q0,-30 16,-40 Q34,-44 24,-10 Q40,30 0,36 Q-40,30 -26,-20Z' " << st(wood)
        << "/>";
    else
      s << "<path d='M0,-30 Q-22,-32 -22,-12 Q-22,0 -14,4 Q-34,14 -30,34 Q-24,58 0,58 Q24,58 30,34 Q34,14 14,4 Q22,0 "
           "22,-12 Q22,-32 0,-30Z' "
        << st(wood) << "/>";
    s << "<path d='M-2,-100 V40 M2,-100 V40' stroke='" << P("#EEEEEE") << "' stroke-width='1.5'/>";
    if (!e) s << "<path d='M-12,10 q-4,8 0,16 M12,10 q4,8 0,16' stroke='" << ink << "' stroke-width='3' fill='none'/>";
    x0 = -42, y0 = -130, x1 = 42, y1 = e ? 42 : 64;
  } else if (k == "boombox") {
    s << "<rect x='-48' y='-30' width='96' height='60' rx='10' " << st("#3D4A5C") << "/>";
    s << "<path d='M-30,-30 Q0,-56 30,-30' stroke='" << ink << "' stroke-width='6' fill='none'/>";
    for (int i : {-1, 1})
      s << "<circle cx='" << F(i * 24) << "' cy='4' r='18' " << st("#1E2430") << "/><circle cx='" << F(i * 24)
        << "' cy='4' r='7' fill='" << P("#7FDBFF") << "'/>";
    x0 = -54, y0 = -52, x1 = 54, y1 = 36;
  } else if (k == "tuba") {
    s << "<path d='M-10,40 Q-40,40 -40,0 Q-40,-30 -10,-34 L20,-34 Q30,-34 30,-24 L30,40Z' " << st("#E0A526") << "/>";
    s << "<ellipse cx='24' cy='-48' rx='30' ry='14' " << st("#F2C14E") << "/>";
    s << "<path d='M10,-34 L18,-46 L30,-46 L38,-34Z' " << st("#E0A526") << "/>";
    s << "<circle cx='-22' cy='4' r='6' " << st("#FFF1B8") << "/><circle cx='-8' cy='4' r='6' " << st("#FFF1B8")
      << "/>";
    x0 = -48, y0 = -66, x1 = 58, y1 = 46;
  } else if (k == "lantern") {
    // The light is picked by skin and does not go through the palette, so on horror skins it is a
    // clear green rather than a converted yellow.
    s << "<defs><radialGradient id='lg'><stop offset='0' stop-color='" << (P.horror ? "#9CFF6B" : "#FFF6C2")
      << "'/><stop offset='1' stop-color='" << (P.horror ? "#9CFF6B" : "#FFD34E")
      << "' stop-opacity='0'/></radialGradient></defs>";
    s << "<circle cx='0' cy='-6' r='46' fill='url(#lg)' opacity='0.8'/>";
    s << "<circle cx='0' cy='-6' r='20' fill='" << (P.horror ? "#C8FF9E" : "#FFF3B0") << "' stroke='" << ink
      << "' stroke-width='4'/>";
    s << "<path d='M-20,-6 Q0,-40 20,-6 M-20,-6 Q0,28 20,-6 M0,-26 V14' stroke='" << P("#7A5230")
      << "' stroke-width='3' fill='none'/>";
    s << "<path d='M0,-26 V-44' stroke='" << ink
      << "' stroke-width='4'/><circle cx='0' cy='-48' r='5' fill='none' stroke='" << ink << "' stroke-width='3'/>";
    x0 = -50, y0 = -56, x1 = 50, y1 = 42;
  } else if (k == "pipes") {
    // Pipe heights; each pipe ends at y = 20, so the 90 one starts at -70, within the box's -76.
    // They are 15 wide at a spacing of 17.
    const double hs[] = {70, 90, 78, 60};
    for (int i = 0; i < 4; ++i)
      s << "<rect x='" << F(-34 + i * 17) << "' y='" << F(20 - hs[i]) << "' width='15' height='" << F(hs[i])
        << "' rx='4' " << st("#C7CCD6") << "/><ellipse cx='" << F(-26.5 + i * 17) << "' cy='" << F(28 - hs[i] * 0.3)
        << "' rx='4' ry='6' fill='" << ink << "'/>";
    s << "<rect x='-40' y='18' width='80' height='14' rx='4' " << st("#8E5A2B") << "/>";
    x0 = -44, y0 = -76, x1 = 44, y1 = 36;
  } else if (k == "keyboard") {
    s << "<rect x='-56' y='-18' width='112' height='40' rx='6' " << st("#2E2E3A") << "/>";
    s << "<rect x='-50' y='-10' width='100' height='28' fill='" << P("#FFFFFF") << "'/>";
    // Seven lines divide the 100 units into eight white keys of 12.5.
    for (int i = 1; i < 8; ++i)
      s << "<path d='M" << F(-50 + i * 12.5) << ",-10 V18' stroke='" << ink << "' stroke-width='2'/>";
    // Positions 2 and 6 are left out, which gives the familiar groups of two and three black keys.
    // Each is 8 wide and sits across the line between two white keys.
    for (int i : {0, 1, 3, 4, 5})
      s << "<rect x='" << F(-42 + i * 12.5) << "' y='-10' width='8' height='16' fill='" << ink << "'/>";
    x0 = -62, y0 = -24, x1 = 62, y1 = 28;
  } else if (k == "harp") {
    s << "<path d='M-24,40 Q-36,-20 -14,-56 Q6,-70 22,-52 Q10,-40 14,-20 L18,40Z' fill='none' stroke='" << ink
      << "' stroke-width='12'/>";
    s << "<path d='M-24,40 Q-36,-20 -14,-56 Q6,-70 22,-52 Q10,-40 14,-20 L18,40Z' fill='none' stroke='" << P("#E8B83A")
      << "' stroke-width='6'/>";
    for (int i = 0; i < 5; ++i)
      s << "<path d='M" << F(-18 + i * 8) << "," << F(-40 + i * 4) << " V36' stroke='" << P("#FFF7E0")
        << "' stroke-width='2'/>";
    s << "<path d='M-26,40 H22' stroke='" << ink << "' stroke-width='8' stroke-linecap='round'/>";
    x0 = -40, y0 = -74, x1 = 32, y1 = 48;
  } else if (k == "mallets") {
    for (int i : {-1, 1})
      s << "<path d='M0,12 L" << F(i * 20) << ",-50' stroke='" << P("#D9B380")
        << "' stroke-width='6' stroke-linecap='round'/><circle cx='" << F(i * 21) << "' cy='-54' r='11' "
        << st(i < 0 ? "#3FA7D6" : "#F25F5C") << "/>";
    x0 = -36, y0 = -70, x1 = 36, y1 = 20;
  } else if (k == "soda") {
    s << "<path d='M-16,44 V-4 Q-16,-16 -8,-22 V-40 H8 V-22 Q16,-16 16,-4 V44Z' " << st("#43C6AC") << "/>";
    s << "<rect x='-16' y='6' width='32' height='18' fill='" << P("#FFFFFF")
      << "'/><rect x='-9' y='-48' width='18' height='9' rx='2' " << st("#E84855") << "/>";
    // Rising bubbles as x, y and radius. The highest reaches about -98.5 with its stroke, which is
    // why the box goes up to -102.
    for (auto& b : {std::array<double, 3>{-4, -62, 5}, {8, -74, 7}, {-10, -84, 4}, {4, -94, 3}})
      s << "<circle cx='" << F(b[0]) << "' cy='" << F(b[1]) << "' r='" << F(b[2]) << "' fill='none' stroke='"
        << P("#7FE3FF") << "' stroke-width='3'/>";
    x0 = -24, y0 = -102, x1 = 24, y1 = 50;
  } else if (k == "handbell") {
    s << "<path d='M0,-18 V-50' stroke='" << ink
      << "' stroke-width='12' stroke-linecap='round'/><path d='M0,-18 V-50' stroke='" << P("#A0522D")
      << "' stroke-width='6' stroke-linecap='round'/>";
    s << "<path d='M-30,30 Q-28,-22 0,-22 Q28,-22 30,30Z' " << st("#F4C542") << "/><circle cx='0' cy='36' r='8' "
      << st("#B8860B") << "/>";
    s << "<path d='M-16,0 Q-14,-12 -4,-14' stroke='#FFF' stroke-width='4' fill='none' opacity='0.6'/>";
    x0 = -36, y0 = -60, x1 = 36, y1 = 48;
  } else if (k == "gamepad") {
    s << "<path d='M-46,-14 Q-46,-26 -32,-26 H32 Q46,-26 46,-14 L52,16 Q54,32 38,30 L24,14 H-24 L-38,30 Q-54,32 "
         "-52,16Z' "
      << st("#6C5CE7") << "/>";
    s << "<path d='M-30,-10 V6 M-38,-2 H-22' stroke='" << ink << "' stroke-width='6' stroke-linecap='round'/>";
    s << "<circle cx='26' cy='-8' r='6' fill='" << P("#FF6B6B") << "'/><circle cx='36' cy='2' r='6' fill='"
      << P("#FFD93D") << "'/>";
    x0 = -60, y0 = -32, x1 = 60, y1 = 38;
  } else if (k == "mic") {
    s << "<path d='M0,6 V52' stroke='" << ink
      << "' stroke-width='12' stroke-linecap='round'/><path d='M0,6 V52' stroke='" << P("#555555")
      << "' stroke-width='6' stroke-linecap='round'/>";
    s << "<rect x='-16' y='-42' width='32' height='50' rx='16' " << st("#B0B7C3") << "/>";
    for (int i = 0; i < 4; ++i)
      s << "<path d='M-14," << F(-30 + i * 10) << " H14' stroke='" << P("#6B7280") << "' stroke-width='3'/>";
    x0 = -24, y0 = -50, x1 = 24, y1 = 60;
  } else if (k == "megaphone") {
    s << "<path d='M-30,-8 L20,-34 V34 L-30,8Z' " << st("#FF9F1C")
      << "/><rect x='-40' y='-10' width='14' height='20' rx='3' " << st("#2EC4B6") << "/>";
    s << "<ellipse cx='20' cy='0' rx='8' ry='34' " << st("#FFD166") << "/>";
    // Two sound waves, the second one further out and taller than the first.
    for (int i = 1; i <= 2; ++i)
      s << "<path d='M" << F(34 + i * 10) << "," << F(-14 - i * 6) << " Q" << F(42 + i * 12) << ",0 " << F(34 + i * 10)
        << "," << F(14 + i * 6) << "' stroke='" << P("#FFFFFF")
        << "' stroke-width='4' fill='none' stroke-linecap='round' opacity='0.8'/>";
    x0 = -46, y0 = -40, x1 = 72, y1 = 40;
  } else if (k == "bolt") {
    s << "<path d='M8,-64 L-22,4 H-2 L-14,60 L24,-12 H4 L18,-64Z' " << st(P.horror ? "#9C7CFF" : "#FFE14D") << "/>";
    x0 = -30, y0 = -72, x1 = 32, y1 = 68;
  } else if (k == "sparkler") {
    s << "<path d='M0,30 L10,-30' stroke='" << P("#8D8D8D") << "' stroke-width='5' stroke-linecap='round'/>";
    // Ten rays, 36 degrees apart, alternate between 30 and 18 units long around (10, -34); the
    // first ends at (40, -34). The white core drawn afterwards hides where they meet.
    for (int i = 0; i < 10; ++i) {
      const double t = i * 2 * M_PI / 10, r = (i % 2 ? 18 : 30);
      s << "<path d='M10,-34 L" << F(10 + r * std::cos(t)) << "," << F(-34 + r * std::sin(t)) << "' stroke='"
        << (P.horror ? "#FF5A36" : "#FFD447") << "' stroke-width='3' stroke-linecap='round'/>";
    }
    s << "<circle cx='10' cy='-34' r='7' fill='#FFFFFF'/>";
    x0 = -26, y0 = -70, x1 = 46, y1 = 38;
  } else if (k != "none") {
    throw std::runtime_error("unknown prop " + k);
  }
  return Picture("prop", region, x0, y0, x1, y1, s.str());
}

PartPicture Silhouette(const Look& L) {
  // The empty slot: a soft, dark figure with a question in it.
  const double a = L.width / 2, b = L.height / 2;
  // Uses slot "body" and region "silhouette", matching the two-bone rig MakeRig returns for such a
  // look. It has no skin variants: the colours are fixed.
  std::ostringstream s;
  const std::string path = BodyPath(L);
  s << "<path d='" << path << "' fill='#1B1530' opacity='0.35'/>";
  for (int side : {-1, 1})
    s << "<circle cx='" << F(side * a * 0.55) << "' cy='" << F(-b * 0.9) << "' r='" << F(L.width * 0.14)
      << "' fill='#1B1530' opacity='0.35'/>";
  s << "<path d='" << path
    << "' fill='none' stroke='#FFFFFF' stroke-width='5' stroke-dasharray='14 10' opacity='0.55'/>";
  // The question mark is real text, so its look depends on the DejaVu Sans font being available
  // where the SVG is rendered.
  s << "<text x='0' y='" << F(b * 0.25)
    << "' text-anchor='middle' font-family='DejaVu Sans' font-weight='bold' font-size='" << F(L.height * 0.5)
    << "' fill='#FFFFFF' opacity='0.6'>?</text>";
  return Picture("body", "silhouette", -a - 12, -b - L.width * 0.3, a + 12, b + 12, s.str());
}

}  // namespace

// Only "name" is required: at() throws when it is missing. Each other key falls back to the
// default already in Look or, for the three colours, to the text given here. Names of shapes and
// parts are not checked at this point; a wrong one shows up when it is painted.
Look LoadLook(const nlohmann::json& j) {
  Look L;
  L.name = j.at("name");
  L.silhouette = j.value("silhouette", false);
  L.shape = j.value("shape", L.shape);
  L.width = j.value("width", L.width);
  L.height = j.value("height", L.height);
  L.legs = j.value("legs", L.legs);
  L.color = ParseRgb(j.value("color", "#888888"));
  L.belly = ParseRgb(j.value("belly", "#DDDDDD"));
  L.accent = ParseRgb(j.value("accent", "#444444"));
  L.top = j.value("top", L.top);
  L.eyes = j.value("eyes", L.eyes);
  L.mouth = j.value("mouth", L.mouth);
  L.prop = j.value("prop", L.prop);
  L.pattern = j.value("pattern", L.pattern);
  L.cheeks = j.value("cheeks", L.cheeks);
  // The dance settings are optional as a group and one by one, so giving only "sway" keeps the
  // default bounce and arms.
  if (j.contains("dance")) {
    L.bounce = j["dance"].value("bounce", L.bounce);
    L.sway = j["dance"].value("sway", L.sway);
    L.arms = j["dance"].value("arms", L.arms);
  }
  return L;
}

// These props are placed in front of the belly on the body bone; the others are held in the right
// hand.
bool PropInFront(const std::string& prop) { return prop == "bongos" || prop == "keyboard" || prop == "gamepad"; }

// Builds the skeleton from the same measurements the painters use. Positions are relative to the
// parent bone with y up, and each parent is listed before its children.
Rig MakeRig(const Look& L) {
  Rig rig;
  const double a = L.width / 2, b = L.height / 2;
  if (L.silhouette) {
    rig.bones = {{"root", "", 0, 0, 0}, {"body", "root", 0, L.legs + b, 0}};
    rig.slots = {{"body", "body"}};
    return rig;
  }
  const double shoulderY = -b * 0.12;
  // Takes the half width of an ellipse at shoulder height, then moves inward so the arm starts
  // inside the body. With a = 100 the shoulder is at about 86.3, or 71.4 for the narrower tri.
  const double shoulderX = a * std::sqrt(std::max(0.0, 1 - 0.12 * 0.12)) * (L.shape == "tri" ? 0.8 : 0.95) - 8;
  // Offsets add up along the chain. With b = 80 the face is 9.6 above the body's centre, the eyes
  // 17.6 above it and the mouth 8 below it. The body's own height of L.legs + b puts its lower
  // edge at the top of the visible legs.
  rig.bones = {
      {"root", "", 0, 0, 0},
      {"legL", "root", -a * 0.38, 0, 0},
      {"legR", "root", a * 0.38, 0, 0},
      {"body", "root", 0, L.legs + b, 0},
      {"top", "body", 0, b * 0.7, 0},
      {"armL", "body", -shoulderX, shoulderY, 0},
      {"armR", "body", shoulderX, shoulderY, 0},
      {"face", "body", 0, b * 0.12, 0},
      {"eyes", "face", 0, b * 0.1, 0},
      {"mouth", "face", 0, -b * 0.22, 0},
      {"collar", "body", 0, -b * 0.52, 0},
      {"hat", "body", 0, b * 0.86, -10},
  };
  if (PropInFront(L.prop))
    rig.bones.push_back({"prop", "body", 0, -b * 0.7, 0});
  else
    rig.bones.push_back({"prop", "armR", 20, -54, 0});
  // Order from back to front: legs, left arm and top lie behind the body, the face and collar on
  // it. The right arm follows the prop, so the hand closes over what it holds. The hat and collar
  // slots exist here for each skin, but Paint fills them only for the Christmas ones.
  rig.slots = {{"legL", "legL"}, {"legR", "legR"}, {"armL", "armL"},   {"top", "top"},
               {"body", "body"}, {"eyes", "eyes"}, {"mouth", "mouth"}, {"collar", "collar"},
               {"prop", "prop"}, {"armR", "armR"}, {"hat", "hat"}};
  return rig;
}

std::vector<PartPicture> Paint(const Look& L, const std::string& skin) {
  if (L.silhouette) return {Silhouette(L)};
  // Two independent switches give four skins. A name that matches none of these is painted as the
  // normal skin.
  const bool horror = skin == "horror" || skin == "xmas-horror";
  const bool xmas = skin == "xmas" || skin == "xmas-horror";
  Palette P;
  P.horror = horror;
  // Christmas skins reuse the region names of their base skin, "body" or "body-horror". That works
  // because the palette depends on the horror switch alone, so the shared parts come out
  // identical.
  const std::string suffix = horror ? "-horror" : "";
  // The rig is built again just to learn the height of the "top" bone; hair drawn with any other
  // height would float above the head or sink into it.
  const Rig rig = MakeRig(L);
  double topY = 0;
  for (auto& bone : rig.bones)
    if (bone.name == "top") topY = bone.y;
  // This order has no effect on layering; each picture finds its place through its slot name.
  std::vector<PartPicture> parts = {Leg(L, P, "legL", "legL" + suffix, -1),
                                    Leg(L, P, "legR", "legR" + suffix, 1),
                                    Arm(L, P, "armL", "armL" + suffix, -1),
                                    Arm(L, P, "armR", "armR" + suffix, 1),
                                    Body(L, P, "body" + suffix),
                                    Eyes(L, P, "eyes" + suffix),
                                    Mouth(L, P, "mouth" + suffix),
                                    Prop(L, P, "prop" + suffix)};
  // A character without ears or hair gets no top picture at all, whereas a prop picture is always
  // added.
  if (L.top != "none") parts.push_back(Top(L, P, "top" + suffix, topY));
  if (xmas) {
    parts.push_back(Hat(L, horror, "hat" + suffix));
    parts.push_back(Collar(horror, "collar" + suffix));
  }
  return parts;
}

std::string SvgDocument(const PartPicture& p) {
  // The viewBox has the same size as the image, so one drawing unit is one pixel. The collar's box
  // from (-42, -24) to (42, 40) becomes an image of 84 by 64.
  const double w = p.x1 - p.x0, h = p.y1 - p.y0;
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << F(w) << "' height='" << F(h) << "' viewBox='" << F(p.x0)
    << " " << F(p.y0) << " " << F(w) << " " << F(h) << "'>" << p.svg << "</svg>";
  return s.str();
}

}  // namespace Content
