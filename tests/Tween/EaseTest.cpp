// Eases against reference formulas written out here independently of the library's reflections.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Platform/Tween/Curve.h"
#include "Platform/Tween/Ease.h"

namespace {

using Tween::Ease;
constexpr double kPi = 3.14159265358979323846;
// c3 = c1 + 1 makes InBack end on c3 - c1 = 1, and c2 is the larger overshoot used by InOutBack.
// With x scaled by 10, c4 gives the sine a period of 0.3; with x scaled by 20, c5 gives 0.225.
constexpr double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;

double BounceOut(double x) {
  const double n = 7.5625, d = 2.75;
  if (x < 1 / d) return n * x * x;
  auto arc = [&](double centre, double floor) { return n * (x - centre / d) * (x - centre / d) + floor; };
  if (x < 2 / d) return arc(1.5, 0.75);
  if (x < 2.5 / d) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

struct EaseCase {
  Ease ease;
  std::function<double(double)> reference;
};

// Each row names its ease, so the order is free, but both EaseTable tests cover just the eases
// listed here.
const EaseCase kCases[] = {
    {Ease::Linear, [](double x) { return x; }},
    {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, [](double x) { return x * x; }},
    {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, [](double x) { return x * x * x; }},
    {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo,
     [](double x) {
       // The ends need their own case: at x = 0 the formula would give 2^-10 / 2, about 0.0005,
       // instead of 0.
       if (x == 0 || x == 1) return x;
       return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {Ease::InCirc, [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc,
     [](double x) {
       return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, [](double x) { return c3 * x * x * x - c1 * x * x; }},
    {Ease::OutBack, [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
    {Ease::InOutBack,
     [](double x) {
       // The first half dips below zero: x = 0.25 gives about -0.1. Both halves meet at 0.5.
       return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                      : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
     }},
    {Ease::InElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       // The 10.75 sets the phase so that x = 1 falls on sin(-pi / 2) = -1, and the leading minus
       // turns that into 1.
       return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
     }},
    {Ease::OutElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
     }},
    {Ease::InOutElastic,
     [](double x) {
       if (x == 0 || x == 1) return x;
       // At x = 0.5 the sine is again -1, so the first half arrives at 0.5 and the second starts
       // from -0.5 + 1 = 0.5.
       return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                      : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {Ease::InBounce, [](double x) { return 1 - BounceOut(1 - x); }},
    {Ease::OutBounce, [](double x) { return BounceOut(x); }},
    {Ease::InOutBounce,
     [](double x) { return x < 0.5 ? (1 - BounceOut(1 - 2 * x)) / 2 : (1 + BounceOut(2 * x - 1)) / 2; }},
};

TEST(EaseTable, EveryEaseMatchesItsReferenceFormula) {
  // An ease added to the library without a row here fails at this count instead of going untested.
  ASSERT_EQ(std::size(kCases), static_cast<size_t>(Tween::kEaseCount));
  for (const EaseCase& c : kCases) {
    // Quarters are exact in binary, so the cast to float moves no sample point; the tolerance is
    // left for the library's arithmetic.
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      EXPECT_NEAR(Tween::EaseValue(c.ease, static_cast<float>(t)), c.reference(t), 2e-5)
          << Tween::EaseName(c.ease) << " at t = " << t;
    }
  }
}

// Compares without a tolerance, so a tween finishes on its target value and not beside it. Inputs
// outside 0 to 1 must give the nearer end's value.
TEST(EaseTable, EveryEaseLandsExactlyOnItsEnds) {
  for (const EaseCase& c : kCases) {
    EXPECT_EQ(Tween::EaseValue(c.ease, 0.0f), 0.0f) << Tween::EaseName(c.ease);
    EXPECT_EQ(Tween::EaseValue(c.ease, 1.0f), 1.0f) << Tween::EaseName(c.ease);
    EXPECT_EQ(Tween::EaseValue(c.ease, -0.5f), 0.0f) << Tween::EaseName(c.ease);
    EXPECT_EQ(Tween::EaseValue(c.ease, 1.5f), 1.0f) << Tween::EaseName(c.ease);
  }
}

TEST(EaseParameters, OvershootAndElasticShapeTheirEases) {
  // A larger overshoot swings further back at the start of InBack.
  const double s = 3.0, t = 0.3;
  // By hand: 4 * 0.027 - 3 * 0.09 = -0.162, below the start value.
  EXPECT_NEAR(Tween::EaseValue(Ease::InBack, t, s, 0), (s + 1) * t * t * t - s * t * t, 1e-6);
  // A longer elastic period has fewer wiggles: its value at 0.9 follows the same formula with p = 0.6.
  const double p = 0.6, x = 0.9;
  // A quarter period of shift puts the sine at -1 when x = 1, so the curve ends on 1. At 0.9 the
  // sine is -0.5 and the power 0.5, which gives 0.25.
  double shift = p / 4;
  double expected = -std::pow(2, 10 * (x - 1)) * std::sin((x - 1 - shift) * 2 * kPi / p);
  EXPECT_NEAR(Tween::EaseValue(Ease::InElastic, x, 1, p), expected, 1e-6);
  // An amplitude above 1 raises the swing of OutElastic.
  EXPECT_GT(std::abs(Tween::EaseValue(Ease::OutElastic, 0.1f, 2.0f, 0) - 1),
            std::abs(Tween::EaseValue(Ease::OutElastic, 0.1f) - 1));
}

TEST(Curve, LinearKeysAreMetAndJoinedByStraightLines) {
  Tween::Curve curve = Tween::Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  // A quarter is halfway between the keys at 0 and 0.5, so the value is halfway between 0 and 1.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);  // past the last key: its value
}

// The keys are given out of order on purpose for the check. At 0.01 the straight line to the key
// at 0.4 would be at 0.0175, and a flat start has to stay below that.
TEST(Curve, SmoothCurvePassesThroughItsPointsWithFlatEnds) {
  Tween::Curve curve = Tween::Curve::Smooth({{1, 1}, {0, 0}, {0.4f, 0.7f}});  // sorted on build
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 0.7f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  // Flat ends: barely any change right after the start, compared with the straight line to the next key.
  EXPECT_LT(curve.Evaluate(0.01f), 0.7f * 0.01f / 0.4f);
}

TEST(Curve, HermiteKeysFollowTheirSlopes) {
  // Slope 1 at both ends of 0→1 over 0→1 is the straight line.
  Tween::Curve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
  for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-6);
  // Flat slopes give the smoothstep 3t² − 2t³.
  Tween::Curve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
  // The expected value is 0.1875 - 0.03125 = 0.15625, well under the 0.25 of a straight line.
  EXPECT_NEAR(smooth.Evaluate(0.25f), 3 * 0.0625 - 2 * 0.015625, 1e-6);
}

}  // namespace
