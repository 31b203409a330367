// The UI art step: one SVG file to a PNG of the document's own size.
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Art.h"
#include "Commands.h"

namespace Content {

int CommandSvg(const Args& args) {
  std::ifstream in(args.Get("in"));
  if (!in) throw std::runtime_error("cannot read " + args.Get("in"));
  std::stringstream text;
  text << in.rdbuf();
  double w = 0, h = 0;
  SvgSize(text.str(), w, h);
  Canvas canvas(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  canvas.Draw(text.str(), 0, 0, w, h);
  canvas.SavePng(args.Get("out"));
  return 0;
}

}  // namespace Content
