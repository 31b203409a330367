// The character step: a look file becomes a skeleton (format of src/Platform/Skeleton/README.md), its
// atlas, and the picker icons for the normal and horror themes.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Art.h"
#include "AudioFile.h"
#include "Commands.h"
#include "Painter.h"

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to four decimals, which keeps floating-point tails out of the JSON: 0.30000000000000004
// is written as 0.3.
double R(double v) { return std::round(v * 10000) / 10000; }

// Characters are drawn about 300 units tall; the root bone scales them to the stage's 400, and the atlas is
// painted at that scale so nothing is magnified.
constexpr double kScale = 1.35;

// Keys are written in time order; each goes to the next with this curve.
const Json kEase = Json::array({0.42, 0, 0.58, 1});
// Dance puts this curve on keys that fall on the beat, and kIn on the half-beat keys of the body
// and legs.
const Json kOut = Json::array({0.2, 0.6, 0.4, 1});
const Json kIn = Json::array({0.6, 0, 0.8, 0.4});

// The curve may be a control-point array or a plain string: Json converts from both, which is how
// Dance passes "stepped".
Json Rotate(const std::vector<std::pair<double, double>>& keys, const Json& curve = kEase) {
  Json a = Json::array();
  for (auto& [t, v] : keys) a.push_back({{"time", R(t)}, {"value", R(v)}, {"curve", curve}});
  return a;
}

// The default curve lets a key be written as {t, x, y}; a fourth value such as kOut replaces it.
struct XY {
  double t, x, y;
  Json curve = kEase;
};
// Keys come out in the order given, without sorting, so callers must list them by ascending time.
Json Keys(const std::vector<XY>& keys) {
  Json a = Json::array();
  for (auto& k : keys) a.push_back({{"time", R(k.t)}, {"x", R(k.x)}, {"y", R(k.y)}, {"curve", k.curve}});
  return a;
}

// Each track ends on the values it began with, so the clip loops without a jump. A silhouette gets
// the breathing body alone and returns before the limb tracks.
Json Idle(const Look& L) {
  const double d = 2.4;
  Json bones;
  bones["body"]["scale"] = Keys({{0, 1, 1}, {d / 2, 1.02, 1.04}, {d, 1, 1}});
  if (L.silhouette) return {{"duration", d}, {"bones", bones}};
  bones["armL"]["rotate"] = Rotate({{0, 0}, {d / 2, -5}, {d, 0}});
  bones["armR"]["rotate"] = Rotate({{0, 0}, {d / 2, 5}, {d, 0}});
  bones["top"]["rotate"] = Rotate({{0, 0}, {d / 2, 2.5}, {d, 0}});
  // A blink: the eyes shut to a tenth of their height at 1.94 s and reopen by 2.02 s. The repeated
  // 1 at 1.86 s holds them open; without it they would close slowly from the start of the clip.
  bones["eyes"]["scale"] = Keys({{0, 1, 1}, {1.86, 1, 1}, {1.94, 1, 0.1}, {2.02, 1, 1}, {d, 1, 1}});
  bones["prop"]["rotate"] = Rotate({{0, 0}, {d / 2, -3}, {d, 0}});
  return {{"duration", d}, {"bones", bones}};
}

// The stage dance: four beats at the tempo, a bounce and squash on every beat, a sway over the bar.
Json Dance(const Look& L, double bpm) {
  // At 100 bpm a beat is 0.6 s and the clip 2.4 s; at 140 bpm it is about 0.43 s and 1.71 s.
  const double beat = 60.0 / bpm, d = 4 * beat, half = beat / 2;
  // The tempo doubles as the style switch: CommandCharacter asks for 100 and 140, and only the
  // second passes this test.
  const bool horror = bpm > 120;
  const double bounce = horror ? L.bounce * 1.2 : L.bounce;
  // The legs reach this factor on the half beat, at the same moment the body reaches its full
  // bounce. With legs 36 and bounce 12 it is 1 + 12 / 60 = 1.2.
  const double legStretch = 1 + bounce / (L.legs + 24);
  std::vector<XY> translate, scale, legs;
  std::vector<std::pair<double, double>> armL, armR, top, prop, mouthKeys, body;
  std::vector<XY> mouth, eyes;
  for (int k = 0; k < 4; ++k) {
    const double t = k * beat;
    // Runs 1, -1, 1, -1 over the four beats. The even count lets beat 0 follow beat 3 with the
    // alternation intact when the clip repeats.
    const double side = (k % 2) ? -1 : 1;
    translate.push_back({t, horror ? 0 : 0, 0, kOut});
    translate.push_back({t + half, horror ? side * 8 : 0, bounce, kIn});
    scale.push_back({t, 1.07, 0.92, kOut});
    scale.push_back({t + beat * 0.2, 1, 1});
    scale.push_back({t + half, 0.97, 1.04, kIn});
    legs.push_back({t, 1, 1, kOut});
    legs.push_back({t + half, 1, legStretch, kIn});
    mouth.push_back({t, 1.18, 1.18, kOut});
    mouth.push_back({t + half, 1, 1});
    if (horror) {
      eyes.push_back({t, 1.2, 1.2, kOut});
      eyes.push_back({t + half, 1, 1});
    }
    if (horror) {
      // Stiff, twitching arms held out; the body jerks from side to side.
      armL.push_back({t, -70 + side * 10});
      armL.push_back({t + half, -80 - side * 8});
      armR.push_back({t, 70 + side * 8});
      armR.push_back({t + half, 84 - side * 10});
      top.push_back({t, side * 9});
      top.push_back({t + half, -side * 6});
      body.push_back({t, side * (L.sway + 6)});
      body.push_back({t + half, side * 2});
    } else if (L.arms == "alternate") {
      // On the half beat of even beats the left arm swings to -120 and the right to 20; odd beats
      // mirror this with -20 and 120, so the raised arm changes sides each beat.
      armL.push_back({t, 0});
      armL.push_back({t + half, k % 2 ? -20 : -120});
      armR.push_back({t, 0});
      armR.push_back({t + half, k % 2 ? 120 : 20});
    } else if (L.arms == "both") {
      armL.push_back({t, -10});
      armL.push_back({t + half, -135});
      armR.push_back({t, 10});
      armR.push_back({t + half, 135});
    } else if (L.arms == "pump") {
      armL.push_back({t, -80});
      armL.push_back({t + half, -30});
      armR.push_back({t, 80});
      armR.push_back({t + half, 30});
    } else if (L.arms == "play") {
      armL.push_back({t, -20});
      armL.push_back({t + half, -60});
      // The right arm has a key every quarter beat, 30, 5, 30, 5, which makes two strokes per beat
      // against one slow swing of the left.
      armR.push_back({t, 30});
      armR.push_back({t + beat / 4, 5});
      armR.push_back({t + half, 30});
      armR.push_back({t + 3 * beat / 4, 5});
    } else {  // "wave"
      armL.push_back({t, -140});
      armL.push_back({t + half, -165});
      armR.push_back({t, 15});
      armR.push_back({t + half, 35});
    }
    prop.push_back({t, side * 8});
    prop.push_back({t + half, 0});
  }
  // Appends a copy of the first key moved to time d, so the end pose equals the start pose. It
  // works on the time/value pairs only; the XY tracks have no "first" member and get their closing
  // keys by hand below.
  auto close = [&](auto& v, auto first) {
    v.push_back(first);
    v.back().first = d;
  };
  translate.push_back({d, 0, 0});
  scale.push_back({d, 1.07, 0.92});
  legs.push_back({d, 1, 1});
  mouth.push_back({d, 1.18, 1.18});
  if (horror) eyes.push_back({d, 1.2, 1.2});
  close(armL, armL.front());
  close(armR, armR.front());
  close(prop, prop.front());
  Json bones;
  bones["body"]["translate"] = Keys(translate);
  bones["body"]["scale"] = Keys(scale);
  if (horror) {
    // These two tracks are filled only in the horror branch above. Closing them outside this
    // condition would call front() on an empty vector.
    close(top, top.front());
    close(body, body.front());
    bones["body"]["rotate"] = Rotate(body, "stepped");
    bones["top"]["rotate"] = Rotate(top, "stepped");
    bones["eyes"]["scale"] = Keys(eyes);
  } else {
    // One sway spans the whole clip: to one side on beat 1, through 0 on beat 2, to the other side
    // on beat 3. The top turns the opposite way by 1.6 times as much, so a sway of 5 gives it -8.
    bones["body"]["rotate"] = Rotate({{0, 0}, {beat, L.sway}, {2 * beat, 0}, {3 * beat, -L.sway}, {d, 0}});
    bones["top"]["rotate"] = Rotate({{0, 0}, {beat, -L.sway * 1.6}, {2 * beat, 0}, {3 * beat, L.sway * 1.6}, {d, 0}});
  }
  bones["legL"]["scale"] = Keys(legs);
  bones["legR"]["scale"] = Keys(legs);
  bones["armL"]["rotate"] = Rotate(armL);
  bones["armR"]["rotate"] = Rotate(armR);
  bones["mouth"]["scale"] = Keys(mouth);
  bones["prop"]["rotate"] = Rotate(prop);
  (void)mouthKeys;
  return {{"duration", R(d)}, {"bones", bones}};
}

// A picture and its pixel box in the atlas. CommandCharacter sets w and h once; x and y belong to
// Pack, which overwrites them on every run.
struct Placed {
  PartPicture picture;
  int x = 0, y = 0, w = 0, h = 0;
};

// Shelf packing, tallest first; the atlas is as tall as it needs to be.
int Pack(std::vector<Placed>& parts, int width) {
  // Sorting pointers leaves the caller's order alone while positions are written straight into its
  // elements. The vector must not grow while these pointers are in use.
  std::vector<Placed*> order;
  for (auto& p : parts) order.push_back(&p);
  // The stable sort keeps parts of equal height in their incoming order, so the layout does not
  // depend on the sort's implementation.
  std::stable_sort(order.begin(), order.end(), [](Placed* a, Placed* b) { return a->h > b->h; });
  const int pad = 2;
  int x = pad, y = pad, shelf = 0;
  for (Placed* p : order) {
    // Starts a new shelf when the part and its right padding would not fit. At width 256, two
    // parts 120 wide land at x = 2 and x = 124; a third would need 246 + 120 + 2 and wraps to x =
    // 2 below the tallest part so far.
    if (x + p->w + pad > width) x = pad, y += shelf + pad, shelf = 0;
    p->x = x, p->y = y;
    x += p->w + pad;
    shelf = std::max(shelf, p->h);
  }
  // Adds the last shelf and the bottom padding, then rounds up to a multiple of 4: y = 2 with a
  // shelf of 101 gives 105, returned as 108.
  return (y + shelf + pad + 3) / 4 * 4;
}

// Joins the parts into one SVG fragment in the rest pose, with no animation or kScale applied, and
// returns its bounding box through the last four arguments. WriteIcon and the preview sheet both
// wrap the fragment in a document of their own.
std::string Compose(const Rig& rig, const std::vector<PartPicture>& parts, double& x0, double& y0, double& x1,
                    double& y1) {
  std::map<std::string, std::pair<double, double>> world;  // bone -> world position, y down
  // Parents must come before their children in rig.bones: looking up one not yet placed would
  // insert it at (0, 0) and misplace the child. Bone offsets point up while SVG y points down,
  // hence the subtraction.
  for (auto& b : rig.bones) {
    double px = 0, py = 0;
    if (!b.parent.empty()) px = world[b.parent].first, py = world[b.parent].second;
    world[b.name] = {px + b.x, py - b.y};
  }
  std::ostringstream s;
  // The box starts inside out so that the first part sets all four sides.
  x0 = y0 = 1e9, x1 = y1 = -1e9;
  // Slots drive the outer loop because SVG paints in document order: a part in a later slot covers
  // those in earlier ones.
  for (auto& slot : rig.slots)
    for (auto& p : parts)
      if (p.slot == slot.name) {
        auto [wx, wy] = world[slot.bone];
        s << "<g transform='translate(" << wx << "," << wy << ")'>" << p.svg << "</g>";
        x0 = std::min(x0, wx + p.x0), y0 = std::min(y0, wy + p.y0), x1 = std::max(x1, wx + p.x1),
        y1 = std::max(y1, wy + p.y1);
      }
  return s.str();
}

void WriteIcon(const Rig& rig, const std::vector<PartPicture>& parts, const std::string& path, int size) {
  double x0, y0, x1, y1;
  std::string body = Compose(rig, parts, x0, y0, x1, y1);
  // The view is a square around the longer side plus a margin, so the figure is never stretched: a
  // box of 180 by 300 gives a side of 320.
  const double m = 10, side = std::max(x1 - x0, y1 - y0) + 2 * m;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  std::ostringstream s;
  // A soft floor shadow grounds the figure on any backing.
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << size << "' height='" << size << "' viewBox='"
    << cx - side / 2 << " " << cy - side / 2 << " " << side << " " << side << "'><ellipse cx='0' cy='0' rx='"
    << (x1 - x0) * 0.36 << "' ry='12' fill='#000' opacity='0.18'/>" << body << "</svg>";
  Canvas canvas(size, size);
  canvas.Draw(s.str(), 0, 0, size, size);
  canvas.SavePng(path);
}

}  // namespace

// The steps depend on each other. All skins are painted first, because the atlas needs the full
// set of regions; packing then fixes its size and the positions that both the drawing and the
// region table use. The skeleton JSON refers to those regions by name, and the icons at the end
// are composed from the painted parts, not from the atlas.
int CommandCharacter(const Args& args) {
  std::ifstream lookFile(args.Get("look"));
  if (!lookFile) throw std::runtime_error("cannot read " + args.Get("look"));
  const Look look = LoadLook(nlohmann::json::parse(lookFile));
  const std::string out = args.Get("out");
  const std::string name = look.name;
  const Rig rig = MakeRig(look);

  // A silhouette's only skin is itself called "default", which is why the separate default table
  // further down is built just for the other characters.
  const std::vector<std::pair<std::string, std::string>> skins =
      look.silhouette ? std::vector<std::pair<std::string, std::string>>{{"default", "plain"}}
                      : std::vector<std::pair<std::string, std::string>>{
                            {"S0", "plain"}, {"S1", "horror"}, {"S2", "xmas"}, {"S3", "xmas-horror"}};
  std::map<std::string, std::vector<PartPicture>> painted;
  std::vector<Placed> regions;
  // Skins share pictures by region name: the first one painted under a name goes into the atlas
  // and later ones only refer to it. Pictures that differ must therefore have different region
  // names.
  std::set<std::string> seen;
  for (auto& [skin, style] : skins) {
    painted[skin] = Paint(look, style);
    for (auto& p : painted[skin])
      if (seen.insert(p.region).second) {
        Placed placed;
        placed.picture = p;
        // Rounded up to whole pixels so that no edge is cut off: 33 units become 44.55 and then 45
        // pixels.
        placed.w = static_cast<int>(std::ceil((p.x1 - p.x0) * kScale));
        placed.h = static_cast<int>(std::ceil((p.y1 - p.y0) * kScale));
        regions.push_back(placed);
      }
  }
  // The narrowest width that keeps the atlas no taller than wide (the silhouette needs far less than a character).
  int atlasW = 1024, atlasH = 0;
  // Each try repacks from scratch, so the positions always match the last width tried. At 1024 the
  // result is kept whatever its height.
  for (int w : {256, 512, 1024}) {
    bool fits = true;
    // The 4 is Pack's padding of 2 on both sides of a part.
    for (auto& r : regions) fits = fits && r.w + 4 <= w;
    if (!fits) continue;
    atlasW = w, atlasH = Pack(regions, w);
    if (atlasH <= w) break;
  }
  Canvas atlas(atlasW, atlasH);
  Json regionTable = Json::object();
  for (auto& r : regions) {
    atlas.Draw(SvgDocument(r.picture), r.x, r.y, r.w, r.h);
    regionTable[r.picture.region] = {{"x", r.x}, {"y", r.y}, {"width", r.w}, {"height", r.h}};
  }
  const std::string folder = out + "/Skeletons/" + name;
  atlas.SavePng(folder + "/" + name + ".png");

  // The document is an ordered_json, so fields are written in the order they are assigned here.
  Json doc;
  doc["format"] = "thrumbo-skeleton";
  doc["version"] = 1;
  doc["atlas"] = {{"image", name + ".png"}, {"width", atlasW}, {"height", atlasH}, {"regions", regionTable}};
  Json bones = Json::array();
  for (auto& b : rig.bones) {
    Json j = {{"name", b.name}};
    if (!b.parent.empty()) j["parent"] = b.parent;
    j["x"] = R(b.x), j["y"] = R(b.y);
    if (b.rotation != 0) j["rotation"] = R(b.rotation);
    // Only a bone without a parent carries the scale; repeating it on the children would multiply
    // it down the chain.
    if (b.parent.empty()) j["scaleX"] = kScale, j["scaleY"] = kScale;
    bones.push_back(j);
  }
  doc["bones"] = bones;
  Json slots = Json::array();
  // The attachment takes the slot's own name, and the skin tables below use that same name as
  // their inner key; the two must stay equal for the lookup to work.
  for (auto& s : rig.slots) slots.push_back({{"name", s.name}, {"bone", s.bone}, {"attachment", s.name}});
  doc["slots"] = slots;
  // Width and height are worked back from the rounded-up pixel size, so picture and region keep
  // the same proportions: 33 units take 45 pixels and are written as 33.3333.
  auto attachment = [&](const PartPicture& p) {
    // The box's centre, turned to y up, places the picture; its size is in units before the root's scale.
    return Json{{"region", p.region},
                {"x", R((p.x0 + p.x1) / 2)},
                {"y", R(-(p.y0 + p.y1) / 2)},
                {"width", R(std::ceil((p.x1 - p.x0) * kScale) / kScale)},
                {"height", R(std::ceil((p.y1 - p.y0) * kScale) / kScale)}};
  };
  Json skinTable = Json::object();
  if (!look.silhouette) {
    // The default skin is the plain look, so the skeleton shows something before a skin is chosen.
    Json def = Json::object();
    // The hat and collar stay out of the default skin; the S0 table below keeps them whenever they
    // were painted.
    for (auto& p : painted["S0"])
      if (p.slot != "hat" && p.slot != "collar") def[p.slot][p.slot] = attachment(p);
    skinTable["default"] = def;
  }
  for (auto& [skin, style] : skins) {
    Json s = Json::object();
    for (auto& p : painted[skin]) s[p.slot][p.slot] = attachment(p);
    skinTable[skin] = s;
  }
  doc["skins"] = skinTable;
  Json anims = Json::object();
  anims["idle"] = Idle(look);
  if (!look.silhouette) {
    // These names and tempos go together: Dance turns to its horror moves above 120, so the first
    // is the normal dance and the second the horror one.
    anims["animation"] = Dance(look, 100);
    anims["animation2"] = Dance(look, 140);
  }
  doc["animations"] = anims;
  MakeParentDirs(folder + "/" + name + ".json");
  std::ofstream(folder + "/" + name + ".json") << doc.dump(1) << "\n";

  // The fallback makes this option optional, whereas a missing "look" or "out" throws.
  if (!args.Get("preview", "").empty()) {
    // A contact sheet of every skin, for looking at the character while authoring it.
    std::ostringstream sheet;
    double offset = 0;
    std::string groups;
    for (auto& [skin, style] : skins) {
      double x0, y0, x1, y1;
      std::string body = Compose(rig, painted[skin], x0, y0, x1, y1);
      // Subtracting x0 and y0 moves the figure's own box to the running offset with 10 units of
      // margin. The step of its width plus 20 leaves the same margin on its right.
      groups += "<g transform='translate(" + std::to_string(offset - x0 + 10) + "," + std::to_string(-y0 + 10) + ")'>" +
                body + "</g>";
      offset += x1 - x0 + 20;
    }
    sheet << "<svg xmlns='http://www.w3.org/2000/svg' width='" << offset
          << "' height='420'><rect width='100%' height='100%' fill='#6A6F8C'/>" << groups << "</svg>";
    Canvas canvas(static_cast<int>(offset), 420);
    canvas.Draw(sheet.str(), 0, 0, offset, 420);
    canvas.SavePng(args.Get("preview"));
  }
  if (!look.silhouette) {
    const int size = std::stoi(args.Get("icon", "256"));
    WriteIcon(rig, painted["S0"], out + "/Images/Icons/Characters/" + name + ".png", size);
    WriteIcon(rig, painted["S1"], out + "/Images/Icons/Characters/" + name + "Horror.png", size);
    // The prop alone on a badge: the first picture clue of the emoji quiz.
    for (auto& p : painted["S0"])
      if (p.slot == "prop") {
        // The circle's outer edge lies at 0.47 + 0.015 = 0.485 of the side, inside the half side
        // of 0.5, so the stroke is not cut. A prop of 60 by 40 gets a side of 87 and a radius of
        // about 41.
        const double side = std::max(p.x1 - p.x0, p.y1 - p.y0) * 1.45, cx = (p.x0 + p.x1) / 2, cy = (p.y0 + p.y1) / 2;
        std::ostringstream s;
        s << "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='160' viewBox='" << cx - side / 2 << " "
          << cy - side / 2 << " " << side << " " << side << "'><circle cx='" << cx << "' cy='" << cy << "' r='"
          << side * 0.47 << "' fill='#FFF4DC' stroke='#2B1D2E' stroke-width='" << side * 0.03 << "'/>" << p.svg
          << "</svg>";
        Canvas badge(160, 160);
        badge.Draw(s.str(), 0, 0, 160, 160);
        badge.SavePng(out + "/Images/Icons/Props/" + name + ".png");
      }
  }
  return 0;
}

}  // namespace Content
