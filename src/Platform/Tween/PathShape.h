#pragma once
// PathShape — the geometry of a path through points, walked at constant speed.
//
//   PathType::Linear       straight segments between the points
//   PathType::CatmullRom   a smooth curve through every point (ends continue in the direction of the last segment)
//   Build(points, type)    measures the path; the points are copied
//   Length()               total length, in the points' units
//   PointAtDistance(d)     the point d units along the path (clamped to the ends)
//   DistanceOfPoint(i)     how far along the path point i lies
//
// Catmull-Rom segments are measured by sampling; between two samples the curve's speed is taken to change
// linearly. "Constant speed" is then exact on straight segments and within about a percent on sharp bends.
// Built once per tween; reusing a shape keeps its memory.
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Tween {

enum class PathType : uint8_t { Linear, CatmullRom };

class PathShape {
 public:
  static constexpr int kSamplesPerCurvedSegment = 32;

  void Build(std::span<const Engine::Vec3> points, PathType type);
  void Clear();

  float Length() const { return table_.empty() ? 0.0f : table_.back(); }
  Engine::Vec3 PointAtDistance(float distance) const;
  float DistanceOfPoint(int index) const;
  int PointCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Engine::Vec3>& points() const { return points_; }
  PathType type() const { return type_; }

  // The raw curve of segment i (from point i to point i + 1) at u in 0–1, and its rate of change.
  Engine::Vec3 SegmentPoint(int segment, float u) const;
  Engine::Vec3 SegmentVelocity(int segment, float u) const;

 private:
  int Samples() const { return type_ == PathType::Linear ? 1 : kSamplesPerCurvedSegment; }
  void Neighbours(int segment, Engine::Vec3& p0, Engine::Vec3& p1, Engine::Vec3& p2, Engine::Vec3& p3) const;

  std::vector<Engine::Vec3> points_;
  PathType type_ = PathType::Linear;
  std::vector<float> table_;   // distance along the path at each sample, segments × samples + 1 entries
  std::vector<float> speeds_;  // the curve's speed along u at each sample (curved paths only)
  mutable int cursor_ = 1;     // where the last look-up ended: tweens walk the table in small steps
};

}  // namespace Tween
