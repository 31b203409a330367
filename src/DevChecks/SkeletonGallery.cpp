/*
 * Fills a five-column stage with skeleton characters that cycle through three animations and four
 * skins. Build gathers the characters, from a resource table, else from folders, else from a
 * figure made in code, and measures each one so that it fits its cell in every skin. Each cell
 * gets a skeleton, a controller and a caption, and is handed to the director as a Cell whose two
 * indices point into kSkins and kAnimations. From then on the director drives the cells: Start
 * applies the indices once, and Update advances them on keys or a timer. The cell list has to be
 * filled before Start runs.
 */
#include "DevChecks/SkeletonGallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Animation/SkeletonNames.h"
#include "Animation/SpineUIAnimationController.h"
#include "Canvas/ScreenKit.h"
#include "DevChecks/CheckScenes.h"
#include "Platform/Desktop/Desktop.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/Skeleton/UISkeleton.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::Vec2;
using Korvel::SpineAnimation::CharacterSkeletonData;
using Korvel::SpineAnimation::SpineUIAnimationController;
namespace UI = Engine::UI;

constexpr Vec2 kReference{1280, 720};
constexpr int kColumns = 5;
// Height kept free at the top for the title and the key hint; the rows share the remaining 624
// units.
constexpr float kHeader = 96;
constexpr float kAnimationSeconds = 2.4f;  // one loop of the characters' idle and dance
// Has to equal the number of entries in kAnimations, because Update wraps the index with it.
// Build's stagger repeats this 3 as a literal.
constexpr int kAnimationsPerSkin = 3;
constexpr float kCrossfade = 0.3f;

const char* const kAnimations[] = {CharacterSkeletonData::idle_anim, CharacterSkeletonData::animation_anim,
                                   CharacterSkeletonData::animation2_anim};
// Cell::skin indexes this array, and MadeInCode pairs entry s with the region "hat-s". The count 4
// is written out in Update, MadeInCode and Build, so a new skin means changing those too.
const char* const kSkins[] = {CharacterSkeletonData::Skin::S0_skin, CharacterSkeletonData::Skin::S1_skin,
                              CharacterSkeletonData::Skin::S2_skin, CharacterSkeletonData::Skin::S3_skin};

struct Character {
  std::string name;
  std::shared_ptr<const Skeletal::SkeletonData> data;
};

// ---- finding the characters ----

std::vector<Character> FromTable() {
  std::vector<Character> out;
  auto table = Engine::Resources::LoadJson("CharacterResourceData");
  // An empty result is not an error here; it makes FindCharacters go on to the folders.
  if (!table || !table->contains("ListCharacterResourceInfo")) return out;
  for (const auto& item : (*table)["ListCharacterResourceInfo"].value("list", nlohmann::json::array())) {
    // value() returns a temporary, and binding it to a const reference keeps it alive for the loop
    // body. An entry without "value" becomes an empty object and is dropped by the empty path
    // below.
    const auto& info = item.value("value", nlohmann::json::object());
    const std::string path = info.value("DataAssetFollowBeat", "");
    if (path.empty()) continue;
    // A skeleton that fails to load is left out and the others still show. An entry without a
    // "Name" is labelled with its path.
    if (auto data = Skeletal::SkeletonData::Load(path)) out.push_back({info.value("Name", path), data});
  }
  return out;
}

// Expects each skeleton under its folder's own name: a folder Foo is loaded as Skeletons/Foo/Foo.
// The folder "Default" is skipped.
std::vector<Character> FromFolder() {
  std::vector<Character> out;
  std::error_code ec;
  const auto folder = Engine::Resources::Root() / "Skeletons";
  std::vector<std::string> names;
  // With the error code passed in, a missing folder gives an empty walk instead of an exception
  // from the constructor.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_directory() && entry.path().filename() != "Default") names.push_back(entry.path().filename());
  // Directory order is unspecified, so sorting keeps each character in the same cell from run to
  // run.
  std::sort(names.begin(), names.end());
  for (const auto& n : names)
    if (auto data = Skeletal::SkeletonData::Load("Skeletons/" + n + "/" + n)) out.push_back({n, data});
  return out;
}

// Before the content exists: a little round figure with a hat per skin, written with its atlas to a
// temporary folder (the runtime reads atlases from files).
std::shared_ptr<const Skeletal::SkeletonData> MadeInCode() {
  // The atlas is one strip of five square cells, 160 x 32 pixels: a white disc for the body and
  // arms, then one coloured disc per hat.
  constexpr int kCell = 32;
  const Color colours[] = {
      {1, 1, 1, 1}, {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.95f, 1}, {0.3f, 0.85f, 0.4f, 1}, {0.95f, 0.8f, 0.2f, 1}};
  const int count = static_cast<int>(std::size(colours));
  std::vector<uint8_t> px(size_t(kCell) * count * kCell * 4, 0);
  for (int c = 0; c < count; ++c)
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        const float d = std::hypot(x + 0.5f - kCell / 2.0f, y + 0.5f - kCell / 2.0f);
        // Opaque inside, with a soft edge one pixel wide. At x = 0, y = 16 the pixel centre is
        // about 15.51 from the cell's centre, so a is 16 - 15.51 = 0.49 and the alpha byte 125.
        const float a = std::clamp(kCell / 2.0f - d, 0.0f, 1.0f);
        // Rows run across the whole strip, not one cell. For c = 2, x = 5, y = 1 the pixel is 160
        // + 64 + 5 = 229 and its first byte 916.
        uint8_t* p = &px[(size_t(y) * kCell * count + size_t(c) * kCell + x) * 4];
        p[0] = uint8_t(colours[c].r * 255), p[1] = uint8_t(colours[c].g * 255), p[2] = uint8_t(colours[c].b * 255);
        p[3] = uint8_t(a * 255);
      }
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec) / "thrumbo-skeleton-gallery";
  std::filesystem::create_directories(folder, ec);
  // The image has to be on disk before FromJson below, which is given this folder along with the
  // bare name "figure.png".
  if (!Engine::Desktop::WritePng((folder / "figure.png").string(), kCell * count, kCell, px)) return nullptr;
  nlohmann::json regions;
  const char* names[] = {"white", "hat-0", "hat-1", "hat-2", "hat-3"};
  for (int c = 0; c < count; ++c) regions[names[c]] = {{"x", c * kCell}, {"y", 0}, {"width", kCell}, {"height", kCell}};
  // The parts shared by every skin live in "default"; the named skins added below hold just a hat.
  // Body and arms use the white region so that the slot colours can tint them.
  nlohmann::json skins = {{"default",
                           {{"body", {{"body", {{"region", "white"}, {"width", 160}, {"height", 170}}}}},
                            {"armL", {{"arm", {{"region", "white"}, {"width", 70}, {"height", 30}}}}},
                            {"armR", {{"arm", {{"region", "white"}, {"width", 70}, {"height", 30}}}}}}}};
  for (int s = 0; s < 4; ++s)
    skins[kSkins[s]] = {
        {"hat", {{"hat", {{"region", std::string("hat-") + std::to_string(s)}, {"width", 90}, {"height", 60}}}}}};
  // Spreads the values evenly over the duration: five values over 2.4 s land at 0, 0.6, 1.2, 1.8
  // and 2.4. It needs at least two values, since it divides by the count minus one. Each list used
  // here starts and ends at 0, so the loop closes without a jump.
  auto rotate = [](std::vector<float> values, float duration) {
    nlohmann::json keys = nlohmann::json::array();
    for (size_t i = 0; i < values.size(); ++i)
      keys.push_back(
          {{"time", duration * i / (values.size() - 1)}, {"value", values[i]}, {"curve", {0.42, 0, 0.58, 1}}});
    return keys;
  };
  // Names tie the sections together: a slot names its bone and attachment, and a skin lists
  // attachments under the slot's name. The animation keys are literals and have to match the
  // strings in kAnimations. The hat slot has no colour because its region is already coloured.
  nlohmann::json json = {
      {"format", "thrumbo-skeleton"},
      {"version", 1},
      {"name", "gallery figure"},
      {"atlas", {{"image", "figure.png"}, {"width", kCell * count}, {"height", kCell}, {"regions", regions}}},
      {"bones",
       {{{"name", "root"}},
        {{"name", "body"}, {"parent", "root"}, {"y", 90}},
        {{"name", "head"}, {"parent", "body"}, {"y", 95}},
        {{"name", "armL"}, {"parent", "body"}, {"x", -80}, {"y", 10}},
        {{"name", "armR"}, {"parent", "body"}, {"x", 80}, {"y", 10}}}},
      {"slots",
       {{{"name", "armL"}, {"bone", "armL"}, {"attachment", "arm"}, {"color", "F39A3DFF"}},
        {{"name", "armR"}, {"bone", "armR"}, {"attachment", "arm"}, {"color", "F39A3DFF"}},
        {{"name", "body"}, {"bone", "body"}, {"attachment", "body"}, {"color", "F39A3DFF"}},
        {{"name", "hat"}, {"bone", "head"}, {"attachment", "hat"}}}},
      {"skins", skins},
      {"animations",
       {{"idle", {{"duration", 2.4}, {"bones", {{"head", {{"rotate", rotate({0, 6, 0, -6, 0}, 2.4f)}}}}}}},
        {"animation",
         {{"duration", 2.4},
          {"bones",
           {{"armL", {{"rotate", rotate({0, 50, 0, 50, 0}, 2.4f)}}},
            {"armR", {{"rotate", rotate({0, -50, 0, -50, 0}, 2.4f)}}},
            {"body", {{"rotate", rotate({0, 8, 0, -8, 0}, 2.4f)}}}}}}},
        {"animation2",
         {{"duration", 1.7143},
          {"bones",
           {{"head", {{"rotate", rotate({0, 25, -25, 0}, 1.7143f)}}},
            {"armL", {{"rotate", rotate({0, -70, 0}, 1.7143f)}}},
            {"armR", {{"rotate", rotate({0, 70, 0}, 1.7143f)}}}}}}}}}};
  return Skeletal::SkeletonData::FromJson(json, "gallery figure", folder);
}

// The sources are not merged: one loaded character from the table is enough for the folders to be
// ignored. If even the figure cannot be made, the list stays empty and Build makes no cells.
std::vector<Character> FindCharacters() {
  std::vector<Character> found = FromTable();
  if (found.empty()) found = FromFolder();
  if (found.empty()) {
    Engine::Log::Warning("SkeletonGallery: no characters in Resources/ yet; showing a figure made in code");
    if (auto figure = MadeInCode())
      for (int i = 0; i < 20; ++i) found.push_back({"Figure " + std::to_string(i + 1), figure});
  }
  return found;
}

// ---- the scene ----

struct Cell {
  // Both refs are tested in Show before use, so a cell without a controller is passed over and one
  // without a caption still animates.
  Engine::Ref<SpineUIAnimationController> controller;
  Engine::Ref<UI::Text> caption;
  int skin = 0;
  int animation = 0;
};

// Moves every character on: the next animation every few seconds (crossfading), the next skin every
// few animations; keys do the same at once.
class GalleryDirector : public Engine::Component {
 public:
  std::vector<Cell> cells;
  Engine::Ref<UI::Text> status;

  void Start() override {
    // The skin is forced here because every skeleton starts in kSkins[0], while the staggered
    // cells may start with another index.
    for (Cell& c : cells) Show(c, true);
  }

  void Update() override {
    const bool nextSkin = Engine::Input::GetKeyDown(Engine::KeyCode::Space);
    const bool nextAnimation = Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow);
    sinceChange_ += static_cast<float>(Engine::Time::deltaTime());
    const bool timer = sinceChange_ >= kAnimationSeconds;
    // Only the timer resets the count, so a key press does not delay the next automatic step. A
    // long frame still counts as one step.
    if (timer) sinceChange_ = 0;
    if (!(nextSkin || nextAnimation || timer)) return;
    for (Cell& c : cells) {
      // Decided per cell, since staggered cells finish their rounds at different ticks. On the
      // timer, animation 2 with skin 3 becomes animation 0 with skin 0; the arrow key wraps the
      // animation but leaves the skin alone.
      bool skinChanged = nextSkin;
      if (nextAnimation || timer) {
        c.animation = (c.animation + 1) % kAnimationsPerSkin;
        if (timer && c.animation == 0) skinChanged = true;  // a whole round of animations: next skin
      }
      if (skinChanged) c.skin = (c.skin + 1) % 4;
      Show(c, skinChanged);
    }
  }

 private:
  void Show(Cell& c, bool skinChanged) {
    if (!c.controller) return;
    if (skinChanged) c.controller->SetSkin({kSkins[c.skin]});
    c.controller->SetAnimationWithMixDuration(kAnimations[c.animation], true, 1, kCrossfade);
    if (c.caption) c.caption->text = std::string(kSkins[c.skin]) + "  ·  " + kAnimations[c.animation];
  }

  float sinceChange_ = 0;
};

// The box around the setup pose in every skin (hats and collars make some skins taller).
Rect SetupBounds(const std::shared_ptr<const Skeletal::SkeletonData>& data) {
  // A throwaway skeleton, so that trying on the skins does not touch the one on show.
  Skeletal::Skeleton probe(data);
  Rect box;
  bool first = true;
  for (const char* skin : kSkins) {
    probe.SetSkin(skin);
    // Bounds are read after the skin is set and the transforms are updated, so that they belong to
    // this skin.
    probe.UpdateWorldTransform();
    const Rect b = probe.Bounds();
    // The first box is taken as it is; joining it with the zero-sized initial one would stretch
    // the result to the origin.
    if (first) {
      box = b;
      first = false;
      continue;
    }
    const float x0 = std::min(box.x, b.x), y0 = std::min(box.y, b.y);
    // The width is measured from the new left edge: x from 0 to 10 joined with x from -5 to 5
    // gives x = -5 and width 15.
    box = {x0, y0, std::max(box.xMax(), b.xMax()) - x0, std::max(box.yMax(), b.yMax()) - y0};
  }
  return box;
}

void Build() {
  Engine::BuildScope build;
  auto* canvasGo = GameObject::Create("SkeletonGalleryCanvas");
  canvasGo->AddComponent<UI::Canvas>();
  auto* scaler = canvasGo->AddComponent<UI::CanvasScaler>();
  scaler->uiScaleMode = UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = kReference;
  scaler->matchWidthOrHeight = 0.5f;
  Kit::Panel(canvasGo, {.name = "Backdrop", .color = {0.1f, 0.11f, 0.2f, 1}, .raycast = false, .stretch = true});
  GameObject* stage = Kit::Box(canvasGo, {.name = "Stage", .box = kReference})->gameObject();

  Kit::Label(stage, {.text = "Skeleton gallery",
                     .size = 30,
                     .color = {1, 0.92f, 0.55f, 1},
                     .area = Rect{0, kReference.y - 52, kReference.x, 44}});
  UI::Text* status = Kit::Label(stage, {.text = "Space: next skin   ·   Right arrow: next animation",
                                        .size = 16,
                                        .color = {1, 1, 1, 0.7f},
                                        .bold = false,
                                        .area = Rect{0, kReference.y - 84, kReference.x, 26}});

  auto* director = canvasGo->AddComponent<GalleryDirector>();
  director->status = status;
  const std::vector<Character> characters = FindCharacters();
  // Rounds up, so 20 characters take 4 rows and 21 take 5. The minimum of 1 keeps the division
  // below valid when no character was found.
  const int rows = std::max(1, static_cast<int>((characters.size() + kColumns - 1) / kColumns));
  const float cellW = kReference.x / kColumns, cellH = (kReference.y - kHeader) / rows;
  for (size_t i = 0; i < characters.size(); ++i) {
    const int col = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
    // y grows upwards, so row 0 is placed highest. With 4 rows a cell is 256 x 156, and the first
    // panel sits at x = 6, y = 720 - 96 - 156 + 4 = 472, sized 244 x 148.
    const Rect r{col * cellW + 6, kReference.y - kHeader - (row + 1) * cellH + 4, cellW - 12, cellH - 8};
    GameObject* cell = Kit::Panel(stage, {.name = "Cell",
                                          .color = (row + col) % 2 ? Color{1, 1, 1, 0.06f} : Color{1, 1, 1, 0.1f},
                                          .raycast = false,
                                          .area = r})
                           ->gameObject();

    // The character stands on a line near the bottom of its cell, scaled to fit the cell's height.
    const Character& ch = characters[i];
    const Rect bounds = SetupBounds(ch.data);
    constexpr float kNameBand = 22, kCaptionBand = 22;
    // The tighter of the two directions wins. In a 244 x 148 panel, bounds of 200 x 300 give
    // min(104 / 300, 234 / 200), about 0.35. The floor of 1 avoids dividing by zero for empty
    // bounds.
    const float fit = std::min((r.height - kNameBand - kCaptionBand) / std::max(bounds.height, 1.0f),
                               (r.width - 10) / std::max(bounds.width, 1.0f));
    // The offset cancels the scaled bounds: their horizontal middle lands on the cell's middle and
    // their lower edge on top of the caption band, wherever the skeleton's own origin lies.
    auto* figure = Kit::Box(cell, {.name = "Skeleton",
                                   .anchor = {0.5f, 0},
                                   .at = {-(bounds.x + bounds.width / 2) * fit, kCaptionBand - bounds.y * fit},
                                   .box = r.size()});
    figure->transform().localScale = {fit, fit, 1};
    auto* skeleton = figure->gameObject()->AddComponent<Skeletal::UISkeleton>();
    skeleton->skeletonData = ch.data;
    skeleton->initialSkinName = kSkins[0];
    skeleton->raycastTarget = false;
    auto* controller = figure->gameObject()->AddComponent<SpineUIAnimationController>();
    controller->spineSkeleton = skeleton;

    Kit::Label(cell,
               {.text = ch.name, .size = 15, .color = {1, 1, 1, 0.9f}, .area = Rect{0, r.height - 22, r.width, 20}});
    UI::Text* caption =
        Kit::Label(cell, {.size = 13, .color = {0.6f, 0.9f, 1, 0.9f}, .bold = false, .area = Rect{0, 4, r.width, 18}});
    // Staggered, so that any one moment shows every skin and every animation somewhere.
    director->cells.push_back({controller, caption, static_cast<int>(i % 4), static_cast<int>((i / 4) % 3)});
  }
}

const DevChecks::CheckScene kScene{"SkeletonGallery", "the twenty characters in every skin and dance",
                                   [](Engine::Scene&) { Build(); }, [] { UI::Install(); }};

}  // namespace

void RegisterSkeletonGallery() { kScene.Register(); }

}  // namespace Thrumbo
