/*
 * Supplies the one skeleton the tests share. The description is JSON text held in the source, so
 * no asset file has to be found or loaded. One function parses that text, and the other feeds the
 * result to the skeleton loader once and keeps what comes out. Callers build their own mutable
 * skeleton instances on top of the shared, read-only data.
 */
#include "SkeletonFixture.h"

namespace SkeletonTests {

using nlohmann::json;

// Expected numbers in the tests are worked out from these values, so changing one here means
// reworking them there. For example, the body slot's colour FFFFFF80 has alpha 0x80 = 128, which
// the mesh test looks for as 128/255.
json FixtureJson() {
  return json::parse(R"({
    "format": "thrumbo-skeleton", "version": 1, "name": "fixture",
    "atlas": { "image": "fixture.png", "width": 64, "height": 64, "regions": {
      "body": { "x": 0, "y": 0, "width": 16, "height": 32 },
      "hand-a": { "x": 16, "y": 0, "width": 8, "height": 8 },
      "hand-b": { "x": 24, "y": 0, "width": 8, "height": 8 },
      "hat-red": { "x": 32, "y": 0, "width": 16, "height": 16 },
      "hat-blue": { "x": 48, "y": 0, "width": 16, "height": 16 },
      "spark": { "x": 0, "y": 32, "width": 8, "height": 8 } } },
    "bones": [
      { "name": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2, "scaleY": 1 },
      { "name": "upper", "parent": "root", "x": 5, "rotation": -90, "length": 5 },
      { "name": "lower", "parent": "upper", "x": 3, "y": 1, "rotation": 45, "length": 2 } ],
    "slots": [
      { "name": "hat", "bone": "root", "attachment": "hat" },
      { "name": "body", "bone": "upper", "attachment": "body", "color": "FFFFFF80" },
      { "name": "hand", "bone": "lower", "attachment": "hand" },
      { "name": "fx", "bone": "lower", "blend": "additive" } ],
    "skins": {
      "default": { "body": { "body": { "width": 4, "height": 8 } }, "fx": { "spark": {} } },
      "S0": { "hand": { "hand": { "region": "hand-a" } }, "hat": { "hat": { "region": "hat-red" } } },
      "S1": { "hat": { "hat": { "region": "hat-blue" } }, "hand": { "glove": { "region": "hand-b" } } } },
    "animations": {
      "swing": {
        "bones": {
          "upper": { "rotate": [
            { "time": 0, "value": 0, "curve": [0.3333333, 0, 0.6666667, 1] },
            { "time": 0.5, "value": 30 },
            { "time": 1, "value": 0 } ] },
          "lower": { "translate": [ { "time": 0 }, { "time": 1, "x": 10 } ] } },
        "slots": { "hat": { "color": [ { "time": 0, "color": "FFFFFFFF" }, { "time": 1, "color": "FF000080" } ] } },
        "events": [ { "time": 0.5, "name": "step", "int": 7 }, { "time": 0, "name": "tick" } ] },
      "wave": {
        "duration": 0.5,
        "bones": { "upper": { "rotate": [ { "time": 0, "value": 90 } ] } },
        "slots": { "hand": { "attachment": [ { "time": 0, "name": "glove" } ] } },
        "drawOrder": [ { "time": 0, "order": ["hand", "hat", "body", "fx"] } ],
        "events": [ { "time": 0.25, "name": "clap", "string": "x" } ] },
      "pose": {
        "bones": { "upper": { "rotate": [ { "time": 0, "value": 30 } ] },
                   "lower": { "scale": [ { "time": 0, "x": 2, "y": 2 } ] } } } } })");
}

std::shared_ptr<const Skeletal::SkeletonData> Fixture() {
  // Built on the first call and kept for the rest of the run. Sharing it between tests works
  // because the data is const: poses, colours and skins are changed on each Skeleton instead.
  static const std::shared_ptr<const Skeletal::SkeletonData> data =
      Skeletal::SkeletonData::FromJson(FixtureJson(), "fixture");
  return data;
}

}  // namespace SkeletonTests
