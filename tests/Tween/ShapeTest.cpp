// Shakes, punches, jumps and paths: where they go and where they end.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"

namespace TweenTests {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using Tween::PathType;

// Follows a point through shakes, punches, jumps and paths, checking both the way and the end.
// Body holds the point, Get and Set give tweens access to it, and UnevenFrames steps the manager
// with varying frame lengths while recording each position. The recordings are then searched for
// extremes, distances and closeness to given points. End positions are mostly compared exactly,
// since an effect must not leave a rounding error behind; PathShape is also measured directly,
// without the manager.
struct Body {
  Vec3 p{};
};

// The returned lambda refers to b, as the one from Set does, so the body must outlive any tween
// that is still stepped.
auto Get(Body& b) {
  return [&b] { return b.p; };
}
auto Set(Body& b) {
  return [&b](Vec3 v) { b.p = v; };
}

// Uneven frames, as a real frame loop gives them.
void UnevenFrames(double seconds, std::vector<Vec3>* seen, Body& body) {
  static const double kFrames[] = {1.0 / 60, 1.0 / 45, 1.0 / 72, 1.0 / 30, 1.0 / 90};
  double t = 0;
  // Stops at the first frame that reaches the asked time, so the total may run over by less than
  // one frame. A tween as long as the asked time or shorter is therefore finished on return.
  for (int i = 0; t < seconds; ++i) {
    double dt = kFrames[i % 5];
    t += dt;
    Tween::Manager::Step(dt, dt);
    // Records after the step, so the list never holds the start position itself; a null list skips
    // the recording.
    if (seen) seen->push_back(body.p);
  }
}

struct ShakeCase {
  const char* name;
  bool fadeOut;
  float randomness;
  int vibrato;
};

TEST_F(TweenTest, AShakeEndsExactlyAtItsStartValue) {
  const ShakeCase cases[] = {
      {"fading", true, 90, 10}, {"steady", false, 90, 10}, {"straight", true, 0, 25}, {"wild", false, 180, 7}};
  // Values without an exact binary form: adding offsets and taking them off again could miss them
  // by a rounding error, which the exact comparisons below would catch.
  const Vec3 start{3.3f, -1.7f, 0.1f};
  const Vec3 strength{2, 1, 0.5f};
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Body body;
    body.p = start;
    std::vector<Vec3> seen;
    Tween::Handle h = Tween::Shake(Tween::Target::Pointer(&body), Get(body), Set(body), 0.8f, strength, c.vibrato,
                                   c.randomness, false, c.fadeOut);
    UnevenFrames(1.0, &seen, body);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(body.p.x, start.x);
    EXPECT_EQ(body.p.y, start.y);
    EXPECT_EQ(body.p.z, start.z);
    // It did shake, and never further than its strength on any axis.
    float widest = 0;
    for (const Vec3& v : seen) {
      EXPECT_LE(std::abs(v.x - start.x), strength.x + 1e-4f);
      EXPECT_LE(std::abs(v.y - start.y), strength.y + 1e-4f);
      EXPECT_LE(std::abs(v.z - start.z), strength.z + 1e-4f);
      widest = std::max(widest, Vec3::Distance(v, start));
    }
    // Without a lower bound, a shake that never moved would pass all the checks above.
    EXPECT_GT(widest, 0.5f);
  }
}

TEST_F(TweenTest, AShakeWithoutRandomnessGoesBackAndForthOnOneLine) {
  Body body;
  std::vector<Vec3> seen;
  Tween::Shake(Tween::Target::Pointer(&body), Get(body), Set(body), 1.0f, Vec3{1, 1, 0}, 10, 0, false, false);
  UnevenFrames(1.0, &seen, body);
  // Every point lies on the line through the start along the first stroke's direction.
  auto shorter = [](Vec3 a, Vec3 b) { return a.Length() < b.Length(); };
  // The body starts at zero, so each recorded position is also its offset, and the longest one
  // gives the most precise direction.
  const Vec3 first = *std::max_element(seen.begin(), seen.end(), shorter);
  // The cross product of two vectors is zero when they lie on one line, whichever side of the
  // start the point is on.
  for (const Vec3& v : seen) EXPECT_NEAR(v.x * first.y - v.y * first.x, 0, 1e-4);
}

TEST_F(TweenTest, SnappedShakeStaysOnWholeNumbers) {
  Body body;
  body.p = {10, 20, 0};
  std::vector<Vec3> seen;
  Tween::Shake(Tween::Target::Pointer(&body), Get(body), Set(body), 0.5f, Vec3{6, 6, 0}, 10, 90, true, true);
  UnevenFrames(0.6, &seen, body);
  // The start, 10 and 20, is whole as well, so whole positions mean whole offsets.
  for (const Vec3& v : seen) {
    EXPECT_EQ(v.x, std::round(v.x));
    EXPECT_EQ(v.y, std::round(v.y));
  }
  EXPECT_EQ(body.p, (Vec3{10, 20, 0}));
}

TEST_F(TweenTest, APunchGoesOutFirstAndSettlesOnItsStart) {
  Body body;
  body.p = {1, 1, 1};
  std::vector<Vec3> seen;
  Tween::Punch(Tween::Target::Pointer(&body), Get(body), Set(body), Vec3{0.5f, 0, 0}, 1.0f, 10, 0.5f);
  UnevenFrames(1.1, &seen, body);
  EXPECT_EQ(body.p, (Vec3{1, 1, 1}));
  // Both begin beyond the other side of the start value 1, so the first recorded x replaces them.
  float highest = 0, lowest = 10;
  for (const Vec3& v : seen) {
    highest = std::max(highest, v.x);
    lowest = std::min(lowest, v.x);
    EXPECT_EQ(v.y, 1);
  }
  EXPECT_NEAR(highest, 1.5f, 0.02f);                    // the first stroke reaches the full punch
  // 0.5 of punch × 0.5 of elasticity × 8/9 is about 0.222, so the low point is near 0.778. The
  // tolerance covers frames that miss the exact peak.
  EXPECT_NEAR(lowest, 1 - 0.5f * 0.5f * 8 / 9, 0.03f);  // the second swings back by elasticity × its fade
}

TEST_F(TweenTest, AJumpHopsAndLandsOnItsEnd) {
  Body body;
  Tween::Jump(Tween::Target::Pointer(&body), Get(body), Set(body), Vec3{4, 2, 0}, 3, 2, 1.0f);
  Step(0.25);  // top of the first hop, a quarter of the way
  EXPECT_NEAR(body.p.x, 1, 1e-5);
  // The height is the straight line to the end plus the hop: a quarter of 2 is 0.5, and the top of
  // the hop adds 3. The line advances evenly although no ease is set.
  EXPECT_NEAR(body.p.y, 0.5f + 3, 1e-5);
  Step(0.25);  // between the hops: on the straight line
  EXPECT_NEAR(body.p.x, 2, 1e-5);
  EXPECT_NEAR(body.p.y, 1, 1e-5);
  Step(0.5);
  EXPECT_EQ(body.p, (Vec3{4, 2, 0}));
}

TEST_F(TweenTest, ACatmullRomPathPassesThroughEveryPoint) {
  const std::vector<Vec3> points{{2, 3, 0}, {5, -1, 0}, {8, 4, 0}, {6, 8, 0}};
  Body body;
  body.p = {0, 0, 0};
  std::vector<Vec3> seen;
  // The path begins at the body's own position, which is not in the list. No ease is set, so the
  // constant speed checked below is the path's default.
  Tween::Handle h =
      Tween::FollowPath(Tween::Target::Pointer(&body), Get(body), Set(body), points, 2.0f, PathType::CatmullRom);
  const double dt = 1.0 / 500;
  for (int i = 0; i < 1000; ++i) {
    Step(dt);
    seen.push_back(body.p);
  }
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(body.p, points.back());
  // Constant speed: equal frames cover equal distances.
  float shortest = 1e9f, longest = 0, length = 0;
  for (size_t i = 1; i < seen.size(); ++i) {
    float d = Vec3::Distance(seen[i - 1], seen[i]);
    shortest = std::min(shortest, d);
    longest = std::max(longest, d);
    length += d;
  }
  // Distances are measured straight between samples, so they come out slightly shorter in bends;
  // the 2 % leaves room for that.
  EXPECT_LT(longest / shortest, 1.02f);
  // Every point is passed within half a frame's travel.
  float halfFrame = length / 1000 / 2 + 1e-4f;
  for (const Vec3& point : points) {
    float nearest = 1e9f;
    for (const Vec3& v : seen) nearest = std::min(nearest, Vec3::Distance(v, point));
    // Samples one frame apart leave a point on the curve at most half that distance from the
    // nearer one. A curve that cut a corner would stay further away.
    EXPECT_LE(nearest, halfFrame) << point.x << ", " << point.y;
  }
}

TEST(PathShape, MeasuredDistancesLandExactlyOnThePoints) {
  // The repeated point makes a segment of length zero, which must neither upset the measuring nor
  // shift the numbering of the points after it.
  const std::vector<Vec3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}, {4, 0, 0}, {6, 1, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
    Tween::PathShape shape;
    shape.Build(points, type);
    for (int i = 0; i < shape.PointCount(); ++i) {
      Vec3 p = shape.PointAtDistance(shape.DistanceOfPoint(i));
      EXPECT_NEAR(Vec3::Distance(p, points[i]), 0, 1e-5) << "point " << i;
    }
  }
  Tween::PathShape line;
  line.Build(points, PathType::Linear);
  float expected = 0;
  for (size_t i = 1; i < points.size(); ++i) expected += Vec3::Distance(points[i - 1], points[i]);
  EXPECT_NEAR(line.Length(), expected, 1e-5);
  // Half the distance to point 1 is the middle of the segment from (0, 0, 0) to (1, 2, 0).
  Vec3 middle = line.PointAtDistance(line.DistanceOfPoint(1) / 2);
  EXPECT_NEAR(middle.x, 0.5f, 1e-6);
  EXPECT_NEAR(middle.y, 1, 1e-6);
}

TEST_F(TweenTest, RelativePathsAndSpeedBasedPathsOnVec2) {
  Vec2 at{10, 10};
  Tween::Handle h = Tween::FollowPath(
                        Tween::Target::Pointer(&at), [&] { return at; }, [&](Vec2 v) { at = v; },
                        std::vector<Vec2>{{3, 0}, {3, 4}}, 2.0f, PathType::Linear)
                        .SetRelative()
                        .SetSpeedBased();  // 7 units at 2 a second
  // Both points are offsets from the start (10, 10), giving (13, 10) and (13, 14), so the path is
  // 3 + 4 = 7 long. 1.5 s at 2 a second covers 3 units, which is just the first corner.
  Step(1.5);
  EXPECT_NEAR(at.x, 13, 1e-5);
  EXPECT_NEAR(at.y, 10, 1e-5);
  EXPECT_DOUBLE_EQ(h.Duration(), 3.5);
  Step(2);
  EXPECT_EQ(at, (Vec2{13, 14}));
}

}  // namespace
}  // namespace TweenTests
