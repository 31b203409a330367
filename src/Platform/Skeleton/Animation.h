#pragma once
// Animation — keyed changes over time, as loaded from the skeleton file (read-only once loaded).
//
//   Curve                 how a key moves on to the next one: linear, stepped or a cubic bezier
//   CurveTimeline         rotate / translate / scale keys of one bone, or colour keys of one slot;
//                         Sample(time, out) gives the keyed values (bone values relative to the setup pose)
//   AttachmentTimeline    attachment keys of one slot (always stepped)
//   DrawOrderTimeline     draw-order keys (always stepped)
//   Event                 a user event at a time, with its int, float and string payload
//   Animation             all of the above with a name and a duration in seconds
#include <cstdint>
#include <string>
#include <vector>

namespace Skeletal {

struct Curve {
  enum class Type : uint8_t { Linear, Stepped, Bezier };
  Type type = Type::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // bezier control points, (0,0) and (1,1) implied

  // The fraction of the way from this key to the next at time fraction u (0–1).
  float Evaluate(float u) const;
  static Curve Bezier(float cx1, float cy1, float cx2, float cy2) { return {Type::Bezier, cx1, cy1, cx2, cy2}; }
};

struct CurveKey {
  float time = 0;
  float values[4] = {0, 0, 0, 0};  // rotate: [0]; translate, scale: [0], [1]; colour: r, g, b, a
  Curve curve;                     // from this key to the next
};

enum class TimelineKind : uint8_t { Rotate, Translate, Scale, Color };

struct CurveTimeline {
  TimelineKind kind = TimelineKind::Rotate;
  int target = 0;  // bone index (rotate, translate, scale) or slot index (colour)
  std::vector<CurveKey> keys;

  int valueCount() const;
  // Writes valueCount() values at `time`; before the first key the first key holds, after the last the last.
  void Sample(float time, float out[4]) const;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<int> names;  // attachment name ids, -1 = empty
  // Index of the key in force at `time` (the first key before it starts).
  int KeyAt(float time) const;
};

struct DrawOrderTimeline {
  std::vector<float> times;
  std::vector<std::vector<int>> orders;  // slot indices back to front; empty = the setup order
  int KeyAt(float time) const;
  bool empty() const { return times.empty(); }
};

struct Event {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds; a looping animation wraps here
  std::vector<CurveTimeline> curves;
  std::vector<AttachmentTimeline> attachments;
  DrawOrderTimeline drawOrder;
  std::vector<Event> events;  // sorted by time
};

// Index of the last time <= t in a sorted list, or 0 when t is before the first (for stepped keys).
int KeyIndexAt(const std::vector<float>& times, float t);

}  // namespace Skeletal
