#pragma once
// DrawList — what a frame shows, as renderer-independent textured triangles.
//
//   DrawVertex            position in screen pixels (origin bottom-left, y up), uv (0,0 = texture's
//                         top-left, v downwards), colour (straight alpha, tint × alpha already applied)
//   DrawCommand           a run of indices sharing one texture (null = plain colour), one clip rectangle
//                         and one blend mode (Normal: over what lies beneath; Additive: added to it, glows)
//   DrawList::SetTexture / SetClip / SetBlend     state for the triangles added next
//   DrawList::AddQuad(corners, uvs, colour)       corners bottom-left, top-left, top-right, bottom-right
//   DrawList::AddTriangle, AddVertex + AddIndex   free geometry (radial fills, skeleton meshes)
//
// The builder fills one list per frame (world pass first, then screen-space canvases in sorting order);
// texture pointers in it are valid until the next frame's build.
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine::UI {

class Texture;

enum class BlendMode { Normal, Additive };

struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct DrawCommand {
  const Texture* texture = nullptr;
  std::optional<Rect> clip;  // screen pixels; nullopt = no clipping
  BlendMode blend = BlendMode::Normal;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  void Clear();
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  Vec2 screenSize() const { return screenSize_; }

  void SetTexture(const Texture* texture) { texture_ = texture; }
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  const std::optional<Rect>& clip() const { return clip_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }

  void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color);
  // An axis-aligned untextured rectangle in screen pixels.
  void AddRect(Rect rect, Color color);
  void AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
  uint32_t AddVertex(const DrawVertex& v);  // answers its index
  void AddIndex(uint32_t index);            // three at a time make a triangle
  // Bulk forms for mesh copies: room for n vertices (fill them before the next append; `base` is the first
  // one's index), and n indices each offset by `offset`.
  DrawVertex* AppendVertices(size_t n, uint32_t& base);
  void AppendIndices(const uint32_t* indices, size_t n, uint32_t offset);

  const std::vector<DrawVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  size_t triangleCount() const { return indices_.size() / 3; }

 private:
  DrawCommand& Current();
  std::vector<DrawVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  const Texture* texture_ = nullptr;
  std::optional<Rect> clip_;
  BlendMode blend_ = BlendMode::Normal;
  Vec2 screenSize_{};
};

}  // namespace Engine::UI
