/*
 * Collects triangles into shared vertex and index arrays, and splits the indices into commands
 * wherever the drawing state changes. Setters only store state; the next append compares it with
 * the last command, so setting the same texture again costs no extra command.
 */
#include "Platform/UI/DrawList.h"

namespace Engine::UI {

// The state is reset along with the geometry, but the screen size stays.
void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  texture_ = nullptr;
  clip_.reset();
  blend_ = BlendMode::Normal;
}

// A new command starts whenever the texture, the clip or the blend mode differs from the last one.
DrawCommand& DrawList::Current() {
  if (commands_.empty() || commands_.back().texture != texture_ || commands_.back().clip != clip_ ||
      commands_.back().blend != blend_) {
    DrawCommand cmd;
    cmd.texture = texture_;
    cmd.clip = clip_;
    cmd.blend = blend_;
    cmd.firstIndex = static_cast<uint32_t>(indices_.size());
    commands_.push_back(cmd);
  }
  return commands_.back();
}

void DrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  // Must run before indices are added, because a new command takes the current index count as its
  // start.
  DrawCommand& cmd = Current();
  auto base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color});
  // Two triangles sharing the diagonal from corner 0 to corner 2: with base 8 they are 8, 9, 10
  // and 8, 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  cmd.indexCount += 6;
}

void DrawList::AddRect(Rect rect, Color color) {
  const Vec2 corners[4] = {{rect.x, rect.y}, {rect.x, rect.yMax()}, {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.y}};
  const Vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  AddQuad(corners, uvs, color);
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  DrawCommand& cmd = Current();
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  indices_.push_back(base);
  indices_.push_back(base + 1);
  indices_.push_back(base + 2);
  cmd.indexCount += 3;
}

uint32_t DrawList::AddVertex(const DrawVertex& v) {
  Current();
  vertices_.push_back(v);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::AddIndex(uint32_t index) {
  DrawCommand& cmd = Current();
  indices_.push_back(index);
  cmd.indexCount += 1;
}

DrawVertex* DrawList::AppendVertices(size_t n, uint32_t& base) {
  base = static_cast<uint32_t>(vertices_.size());
  // Growing may move the array, which is why the returned pointer lasts only until the next
  // append. No command is opened here; AppendIndices does that.
  vertices_.resize(vertices_.size() + n);
  return vertices_.data() + base;
}

void DrawList::AppendIndices(const uint32_t* idx, size_t n, uint32_t offset) {
  DrawCommand& cmd = Current();
  size_t at = indices_.size();
  indices_.resize(at + n);
  // Mesh indices count from the mesh's own first vertex; the offset moves them to its place in the
  // shared array.
  for (size_t i = 0; i < n; ++i) indices_[at + i] = idx[i] + offset;
  cmd.indexCount += static_cast<uint32_t>(n);
}

}  // namespace Engine::UI
