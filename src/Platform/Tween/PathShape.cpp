#include "Platform/Tween/PathShape.h"

#include <algorithm>
#include <cmath>

namespace Tween {

using Engine::Vec3;

void PathShape::Clear() {
  points_.clear();
  table_.clear();
  speeds_.clear();
  cursor_ = 1;
}

void PathShape::Build(std::span<const Vec3> points, PathType type) {
  type_ = type;
  points_.assign(points.begin(), points.end());
  table_.clear();
  speeds_.clear();
  cursor_ = 1;
  if (points_.empty()) return;
  int segments = static_cast<int>(points_.size()) - 1;
  int samples = Samples();
  table_.reserve(static_cast<size_t>(segments) * samples + 1);
  table_.push_back(0.0f);
  if (type_ == PathType::CatmullRom && segments > 0) {
    // Speed at every sample, the end of one segment and the start of the next being the same point.
    speeds_.reserve(static_cast<size_t>(segments) * samples + 1);
    for (int s = 0; s < segments; ++s)
      for (int k = 0; k < samples; ++k) speeds_.push_back(SegmentVelocity(s, static_cast<float>(k) / samples).Length());
    speeds_.push_back(SegmentVelocity(segments - 1, 1).Length());
  }
  Vec3 previous = points_.front();
  float total = 0;
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= samples; ++k) {
      // The last sample of a segment is the next point itself, so the table meets every point exactly.
      Vec3 p = k == samples ? points_[s + 1] : SegmentPoint(s, static_cast<float>(k) / samples);
      total += Vec3::Distance(previous, p);
      table_.push_back(total);
      previous = p;
    }
  }
}

void PathShape::Neighbours(int segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
  int last = static_cast<int>(points_.size()) - 1;
  p1 = points_[segment];
  p2 = points_[segment + 1];
  // Missing neighbours at the ends are mirrored, so the curve leaves and arrives along its end segments.
  p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
  p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
}

Vec3 PathShape::SegmentPoint(int segment, float u) const {
  int last = static_cast<int>(points_.size()) - 1;
  if (last <= 0) return points_.empty() ? Vec3{} : points_.front();
  segment = std::clamp(segment, 0, last - 1);
  if (u <= 0) return points_[segment];
  if (u >= 1) return points_[segment + 1];
  Vec3 p0, p1, p2, p3;
  Neighbours(segment, p0, p1, p2, p3);
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vec3 PathShape::SegmentVelocity(int segment, float u) const {
  int last = static_cast<int>(points_.size()) - 1;
  if (last <= 0) return {};
  segment = std::clamp(segment, 0, last - 1);
  Vec3 p0, p1, p2, p3;
  Neighbours(segment, p0, p1, p2, p3);
  if (type_ == PathType::Linear) return p2 - p1;
  return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * u) + (p1 * 3 - p0 - p2 * 3 + p3) * (3 * u * u)) * 0.5f;
}

Vec3 PathShape::PointAtDistance(float distance) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || distance <= 0) return points_.front();
  if (distance >= Length()) return points_.back();
  // First sample at or beyond the distance; the point lies in the sample span that ends there. Searched
  // from the last look-up, since a tween moves only a little each frame.
  int n = static_cast<int>(table_.size());
  int i = std::clamp(cursor_, 1, n - 1);
  if (table_[i - 1] >= distance) {
    while (i > 1 && table_[i - 1] >= distance) --i;
  } else {
    while (i < n - 1 && table_[i] < distance) ++i;
  }
  cursor_ = i;
  float d0 = table_[i - 1], d1 = table_[i];
  float frac = d1 > d0 ? (distance - d0) / (d1 - d0) : 1.0f;
  int samples = Samples();
  int segment = (i - 1) / samples;
  int k = (i - 1) % samples;
  float du = 1.0f / samples;
  float u0 = k * du;
  if (frac >= 1) return SegmentPoint(segment, u0 + du);
  if (speeds_.empty()) return SegmentPoint(segment, u0 + frac * du);
  // Speed along u taken as changing linearly across the sample span: solve the arc it covers for the
  // fraction wanted (a quadratic), instead of stepping u evenly.
  float v0 = speeds_[i - 1];
  float v1 = speeds_[i];
  float target = frac * (v0 + v1) * du / 2;
  float slope = (v1 - v0) / du;
  float x;
  if (std::abs(slope) * du < 1e-4f * (v0 + v1) || v0 + v1 <= 0) {
    x = frac * du;
  } else {
    float disc = std::max(0.0f, v0 * v0 + 2 * slope * target);
    x = (std::sqrt(disc) - v0) / slope;
  }
  return SegmentPoint(segment, u0 + std::clamp(x, 0.0f, du));
}

float PathShape::DistanceOfPoint(int index) const {
  if (points_.empty()) return 0;
  index = std::clamp(index, 0, static_cast<int>(points_.size()) - 1);
  return table_[static_cast<size_t>(index) * Samples()];
}

}  // namespace Tween
