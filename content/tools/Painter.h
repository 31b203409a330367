#pragma once
// Painter — draws a character's parts as SVG, from its look file.
//
//   Look            what a character looks like: body shape and size, colours, top, eyes, mouth, prop, dance
//   LoadLook(json)  reads content/characters/<name>.json
//   Paint(look, skin)  the part pictures of one skin: "plain", "horror", "xmas", "xmas-horror"
//
// Each picture is drawn in its bone's space with y pointing down (SVG's way); `box` is the rectangle it
// covers there. The skeleton writer turns that into an atlas region and an attachment.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Art.h"

namespace Content {

struct Look {
  std::string name;
  std::string shape = "round";
  double width = 180, height = 180, legs = 44;
  Rgb color, belly, accent;
  std::string top = "none", eyes = "big", mouth = "smile", prop = "none", pattern = "none";
  bool cheeks = true;
  // Dance: how high it bounces (units), how far it sways (degrees), which way the arms go.
  double bounce = 16, sway = 5;
  std::string arms = "alternate";
  bool silhouette = false;  // the empty slot's figure
};

struct PartPicture {
  std::string slot;
  std::string region;     // atlas region name
  double x0, y0, x1, y1;  // box in bone space, y down
  std::string svg;        // elements inside that box
};

struct Rig {
  // Setup positions in parent space (y up); parents listed before children.
  struct Bone {
    std::string name, parent;
    double x, y, rotation;
  };
  std::vector<Bone> bones;
  struct Slot {
    std::string name, bone;
  };
  std::vector<Slot> slots;  // draw order, back to front
};

Look LoadLook(const nlohmann::json& j);
Rig MakeRig(const Look& look);
std::vector<PartPicture> Paint(const Look& look, const std::string& skin);
std::string SvgDocument(const PartPicture& p);

}  // namespace Content
