#pragma once
// The small skeleton the runtime's tests play with, made in code:
//   bones   root (10, 20), 90°, scale (2, 1) → upper (5, 0), −90° → lower (3, 1), 45°
//   slots   hat (root), body (upper), hand (lower), fx (lower, additive, empty), in that draw order
//   skins   default: body, fx "spark"; S0: hand "hand" = hand-a, hat = hat-red;
//           S1: hat = hat-blue, hand "glove" = hand-b
//   swing   1 s: upper rotates 0 → 30 (smoothstep bezier) → 0, lower moves 0 → 10 in x,
//           hat colour white → red half transparent; events "tick" at 0 and "step" (int 7) at 0.5
//   wave    0.5 s: upper +90 held, hand shows "glove", draw order hand first; event "clap" at 0.25
//   pose    no duration: upper +30 and lower scale ×2, held
#include <memory>

#include <nlohmann/json.hpp>

#include "Platform/Skeleton/SkeletonData.h"

namespace SkeletonTests {

nlohmann::json FixtureJson();
std::shared_ptr<const Skeletal::SkeletonData> Fixture();

}  // namespace SkeletonTests
