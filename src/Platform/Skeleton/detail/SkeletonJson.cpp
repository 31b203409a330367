/*
 * Reads the JSON description of a skeleton into a SkeletonData, checking values as it goes. Parse
 * creates the data and lets a SkeletonParser fill it in place, section by section, because later
 * sections look up names that earlier ones registered. Attachment names become integer ids shared
 * by slots, skins and animations. The first broken rule throws, and Parse turns that into an error
 * text and a null result, so a half-filled skeleton is never handed out.
 */
#include "Platform/Skeleton/detail/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Skeletal {

namespace {

using nlohmann::json;

// Thrown inside the parser only; Parse turns it into the error text.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marked as never returning, so ParseCurve can end with a call to it and code below a check can
// rely on the check having held.
[[noreturn]] void Fail(const std::string& what) { throw ParseError(what); }

constexpr int kMaxAtlasSide = 16384;  // pixels; the renderer cannot hold a larger picture anyway

// A missing key and an explicit null both give the fallback, while a value of the wrong type is an
// error and not silently replaced.
float Num(const json& obj, const char* key, float fallback) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_number()) Fail(std::string("\"") + key + "\" must be a number");
  float v = it->get<float>();
  // A number that fits a double but not a float, such as 1e300, ends up infinite here; it is
  // refused before it can reach times, sizes or transforms.
  if (!std::isfinite(v)) Fail(std::string("\"") + key + "\" must be finite");
  return v;
}

std::string Str(const json& obj, const char* key, const std::string& fallback = {}) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if (!it->is_string()) Fail(std::string("\"") + key + "\" must be a string");
  return it->get<std::string>();
}

// For required members, where Num and Str are for optional ones. The stored type must match
// exactly, which suits the objects and arrays asked for here. The result refers into the parsed
// document, so nothing is copied.
const json& Member(const json& obj, const char* key, json::value_t type, const char* what) {
  auto it = obj.find(key);
  if (it == obj.end() || it->type() != type) Fail(std::string("missing or wrong \"") + key + "\" in " + what);
  return *it;
}

Curve ParseCurve(const json& key) {
  auto it = key.find("curve");
  if (it == key.end() || it->is_null()) return {};
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    if (s == "linear") return {};
    if (s == "stepped") return {Curve::Type::Stepped};
    Fail("unknown curve \"" + s + "\"");
  }
  if (it->is_array() && it->size() == 4) {
    float c[4];
    for (int i = 0; i < 4; ++i) {
      if (!(*it)[i].is_number()) Fail("bezier curve values must be numbers");
      c[i] = (*it)[i].get<float>();
    }
    // With both control x values in 0-1 the curve never runs backwards in time, so each moment has
    // one progress value. The y values may leave that range: [0.3, -0.5, 0.7, 1.5] dips below the
    // start and overshoots the end.
    if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) Fail("bezier curve x values must lie in 0-1");
    return Curve::Bezier(c[0], c[1], c[2], c[3]);
  }
  Fail("a curve is \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
}

// A key may leave out its time and then sits at 0; two such keys in one timeline collide in
// SortByTime.
float KeyTime(const json& key) {
  if (!key.is_object()) Fail("a key must be an object");
  float t = Num(key, "time", 0);
  if (t < 0) Fail("key times must not be negative");
  return t;
}

template <typename T, typename TimeOf>
void SortByTime(std::vector<T>& items, TimeOf timeOf, const std::string& where) {
  // Keys may be listed in any order. Once sorted, equal times are neighbours, so comparing each
  // key with the one before finds every duplicate: 0.5, 0, 0.5 becomes 0, 0.5, 0.5 and fails on
  // the last pair.
  std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return timeOf(a) < timeOf(b); });
  for (size_t i = 1; i < items.size(); ++i)
    if (timeOf(items[i]) == timeOf(items[i - 1])) Fail("two keys at the same time in " + where);
}

}  // namespace

// Friend of SkeletonData: fills it in place.
class SkeletonParser {
 public:
  SkeletonParser(SkeletonData& d, const std::filesystem::path& folder, const std::string& resourceFolder)
      : d_(d), folder_(folder), resourceFolder_(resourceFolder) {}

  void Run(const json& root) {
    if (!root.is_object()) Fail("the file is not a JSON object");
    if (Str(root, "format") != "thrumbo-skeleton") Fail("\"format\" must be \"thrumbo-skeleton\"");
    // The contains test must come first, because operator[] on a const object may not be given a
    // missing key. A version written as 1.0 is refused too, since it is not stored as an integer.
    if (!root.contains("version") || !root["version"].is_number_integer() || root["version"].get<int>() != 1)
      Fail("\"version\" must be 1");
    d_.name_ = Str(root, "name");
    // The order matters: slots name their bones, skins need the atlas regions and the final slot
    // count, and animations refer to both bones and slots.
    ParseAtlas(Member(root, "atlas", json::value_t::object, "the file"));
    ParseBones(Member(root, "bones", json::value_t::array, "the file"));
    ParseSlots(Member(root, "slots", json::value_t::array, "the file"));
    ParseSkins(Member(root, "skins", json::value_t::object, "the file"));
    if (auto it = root.find("animations"); it != root.end() && !it->is_null()) {
      if (!it->is_object()) Fail("\"animations\" must be an object");
      for (auto& [name, anim] : it->items()) ParseAnimation(name, anim);
    }
  }

 private:
  // The id is the name's position in attachmentNames_, so both containers must grow together.
  // Interning "sword", "shield", "sword" into an empty table gives 0, 1, 0. Ids are never
  // negative, which leaves -1 free to mean no attachment.
  int Intern(const std::string& name) {
    auto it = d_.attachmentNameIds_.find(name);
    if (it != d_.attachmentNameIds_.end()) return it->second;
    int id = static_cast<int>(d_.attachmentNames_.size());
    d_.attachmentNames_.push_back(name);
    d_.attachmentNameIds_.emplace(name, id);
    return id;
  }

  void ParseAtlas(const json& a) {
    Atlas& atlas = d_.atlas_;
    std::string image = Str(a, "image");
    if (image.empty()) Fail("the atlas needs an \"image\"");
    // The picture is recorded twice: as a resource name joined with a forward slash, and as a file
    // path inside the given folder.
    atlas.image = resourceFolder_.empty() ? image : resourceFolder_ + "/" + image;
    atlas.file = folder_ / image;
    // Sizes are checked as read, before they become ints: a region whose x + width passes the largest int
    // would otherwise wrap, pass the bounds check and draw nothing.
    const double atlasWidth = Num(a, "width", 0), atlasHeight = Num(a, "height", 0);
    if (!(atlasWidth >= 1 && atlasWidth <= kMaxAtlasSide && atlasHeight >= 1 && atlasHeight <= kMaxAtlasSide))
      Fail("the atlas needs a \"width\" and \"height\" from 1 to " + std::to_string(kMaxAtlasSide));
    atlas.width = static_cast<int>(atlasWidth);
    atlas.height = static_cast<int>(atlasHeight);
    const json& regions = Member(a, "regions", json::value_t::object, "the atlas");
    for (auto& [name, r] : regions.items()) {
      if (!r.is_object()) Fail("region \"" + name + "\" must be an object");
      const double x = Num(r, "x", 0), y = Num(r, "y", 0), w = Num(r, "width", 0), h = Num(r, "height", 0);
      // A region may touch the atlas' edge but not cross it: in an atlas 256 wide, x 192 with
      // width 64 passes and x 193 with the same width fails.
      if (!(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= atlas.width && y + h <= atlas.height))
        Fail("region \"" + name + "\" lies outside the atlas");
      AtlasRegion region;
      region.name = name;
      region.x = static_cast<int>(x);
      region.y = static_cast<int>(y);
      region.width = static_cast<int>(w);
      region.height = static_cast<int>(h);
      // Uvs are fractions of the atlas, with v growing downwards from the top. In an atlas 256
      // high, a region at y 64 with height 32 gets v0 = 0.25 and v1 = 0.375.
      region.u0 = static_cast<float>(region.x) / atlas.width;
      region.v0 = static_cast<float>(region.y) / atlas.height;
      region.u1 = static_cast<float>(region.x + region.width) / atlas.width;
      region.v1 = static_cast<float>(region.y + region.height) / atlas.height;
      atlas.regions.push_back(std::move(region));
    }
  }

  void ParseBones(const json& bones) {
    if (bones.empty()) Fail("a skeleton needs at least one bone");
    for (const json& b : bones) {
      if (!b.is_object()) Fail("a bone must be an object");
      BoneData bone;
      bone.name = Str(b, "name");
      if (bone.name.empty()) Fail("a bone needs a \"name\"");
      // Bones are pushed into the data one at a time, so this lookup sees exactly the bones read
      // before this one.
      if (d_.FindBone(bone.name) >= 0) Fail("two bones named \"" + bone.name + "\"");
      bone.index = static_cast<int>(d_.bones_.size());
      std::string parent = Str(b, "parent");
      if (bone.index == 0) {
        if (!parent.empty()) Fail("the first bone is the root and has no parent");
      } else {
        if (parent.empty()) Fail("bone \"" + bone.name + "\" needs a parent (only the first bone has none)");
        // The bone itself is not in the list yet, so naming itself or a later bone fails. Each
        // parent index is therefore lower than its child's, which rules out cycles and lets one
        // pass in list order meet parents first.
        bone.parent = d_.FindBone(parent);
        if (bone.parent < 0) Fail("bone \"" + bone.name + "\": parent \"" + parent + "\" must come before it");
      }
      bone.x = Num(b, "x", 0);
      bone.y = Num(b, "y", 0);
      bone.rotation = Num(b, "rotation", 0);
      bone.scaleX = Num(b, "scaleX", 1);
      bone.scaleY = Num(b, "scaleY", 1);
      bone.length = Num(b, "length", 0);
      d_.bones_.push_back(std::move(bone));
    }
  }

  // A missing, null or empty colour gives the fallback; text that is present but malformed is an
  // error.
  Engine::Color Colour(const json& obj, const char* key, Engine::Color fallback) {
    std::string text = Str(obj, key);
    if (text.empty()) return fallback;
    auto c = SkeletonJson::ParseColor(text);
    if (!c) Fail("colour \"" + text + "\" is not RRGGBBAA");
    return *c;
  }

  void ParseSlots(const json& slots) {
    for (const json& s : slots) {
      if (!s.is_object()) Fail("a slot must be an object");
      SlotData slot;
      slot.name = Str(s, "name");
      if (slot.name.empty()) Fail("a slot needs a \"name\"");
      if (d_.FindSlot(slot.name) >= 0) Fail("two slots named \"" + slot.name + "\"");
      slot.index = static_cast<int>(d_.slots_.size());
      std::string bone = Str(s, "bone");
      slot.bone = d_.FindBone(bone);
      if (slot.bone < 0) Fail("slot \"" + slot.name + "\": unknown bone \"" + bone + "\"");
      slot.color = Colour(s, "color", Engine::Color::White());
      std::string attachment = Str(s, "attachment");
      // Just the id is stored, because the skins that give the name an image are read later.
      slot.attachmentName = attachment.empty() ? -1 : Intern(attachment);
      std::string blend = Str(s, "blend", "normal");
      if (blend == "normal")
        slot.blend = BlendMode::Normal;
      else if (blend == "additive")
        slot.blend = BlendMode::Additive;
      else
        Fail("slot \"" + slot.name + "\": unknown blend \"" + blend + "\"");
      d_.slots_.push_back(std::move(slot));
    }
  }

  void ParseSkins(const json& skins) {
    // Attachments are counted first so that the vector never grows while skins point into it.
    size_t count = 0;
    for (auto& [skinName, skin] : skins.items()) {
      if (!skin.is_object()) Fail("skin \"" + skinName + "\" must be an object");
      for (auto& [slotName, entries] : skin.items()) {
        if (!entries.is_object()) Fail("skin \"" + skinName + "\", slot \"" + slotName + "\" must be an object");
        count += entries.size();
      }
    }
    // Two skins with 3 and 2 entries reserve 5. A change that adds attachments anywhere else must
    // raise this count too, since a single reallocation would leave the pointers already stored in
    // skins dangling.
    d_.attachments_.reserve(count);
    const int slotCount = static_cast<int>(d_.slots_.size());
    for (auto& [skinName, skin] : skins.items()) {
      // Sized by the full slot list, so an index from FindSlot always passes SetAttachment's range
      // check, which would otherwise drop the entry without a word.
      auto out = std::make_unique<Skin>(skinName, slotCount);
      for (auto& [slotName, entries] : skin.items()) {
        int slot = d_.FindSlot(slotName);
        if (slot < 0) Fail("skin \"" + skinName + "\": unknown slot \"" + slotName + "\"");
        for (auto& [attName, a] : entries.items()) {
          if (!a.is_object()) Fail("attachment \"" + attName + "\" must be an object");
          RegionAttachment att;
          att.name = attName;
          att.nameId = Intern(attName);
          // The region defaults to the attachment's own name. Naming another one lets two skins
          // give the same attachment name different pictures, for example "head" drawn from
          // "head-red" in one of them.
          std::string region = Str(a, "region", attName);
          att.region = d_.atlas_.FindRegion(region);
          if (att.region < 0)
            Fail("skin \"" + skinName + "\", attachment \"" + attName + "\": unknown region \"" + region + "\"");
          const AtlasRegion& r = d_.atlas_.regions[att.region];
          att.x = Num(a, "x", 0);
          att.y = Num(a, "y", 0);
          att.rotation = Num(a, "rotation", 0);
          att.scaleX = Num(a, "scaleX", 1);
          att.scaleY = Num(a, "scaleY", 1);
          // Without a size of its own the quad takes the region's size in pixels, so one pixel
          // becomes one skeleton unit before scaling.
          att.width = Num(a, "width", static_cast<float>(r.width));
          att.height = Num(a, "height", static_cast<float>(r.height));
          Place(att, r);
          d_.attachments_.push_back(std::move(att));
          // The pointer is taken from the element inside the vector, because att is a local that
          // has just been moved from.
          out->SetAttachment(slot, d_.attachments_.back().nameId, &d_.attachments_.back());
        }
      }
      // Read before the move below empties out; the Skin keeps its heap address when skins_ takes
      // it over.
      if (skinName == "default") d_.defaultSkin_ = out.get();
      d_.skins_.push_back(std::move(out));
    }
  }

  // Centres the quad on the attachment's position, then scales, rotates and moves it into the
  // bone's space. A 40 by 20 attachment at x 10, y 0 with no rotation and scale 1 spans (-10, -10)
  // to (30, 10).
  static void Place(RegionAttachment& att, const AtlasRegion& r) {
    const float hw = att.width * 0.5f, hh = att.height * 0.5f;
    const Engine::Affine2D m = Engine::Affine2D::TRS({att.x, att.y}, att.rotation, {att.scaleX, att.scaleY});
    att.corners[0] = m.Apply({-hw, -hh});
    att.corners[1] = m.Apply({hw, -hh});
    att.corners[2] = m.Apply({hw, hh});
    att.corners[3] = m.Apply({-hw, hh});
    // Bottom corners take v1 and top corners v0, because the atlas counts v down from its top
    // while y grows upwards in the bone's space. Swapping them would draw the picture upside down.
    att.uvs[0] = {r.u0, r.v1};
    att.uvs[1] = {r.u1, r.v1};
    att.uvs[2] = {r.u1, r.v0};
    att.uvs[3] = {r.u0, r.v0};
  }

  // The caller must set tl.kind first, since it decides which members of a key are read and how
  // many of its values are filled. After the sort at the end, the last key holds the timeline's
  // latest time, which ParseAnimation relies on.
  void CurveKeys(const json& keys, CurveTimeline& tl, const std::string& where) {
    if (!keys.is_array()) Fail(where + " must be a list of keys");
    for (const json& k : keys) {
      CurveKey key;
      key.time = KeyTime(k);
      key.curve = ParseCurve(k);
      switch (tl.kind) {
        case TimelineKind::Rotate:
          key.values[0] = Num(k, "value", 0);
          break;
        case TimelineKind::Translate:
          key.values[0] = Num(k, "x", 0);
          key.values[1] = Num(k, "y", 0);
          break;
        case TimelineKind::Scale:
          // A missing axis has to stay neutral, which is 1 for a scale: a key with just x 2
          // becomes (2, 1), where a fallback of 0 would flatten the bone.
          key.values[0] = Num(k, "x", 1);
          key.values[1] = Num(k, "y", 1);
          break;
        case TimelineKind::Color: {
          Engine::Color c = Colour(k, "color", Engine::Color::White());
          key.values[0] = c.r;
          key.values[1] = c.g;
          key.values[2] = c.b;
          key.values[3] = c.a;
          break;
        }
      }
      tl.keys.push_back(key);
    }
    SortByTime(
        tl.keys, [](const CurveKey& k) { return k.time; }, where);
  }

  void ParseAnimation(const std::string& name, const json& a) {
    if (!a.is_object()) Fail("animation \"" + name + "\" must be an object");
    Animation anim;
    anim.name = name;
    const std::string where = "animation \"" + name + "\"";
    // Collects the time of the last key or event across all parts of the animation and serves as
    // its default duration.
    float latest = 0;

    if (auto bones = a.find("bones"); bones != a.end() && !bones->is_null()) {
      if (!bones->is_object()) Fail(where + ": \"bones\" must be an object");
      for (auto& [boneName, timelines] : bones->items()) {
        int bone = d_.FindBone(boneName);
        if (bone < 0) Fail(where + ": unknown bone \"" + boneName + "\"");
        if (!timelines.is_object()) Fail(where + ", bone \"" + boneName + "\" must be an object");
        for (auto& [kindName, keys] : timelines.items()) {
          CurveTimeline tl;
          tl.target = bone;
          if (kindName == "rotate")
            tl.kind = TimelineKind::Rotate;
          else if (kindName == "translate")
            tl.kind = TimelineKind::Translate;
          else if (kindName == "scale")
            tl.kind = TimelineKind::Scale;
          else
            Fail(where + ", bone \"" + boneName + "\": unknown timeline \"" + kindName + "\"");
          CurveKeys(keys, tl, where + ", bone \"" + boneName + "\" " + kindName);
          // Empty timelines are dropped, so each stored one has at least one key and back() is
          // valid here.
          if (!tl.keys.empty()) {
            latest = std::max(latest, tl.keys.back().time);
            anim.curves.push_back(std::move(tl));
          }
        }
      }
    }

    if (auto slots = a.find("slots"); slots != a.end() && !slots->is_null()) {
      if (!slots->is_object()) Fail(where + ": \"slots\" must be an object");
      for (auto& [slotName, timelines] : slots->items()) {
        int slot = d_.FindSlot(slotName);
        if (slot < 0) Fail(where + ": unknown slot \"" + slotName + "\"");
        if (!timelines.is_object()) Fail(where + ", slot \"" + slotName + "\" must be an object");
        for (auto& [kindName, keys] : timelines.items()) {
          const std::string tlWhere = where + ", slot \"" + slotName + "\" " + kindName;
          if (kindName == "color") {
            CurveTimeline tl;
            tl.kind = TimelineKind::Color;
            tl.target = slot;
            CurveKeys(keys, tl, tlWhere);
            if (!tl.keys.empty()) {
              latest = std::max(latest, tl.keys.back().time);
              anim.curves.push_back(std::move(tl));
            }
          } else if (kindName == "attachment") {
            if (!keys.is_array()) Fail(tlWhere + " must be a list of keys");
            std::vector<std::pair<float, int>> ks;
            for (const json& k : keys) {
              float t = KeyTime(k);
              auto n = k.find("name");
              // A key with a missing or null name keeps -1, the same mark ParseSlots uses for no
              // attachment.
              int id = -1;
              if (n != k.end() && !n->is_null()) {
                if (!n->is_string()) Fail(tlWhere + ": \"name\" must be a string or null");
                id = Intern(n->get<std::string>());
              }
              ks.emplace_back(t, id);
            }
            SortByTime(
                ks, [](const std::pair<float, int>& k) { return k.first; }, tlWhere);
            // Has to come before times.back() below, which needs at least one key.
            if (ks.empty()) continue;
            AttachmentTimeline tl;
            tl.slot = slot;
            for (auto& [t, id] : ks) {
              tl.times.push_back(t);
              tl.names.push_back(id);
            }
            latest = std::max(latest, tl.times.back());
            anim.attachments.push_back(std::move(tl));
          } else {
            Fail(where + ", slot \"" + slotName + "\": unknown timeline \"" + kindName + "\"");
          }
        }
      }
    }

    if (auto order = a.find("drawOrder"); order != a.end() && !order->is_null()) {
      if (!order->is_array()) Fail(where + ": \"drawOrder\" must be a list of keys");
      std::vector<std::pair<float, std::vector<int>>> ks;
      const size_t slotCount = d_.slots_.size();
      for (const json& k : *order) {
        float t = KeyTime(k);
        std::vector<int> slots;
        auto o = k.find("order");
        // A key without an order is kept, with an empty slot list.
        if (o != k.end() && !o->is_null()) {
          if (!o->is_array() || o->size() != slotCount) Fail(where + ": a draw order must list every slot once");
          // The right length and no repeats together prove that each slot appears exactly once.
          // With three slots, "a", "b", "a" has the right length but fails at the second "a"; an
          // unknown name or a non-string entry fails as -1.
          std::vector<bool> seen(slotCount, false);
          for (const json& s : *o) {
            int slot = s.is_string() ? d_.FindSlot(s.get<std::string>()) : -1;
            if (slot < 0 || seen[slot]) Fail(where + ": a draw order must list every slot once");
            seen[slot] = true;
            slots.push_back(slot);
          }
        }
        ks.emplace_back(t, std::move(slots));
      }
      SortByTime(
          ks, [](const auto& k) { return k.first; }, where + " drawOrder");
      for (auto& [t, slots] : ks) {
        anim.drawOrder.times.push_back(t);
        anim.drawOrder.orders.push_back(std::move(slots));
      }
      if (!ks.empty()) latest = std::max(latest, anim.drawOrder.times.back());
    }

    if (auto events = a.find("events"); events != a.end() && !events->is_null()) {
      if (!events->is_array()) Fail(where + ": \"events\" must be a list");
      for (const json& e : *events) {
        Event ev;
        ev.time = KeyTime(e);
        ev.name = Str(e, "name");
        if (ev.name.empty()) Fail(where + ": an event needs a \"name\"");
        auto i = e.find("int");
        if (i != e.end() && !i->is_null()) {
          if (!i->is_number_integer()) Fail(where + ": event \"int\" must be an integer");
          ev.intValue = i->get<int>();
        }
        ev.floatValue = Num(e, "float", 0);
        ev.stringValue = Str(e, "string");
        anim.events.push_back(std::move(ev));
      }
      // Unlike keys, several events may share a time, so SortByTime is not used; the stable sort
      // keeps such events in the order the file lists them.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const Event& x, const Event& y) { return x.time < y.time; });
      if (!anim.events.empty()) latest = std::max(latest, anim.events.back().time);
    }

    // An explicit duration wins over the last key's time. With the last key at 1.2 and no duration
    // the animation lasts 1.2 seconds; a duration of 2 adds 0.8 seconds after that key.
    anim.duration = Num(a, "duration", latest);
    if (anim.duration < 0) Fail(where + ": \"duration\" must not be negative");
    d_.animations_.push_back(std::move(anim));
  }

  // Held by reference and written directly, so the data must outlive the parser and is left partly
  // filled when Run throws.
  SkeletonData& d_;
  std::filesystem::path folder_;
  std::string resourceFolder_;
};

namespace {

// Gives 0 to 15 for a hex digit in either case and -1 for other characters, which ParseColor tests
// before combining two digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Engine::Color> SkeletonJson::ParseColor(const std::string& text) {
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits mean an opaque colour. "FF800040" gives 255, 128, 0 and 64.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    // The length is 6 or 8 here, so a second digit always exists and i / 2 stays within the four
    // bytes.
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::shared_ptr<SkeletonData> SkeletonJson::Parse(const nlohmann::json& json, const std::filesystem::path& folder,
                                                  const std::string& resourceFolder, std::string& error) {
  auto data = std::make_shared<SkeletonData>();
  try {
    // The two exception types caught below cover broken rules and the JSON library's own errors;
    // others, such as running out of memory, pass on to the caller. The error text is written only
    // on failure, so the returned pointer is what tells success.
    SkeletonParser(*data, folder, resourceFolder).Run(json);
  } catch (const ParseError& e) {
    error = e.what();
    return nullptr;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return nullptr;
  }
  return data;
}

}  // namespace Skeletal
