#pragma once
// ResolutionInfor — one row of the device-aspect table that CanvasFollowDevice reads: at this aspect (long side
// / short side) use this camera size, field of view and canvas match factor.
//
//   DefaultResolutions()   the nine shipped rows, ascending by AspectCam (Square Phone 1.0 … Long Phone 3.0)
#include <string>
#include <vector>

struct ResolutionInfor {
  std::string Name;
  float AspectCam = 1.0f;
  float CamSize = 10.0f;          // orthographic size
  float PerspectiveSize = 60.0f;  // field of view, degrees
  float Match = 0.5f;             // 0 = match width, 1 = match height
};

std::vector<ResolutionInfor> DefaultResolutions();
