#pragma once
// Internal: the four float channels a tween animates (a float, a Vec2, a Vec3 or a Color).
namespace Tween::detail {
struct Value {
  float v[4] = {0, 0, 0, 0};
};
}  // namespace Tween::detail
