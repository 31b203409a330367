/*
 * Turns a sprite into a textured quad, or a mask rectangle, around its object's pivot.
 */
#include "Platform/UI/WorldRenderer.h"

#include "Platform/UI/Sprite.h"

namespace Engine::UI {

void SpriteRenderer::PopulateMesh(MeshBuilder& mesh) const {
  if (!sprite) return;
  Vec2 size = sprite->size() / sprite->pixelsPerUnit();
  // A 200×100 sprite at 100 pixels per unit is 2×1; a pivot of (0.5, 0.5) puts the origin at (−1,
  // −0.5).
  Vec2 origin = -(sprite->pivot() * size);
  Vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  // Flipping swaps texture coordinates, not corners, so the quad stays in place.
  float u0 = flipX ? uv1.x : uv0.x, u1 = flipX ? uv0.x : uv1.x;
  float vTop = flipY ? uv1.y : uv0.y, vBottom = flipY ? uv0.y : uv1.y;
  const Vec2 p[4] = {origin, {origin.x, origin.y + size.y}, origin + size, {origin.x + size.x, origin.y}};
  const Vec2 uv[4] = {{u0, vBottom}, {u0, vTop}, {u1, vTop}, {u1, vBottom}};
  mesh.SetTexture(sprite->texture().get());
  mesh.AddQuad(p, uv, color);
}

Rect SpriteMask::LocalRect() const {
  if (!sprite) return {};
  Vec2 size = sprite->size() / sprite->pixelsPerUnit();
  Vec2 origin = -(sprite->pivot() * size);
  return {origin.x, origin.y, size.x, size.y};
}

}  // namespace Engine::UI
