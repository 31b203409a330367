// Colour gradients: blending and fixed keys, the ends, colour and alpha apart, and reading one from JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Gradient.h"

using Engine::Color;
using Engine::Gradient;

namespace {

// Compares channel by channel with a small tolerance, since blended floats need not be exact.
void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5);
  EXPECT_NEAR(got.g, want.g, 1e-5);
  EXPECT_NEAR(got.b, want.b, 1e-5);
  EXPECT_NEAR(got.a, want.a, 1e-5);
}

TEST(GradientTest, EvaluatesBetweenAndBeyondItsKeys) {
  // Keys given out of order: sorted when built.
  const Gradient blend({{Color(0, 0, 1), 1.0f}, {Color(1, 0, 0), 0.0f}, {Color(0, 1, 0), 0.5f}},
                       {{1.0f, 0.0f}, {0.0f, 1.0f}});
  // Shares the keys of blend and differs only in the mode, so any difference in the results comes
  // from the mode.
  Gradient fixed = blend;
  fixed.mode = Gradient::Mode::Fixed;
  const Gradient late({{Color(1, 1, 0), 0.25f}, {Color(0, 1, 1), 0.75f}}, {});
  struct Case {
    const char* what;
    const Gradient* g;
    float t;
    Color want;
  };
  // Colour and alpha each look up their own keys. In fixed mode at 0.25 the next colour key is
  // green at 0.5, but the next alpha key is the 0 at time 1, hence green with alpha 0.
  const Case cases[] = {
      {"start", &blend, 0.0f, {1, 0, 0, 1}},
      {"a quarter: halfway red to green, alpha 0.75", &blend, 0.25f, {0.5f, 0.5f, 0, 0.75f}},
      {"on a key", &blend, 0.5f, {0, 1, 0, 0.5f}},
      {"end", &blend, 1.0f, {0, 0, 1, 0}},
      {"below 0 clamps", &blend, -3.0f, {1, 0, 0, 1}},
      {"above 1 clamps", &blend, 7.0f, {0, 0, 1, 0}},
      {"fixed holds the next key", &fixed, 0.25f, {0, 1, 0, 0}},
      {"before the first key: that key; no alpha keys: opaque", &late, 0.1f, {1, 1, 0, 1}},
      {"after the last key: that key", &late, 0.9f, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectColor(c.g->Evaluate(c.t), c.want);
  }
  // No keys at all give opaque white.
  ExpectColor(Gradient().Evaluate(0.3f), Color::White());
  ExpectColor(Gradient::TwoColor({0, 0, 0, 0.5f}, {1, 1, 1, 1}).Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.75f});
}

TEST(GradientTest, ReadsFromJsonAndRefusesWhatIsNotAGradient) {
  Gradient g;
  std::string error;
  ASSERT_TRUE(Gradient::FromJson(nlohmann::json::parse(R"({"mode": 0,
      "colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1, 1], "time": 1}],
      "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0.5, "time": 1}]})"),
                                 g, &error))
      << error;
  // Both spellings of a colour, hex text and a number array, have to work for this: halfway from
  // red to blue, with alpha (1 + 0.5) / 2 = 0.75.
  ExpectColor(g.Evaluate(0.5f), {0.5f, 0, 0.5f, 0.75f});

  const char* bad[] = {R"([1, 2])",
                       R"({"colorKeys": 3})",
                       R"({"colorKeys": [{"time": 0}]})",
                       R"({"colorKeys": [{"color": "#12345", "time": 0}]})",
                       R"({"alphaKeys": [{"time": 0}]})",
                       R"({"mode": 4})",
                       R"({"colorKeys": [{"color": [1, 0, 0], "time": "soon"}]})"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Filled beforehand, so that a refused read can be seen to leave its end colour in place.
    Gradient kept = Gradient::TwoColor({0, 0, 0}, {1, 1, 1});
    // Cleared for each text, or the message of the previous one would satisfy the check below.
    error.clear();
    EXPECT_FALSE(Gradient::FromJson(nlohmann::json::parse(text), kept, &error));
    EXPECT_FALSE(error.empty());
    ExpectColor(kept.Evaluate(1), Color::White());
  }
}

}  // namespace
