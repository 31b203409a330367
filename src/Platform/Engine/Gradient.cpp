/*
 * Turns a position from 0 to 1 into a colour by sampling two separate key lists, one for colour
 * and one for alpha. The constructor sorts both lists, and sampling relies on that order. FromJson
 * checks and collects keys into local lists, then passes them through the same constructor, so
 * gradients read from JSON are sorted too. Evaluate handles empty lists itself, because the shared
 * sampler needs at least one key.
 */
#include "Platform/Engine/Gradient.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
namespace {

// Value at t of keys sorted by time; `get` reads a key's value, `lerp` mixes two.
template <class Key, class Get, class Mix>
auto Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Get get, Mix mix) {
  if (t <= keys.front().time) return get(keys.front());
  // Stops at the first key whose time is not below t, so t lies after key i-1 and at or before key
  // i. With keys at 0.2 and 0.6, t = 0.3 mixes with weight 0.1 / 0.4 = 0.25; Fixed mode returns
  // the key at 0.6 outright.
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (mode == Gradient::Mode::Fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    return mix(get(keys[i - 1]), get(keys[i]), span > 0 ? (t - keys[i - 1].time) / span : 1.0f);
  }
  return get(keys.back());
}

bool ReadColor(const nlohmann::json& j, Color& out) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (const auto& v : j)
      if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
  }
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    // Reads one pair of hex digits per pass: three for 7 characters, four for 9. Without the
    // fourth pair, alpha keeps its preset 255.
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i)
      if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &v[i]) != 1) return false;
    out = Color::FromBytes(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    return true;
  }
  return false;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode m)
    : mode(m), colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  // A stable sort keeps keys of equal time in the order given, which makes a hard step possible:
  // with A then B at 0.5, t = 0.5 gives A and anything just above starts from B.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Gradient Gradient::TwoColor(Color start, Color end) {
  return Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

Color Gradient::Evaluate(float t) const {
  t = Clamp01(t);
  Color c = Color::White();
  if (!colorKeys_.empty())
    c = Sample(
        colorKeys_, t, mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
  // Overwrites the alpha carried by the colour keys, so only alpha keys affect opacity. This is
  // why TwoColor copies each colour's alpha into a key of its own.
  c.a = alphaKeys_.empty() ? 1.0f
                           : Sample(
                                 alphaKeys_, t, mode, [](const GradientAlphaKey& k) { return k.alpha; },
                                 [](float a, float b, float f) { return Lerp(a, b, f); });
  return c;
}

bool Gradient::FromJson(const nlohmann::json& json, Gradient& out, std::string* error) {
  auto fail = [error](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  if (!json.is_object()) return fail("a gradient is an object");
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (auto it = json.find("colorKeys"); it != json.end()) {
    if (!it->is_array()) return fail("colorKeys is not a list");
    for (const auto& k : *it) {
      GradientColorKey key;
      if (!k.is_object() || !k.contains("color") || !ReadColor(k["color"], key.color))
        return fail("a colour key needs a colour [r, g, b(, a)] or \"#RRGGBB(AA)\"");
      // A key without a time stays at 0.
      if (k.contains("time")) {
        if (!k["time"].is_number()) return fail("a key's time is not a number");
        key.time = k["time"].get<float>();
      }
      colors.push_back(key);
    }
  }
  if (auto it = json.find("alphaKeys"); it != json.end()) {
    if (!it->is_array()) return fail("alphaKeys is not a list");
    for (const auto& k : *it) {
      if (!k.is_object() || !k.contains("alpha") || !k["alpha"].is_number()) return fail("an alpha key needs an alpha");
      GradientAlphaKey key{k["alpha"].get<float>(), 0};
      if (k.contains("time")) {
        if (!k["time"].is_number()) return fail("a key's time is not a number");
        key.time = k["time"].get<float>();
      }
      alphas.push_back(key);
    }
  }
  Mode mode = Mode::Blend;
  if (auto it = json.find("mode"); it != json.end()) {
    // The type test comes first because get<int> throws on a string or other non-number.
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1)
      return fail("mode is 0 (blend) or 1 (fixed)");
    mode = static_cast<Mode>(it->get<int>());
  }
  out = Gradient(std::move(colors), std::move(alphas), mode);
  return true;
}

}  // namespace Engine
