#pragma once
// Ramp — a value that moves linearly to its target over a number of frames. Audio side only.
namespace Engine::Audio::detail {

struct Ramp {
  float value = 1;
  float target = 1;
  float step = 0;
  int left = 0;

  void Jump(float v) {
    value = target = v;
    step = 0;
    left = 0;
  }
  void To(float t, int frames) {
    target = t;
    if (frames <= 0 || t == value) {
      Jump(t);
      return;
    }
    step = (t - value) / static_cast<float>(frames);
    left = frames;
  }
  // Moves `frames` along and answers the new value.
  float Advance(int frames) {
    if (left <= 0) return value;
    if (frames >= left) {
      value = target;
      left = 0;
      step = 0;
    } else {
      value += step * static_cast<float>(frames);
      left -= frames;
    }
    return value;
  }
  bool moving() const { return left > 0; }
};

}  // namespace Engine::Audio::detail
