// The emoji step: the emoji quiz's clue pictures. Each character has two clues (emoji/clues.txt), drawn from
// Debian's colour-emoji font onto a round badge, so the quiz shows real emoji rather than drawings of ours.
// The font's colour bitmaps are scaled by Cairo on one thread: the same font gives the same bytes.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Art.h"
#include "Commands.h"
#include "Roster.h"

namespace Content {
namespace {

// One parsed clue line: the roster name and its two emoji as Unicode code points.
struct Clue {
  std::string name;
  unsigned first = 0, second = 0;
};

// A line counts only if its first character is a letter, so blank, indented and '#' lines are
// skipped. Words after the third are ignored.
std::vector<Clue> ReadClues(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Clue> clues;
  std::set<std::pair<unsigned, unsigned>> pairs;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
    std::istringstream words(line);
    Clue clue;
    std::string a, b;
    if (!(words >> clue.name >> a >> b))
      throw std::runtime_error(path + ": a clue line needs a name and two code points: " + line);
    // Code points are read as bare hexadecimal: "1F600" becomes 128512, while a "U+" prefix makes
    // std::stoul throw because 'U' is no hex digit.
    clue.first = static_cast<unsigned>(std::stoul(a, nullptr, 16));
    clue.second = static_cast<unsigned>(std::stoul(b, nullptr, 16));
    // std::minmax puts the smaller code point first, so a pair listed as A B collides with one
    // listed as B A and the quiz never shows two characters with the same two pictures.
    if (!pairs.insert(std::minmax(clue.first, clue.second)).second)
      throw std::runtime_error(path + ": " + clue.name + " repeats another character's pair of clues");
    clues.push_back(clue);
  }
  return clues;
}

class EmojiFont {
 public:
  // Owns the FreeType library, the face and the Cairo wrapper around that face; the three live and
  // die together.
  explicit EmojiFont(const std::string& path) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(library_, path.c_str(), 0, &face_)) throw std::runtime_error("cannot open the font " + path);
    // A colour-bitmap font has fixed sizes only: take its (one) strike and let Cairo scale it.
    if (face_->num_fixed_sizes > 0) FT_Select_Size(face_, 0);
    font_ = cairo_ft_font_face_create_for_ft_face(face_, FT_LOAD_COLOR);
  }
  // Released in reverse order of creation: the Cairo face refers to the FreeType face, which in
  // turn belongs to the library.
  ~EmojiFont() {
    cairo_font_face_destroy(font_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  // A copy would hold the same three handles and release them a second time.
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;

  // The emoji centred in a box of `box` pixels around (cx, cy).
  void Draw(cairo_t* cr, unsigned codePoint, double cx, double cy, double box) const {
    const FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (index == 0) {
      std::ostringstream hex;
      hex << std::hex << std::uppercase << codePoint;
      throw std::runtime_error("the emoji font has no U+" + hex.str());
    }
    cairo_set_font_face(cr, font_);
    cairo_set_font_size(cr, box);
    cairo_glyph_t glyph{index, 0, 0};
    cairo_text_extents_t extents;
    cairo_glyph_extents(cr, &glyph, 1, &extents);
    const double largest = std::max(extents.width, extents.height);
    if (largest <= 0) throw std::runtime_error("an empty emoji glyph");
    // Glyph extents grow in proportion to the font size, so one measurement at size `box` is
    // enough. With box 100 and a largest side of 125, the size becomes 100 * 100 / 125 = 80 and
    // that side then fills the 100 exactly.
    const double size = box * box / largest;
    cairo_set_font_size(cr, size);
    cairo_glyph_extents(cr, &glyph, 1, &extents);
    // The bearings lead from the glyph's origin to its ink box, so subtracting them along with
    // half the extent centres the visible ink, not the origin.
    glyph.x = cx - extents.x_bearing - extents.width / 2;
    glyph.y = cy - extents.y_bearing - extents.height / 2;
    cairo_show_glyphs(cr, &glyph, 1);
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  cairo_font_face_t* font_ = nullptr;
};

// At size 256 the disc has radius 115.2 and a 7.68 stroke, reaching 119.04 from the centre and so
// staying inside the 128 available. The shadow is slightly larger and sits 5.12 lower.
std::string Badge(int size, const char* fill) {
  const double r = size / 2.0;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size << "'>"
      << "<circle cx='" << r << "' cy='" << r + size * 0.02 << "' r='" << r * 0.92
      << "' fill='#000000' fill-opacity='0.18'/>"
      << "<circle cx='" << r << "' cy='" << r << "' r='" << r * 0.9 << "' fill='" << fill
      << "' stroke='#2B1C2E' stroke-width='" << size * 0.03 << "'/></svg>";
  return svg.str();
}

void WriteClue(const EmojiFont& font, unsigned codePoint, int size, const char* fill, const std::string& path) {
  Canvas canvas(size, size);
  canvas.Draw(Badge(size, fill), 0, 0, size, size);
  cairo_t* cr = cairo_create(canvas.Surface());
  font.Draw(cr, codePoint, size / 2.0, size / 2.0, size * 0.6);
  // A Cairo context keeps its first error, so one check covers the whole drawing; it has to be
  // read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("drawing an emoji: ") + cairo_status_to_string(status));
  canvas.SavePng(path);
}

}  // namespace

int CommandEmoji(const Args& args) {
  const auto clues = ReadClues(args.Get("clues"));
  const auto roster = ReadRoster(args.Get("roster"));
  std::map<std::string, Clue> byName;
  // If a name occurs twice in the clue file, the later line wins. Names missing from the roster
  // are simply not drawn.
  for (const Clue& clue : clues) byName[clue.name] = clue;
  // The whole roster is checked before the first picture is written, so a missing clue leaves no
  // half-finished set.
  for (const std::string& name : roster)
    if (!byName.count(name)) throw std::runtime_error(args.Get("clues") + ": no clues for " + name);
  const int size = std::stoi(args.Get("size", "256"));
  const EmojiFont font(args.Get("font"));
  const std::string out = args.Get("out") + "/Images/Emoji/Clues/";
  for (const std::string& name : roster) {
    const Clue& clue = byName[name];
    WriteClue(font, clue.first, size, "#FFF4DC", out + name + "1.png");
    WriteClue(font, clue.second, size, "#E4DAFF", out + name + "2.png");
  }
  return 0;
}

}  // namespace Content
