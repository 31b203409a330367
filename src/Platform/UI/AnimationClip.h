#pragma once
// AnimationClip — keyed values over time for the UI objects of one tree, and events at times.
// Clips are built once (in code or from data) and shared read-only by every animator that plays them.
//
//   AnimProperty          what a curve drives: rectangle (anchored position, size delta, anchors, pivot),
//                         local scale, rotation z, canvas-group alpha, graphic colour channels, image fill
//                         amount, object active (value > 0.5)
//   AnimationCurve        keys (time, value) with Linear, Constant or Smooth (ease in and out) steps;
//                         before the first key the first value holds, after the last the last
//   CurveBinding          path to the object from the animator's object ("" = itself, "a/b" = a child)
//   AnimationEvent        at `time`, call the handler named `functionName` on the object's components,
//                         with string, float and int parameters
//   AnimationClip         name, curves, events, loop; length() = the last key or event time unless set
//   clip.Curve(path, property, {{t, v}, ...})    adds a curve (builder style)
#include <string>
#include <vector>

namespace Engine::UI {

enum class AnimProperty {
  AnchoredPositionX,
  AnchoredPositionY,
  SizeDeltaX,
  SizeDeltaY,
  AnchorMinX,
  AnchorMinY,
  AnchorMaxX,
  AnchorMaxY,
  PivotX,
  PivotY,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  RotationZ,
  GroupAlpha,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  FillAmount,
  Active
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationCurve {
  enum class Interpolation { Linear, Constant, Smooth };
  std::vector<Keyframe> keys;  // sorted by time
  Interpolation interpolation = Interpolation::Linear;
  float Evaluate(float time) const;
};

struct CurveBinding {
  std::string path;
  AnimProperty property = AnimProperty::AnchoredPositionX;
  AnimationCurve curve;
};

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class AnimationClip {
 public:
  std::string name;
  bool loop = false;
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;

  AnimationClip& Curve(std::string path, AnimProperty property, std::vector<Keyframe> keys,
                       AnimationCurve::Interpolation interpolation = AnimationCurve::Interpolation::Linear);
  AnimationClip& Event(float time, std::string functionName);
  AnimationClip& SetLength(float seconds) {
    length_ = seconds;
    return *this;
  }
  float length() const;

 private:
  float length_ = -1;
};

}  // namespace Engine::UI
